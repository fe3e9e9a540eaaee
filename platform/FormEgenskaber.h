#pragma once
// The published properties of a class and their values as a form writes
// them; shared by TFormLaeser and TFormSkriver.
//
// Published are the Q_PROPERTYs declared by the program's own classes (every
// class below Qt's own), in declaration order, ancestors first, a property
// published again by a subclass in the subclass's place; for a gadget (a
// value type such as TFont) all its properties. By type:
//   int, unsigned char ........ whole numbers
//   unsigned int .............. a TColor: a colour name or a number
//   bool ...................... True / False
//   enumeration, flags ........ names, a set of names in brackets
//   QString, QStringList ...... a text, a list of texts
//   QByteArray ................ binary data
//   TMetode ................... a method of the form, by name (an event)
//   pointer to a TPersistent .. an owned settings object, written nested
//   pointer to another QObject  a component on the same form, by name
//   gadget .................... written nested
// A class gives a property a stored default with
// Q_CLASSINFO("Standard:<property>", "<value>"); a value equal to it is not
// written.

#include "platform/TFormTekst.h"

#include <QMetaProperty>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

namespace FormEgenskaber {

std::vector<QMetaProperty> Publicerede(const QMetaObject* klasse);
// Qt's own classes publish nothing and are never written as objects.
bool ErQtKlasse(const QMetaObject* klasse);
// An owned settings object (a TPersistent that is no component): written
// nested inside its owner, never as an object of its own.
bool ErIndstillinger(const QMetaObject* klasse);
// The published property of that name (any case), if there is one.
std::optional<QMetaProperty> Find(const QMetaObject* klasse, const QString& navn);

enum TArt : std::uint8_t { egVaerdi, egIndlejret, egGadget, egReference };
// How a property is stored: as a value, as a nested settings object (through
// the pointer it holds), as a nested gadget, or as a reference by name (to
// a component, or to a method of the form).
TArt Art(const QMetaProperty& egenskab);

// The value for a property; the finder turns a component name into the
// component (nullptr if there is none), and a method's name is looked up in
// formen. Throws EFejl with the kilde and the value's line when the value
// does not suit the property.
QVariant TilVariant(const QMetaProperty& egenskab, const TFormVaerdi& vaerdi, const QString& kilde,
                    const std::function<QObject*(const QString&)>& findKomponent, QObject* formen = nullptr);

// A value of the property as the form writes it (not for nested ones). Lists
// come as one text with a line per entry.
QString Formater(const QMetaProperty& egenskab, const QVariant& vaerdi);

// Whether an assignment's text is shown to the user, and so read in the
// user's language: every text and list of texts but a name (a font's).
bool ErVistTekst(const TFormTildeling& tildeling);

// Whether the value equals the property's stored default in that class.
bool ErStandard(const QMetaObject* klasse, const QMetaProperty& egenskab, const QVariant& vaerdi);

}  // namespace FormEgenskaber
