#include "universe/OpstillingsFil.h"

#include <QCoreApplication>

#include "platform/Fejltekst.h"
#include "platform/Filer.h"

QString Laesefejl(const TLaesning& l, const QString& filnavn, int antalVandret, int antalLodret) {
  const auto fejl = [&](const QString& hvad) { return Fejltekst::PaaLinje(Fejltekst::Fil(filnavn), l.linje, hvad); };
  const QString tekst = Filer::VistTekst(l.tekst);
  switch (l.udfald) {
    case luIkkeTal: return fejl(Fejltekst::Tal(THeltal::IkkeTal, l.tekst));
    case luUdenforTal: return fejl(Fejltekst::Tal(THeltal::ForStort, l.tekst));
    case luUdenfor:
      return fejl(QCoreApplication::translate(
                      "OpstillingsFil", "\"%1\" nævner feltet %2,%3, som ikke findes i universet på %4 × %5 felter.")
                      .arg(tekst, QString::number(l.celle.kolonne), QString::number(l.celle.raekke),
                           QString::number(antalVandret), QString::number(antalLodret)));
    case luNegativ:
      return fejl(
          QCoreApplication::translate("OpstillingsFil", "\"%1\" er ikke et antal %2; det kan ikke være negativt.")
              .arg(tekst, l.linje == 1 ? QCoreApplication::translate("OpstillingsFil", "kolonner")
                                       : QCoreApplication::translate("OpstillingsFil", "rækker")));
    case luLaest:
    case luForStor:
      break;
  }
  return QCoreApplication::translate("OpstillingsFil", "Filen \"%1\" kunne ikke læses.").arg(Filer::Vist(filnavn));
}
