#pragma once
// Base of the non-visual components that sit on a form: they have an owner,
// which frees them, and a name (the object name) by which a form file finds
// them and by which other components' properties refer to them
// (CompoTekst = CompoTekst). A form file writes a component as an object of
// its own, not as a nested value. The constructor taking the owner is
// invokable, so a form reader can create a component by its class.

#include "platform/TPersistent.h"

class TComponent : public TPersistent {
  Q_OBJECT

 public:
  Q_INVOKABLE explicit TComponent(QObject* AOwner = nullptr) : TPersistent(AOwner) {}

  QObject* Owner() const { return parent(); }
  QString Name() const { return objectName(); }
  void SetName(const QString& navn) { setObjectName(navn); }
};
