#pragma once
// Writes an object and the components it holds as a form (TFormTekst): its
// published properties in streaming order, nested settings objects and
// gadgets as Owner.Property lines, and a value equal to its stored default
// left out, as are empty references and events bound to no method. The objects held are the named
// descendants of the program's own classes, each inside the nearest one
// written (TFormLaeser reads them back in the same places).

#include <QObject>
#include <QString>

class TFormSkriver {
 public:
  static QString Skriv(const QObject* rod);
};
