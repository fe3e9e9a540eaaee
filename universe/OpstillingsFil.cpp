#include "universe/OpstillingsFil.h"

#include "platform/Filer.h"

QString Laesefejl(const TLaesning& l, const QString& filnavn, int antalVandret, int antalLodret) {
  const QString sted = QStringLiteral("Fejl i filen \"%1\", linje %2: ").arg(Filer::Vist(filnavn)).arg(l.linje);
  switch (l.udfald) {
    case luIkkeTal:
      return sted + QStringLiteral("\"%1\" er ikke et helt tal.").arg(Filer::VistTekst(l.tekst));
    case luUdenforTal:
      return sted + QStringLiteral("\"%1\" er et for stort tal.").arg(Filer::VistTekst(l.tekst));
    case luUdenfor:
      return sted + QStringLiteral("\"%1\" nævner feltet %2,%3, som ikke findes i universet på %4 × %5 felter.")
                        .arg(Filer::VistTekst(l.tekst))
                        .arg(l.celle.kolonne)
                        .arg(l.celle.raekke)
                        .arg(antalVandret)
                        .arg(antalLodret);
    case luNegativ:
      return sted + QStringLiteral("\"%1\" er ikke et antal %2; det kan ikke være negativt.")
                        .arg(Filer::VistTekst(l.tekst), l.linje == 1 ? QStringLiteral("kolonner") : QStringLiteral("rækker"));
    case luLaest:
    case luForStor:
      break;
  }
  return QStringLiteral("Filen \"%1\" kunne ikke læses.").arg(Filer::Vist(filnavn));
}
