#pragma once
// Applies a form (TFormTekst) to a root object and the objects it holds.
//
// The root's class must be the one the form names, or derive from it; the
// root takes the form's name. Each
// object in the form is found by name among the root's descendants; if there
// is none, it is created as a child of the object it stands in, provided its
// class is one of `klasser` (the class needs an invokable constructor taking
// its owner: a QObject* for a component, a QWidget* for a control). Each
// object's properties are then set through their setters in streaming order
// (the order the class declares them, nested ones in their owner's place),
// whatever order the file lists them in, so a later property overrides what
// an earlier one's setter did. References name a component anywhere in the
// form, before or after the referring one; an event (a TMetode property)
// names a method of the root, the form that owns the components.
//
// A form that cannot be read, names a class, object, property, method or
// value that does not exist or does not fit, or holds a value a setter
// refuses (a picture that cannot be read), raises EFejl naming the source
// and the line. Properties applied before the faulty line stay applied.

#include "platform/TFormTekst.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>

class TFormLaeser {
 public:
  static void Laes(QObject* rod, const QString& tekst, const QString& kilde,
                   const QList<const QMetaObject*>& klasser = {});
  // Reads the form from a file or a resource (":/..."), as UTF-8.
  static void LaesFil(QObject* rod, const QString& filnavn, const QList<const QMetaObject*>& klasser = {});
  // The text of a form file, as LaesFil reads it, without applying it.
  static TFormObjekt FortolkFil(const QString& filnavn);
};
