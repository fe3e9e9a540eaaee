#pragma once
// Base of the settings objects that a component owns and that a form stores
// as nested values of their owner's property (GrundRamme.Bredde = 1). Its
// published properties are the Q_PROPERTYs of its own classes, in
// declaration order, ancestors first; a Q_CLASSINFO("Standard:<property>",
// "<value as a form writes it>") gives a property a stored default, which a
// form leaves out. An owner copies settings into its object (Assign-style
// setters); it never takes over another's object.

#include <QObject>

class TPersistent : public QObject {
  Q_OBJECT

 public:
  explicit TPersistent(QObject* parent = nullptr) : QObject(parent) {}
};
