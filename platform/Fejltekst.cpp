/*
 * Builds the Danish phrases for faults found in read texts. Fil and PaaLinje give the place, Tal
 * the reason, and file names and quoted text pass through Filer to be made showable.
 */
#include "platform/Fejltekst.h"

#include <QCoreApplication>

#include "platform/Filer.h"

namespace Fejltekst {

QString Fil(const QString& filnavn) {
  return QCoreApplication::translate("Fejltekst", "filen \"%1\"").arg(Filer::Vist(filnavn));
}

QString PaaLinje(const QString& sted, std::size_t linje, const QString& hvad) {
  // All three go into one arg call, so a "%2" inside a file name stays as it is.
  return QCoreApplication::translate("Fejltekst", "Fejl i %1, linje %2: %3").arg(sted, QString::number(linje), hvad);
}

QString Tal(THeltal udfald, std::string_view tekst) {
  const QString vist = Filer::VistTekst(tekst);
  switch (udfald) {
    case THeltal::IkkeTal:
      return QCoreApplication::translate("Fejltekst", "\"%1\" er ikke et helt tal.").arg(vist);
    case THeltal::ForStort:
      return QCoreApplication::translate("Fejltekst", "\"%1\" er et for stort tal.").arg(vist);
    case THeltal::Laest: break;
  }
  return {};
}

}  // namespace Fejltekst
