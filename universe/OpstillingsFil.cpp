#include "OpstillingsFil.h"

#include "Filer.h"

namespace {

QString Navn(const QString& filnavn) { return Filer::Vist(filnavn); }

// A text from the file as the user can read it in a message: control
// characters shown as '?', and a long text cut short.
QString Vist(const std::string& tekst) {
  constexpr std::size_t Hoejst = 40;
  QString vist;
  for (std::size_t k = 0; k < tekst.size() && k < Hoejst; ++k) {
    const auto tegn = static_cast<unsigned char>(tekst[k]);
    vist += (tegn < 0x20 || tegn == 0x7F) ? QChar(u'?') : QChar(char16_t(tegn));
  }
  if (tekst.size() > Hoejst) vist += QChar(u'…');
  return vist;
}

}  // namespace

std::string LaesOpstillingsfil(const QString& filnavn) { return Filer::Laes(filnavn).toStdString(); }

void GemOpstillingsfil(const QString& filnavn, std::string_view tekst) {
  Filer::GemAtomisk(filnavn, QByteArrayView(tekst.data(), qsizetype(tekst.size())));
}

QString Laesefejl(const TLaesning& l, const QString& filnavn, int antalVandret, int antalLodret) {
  const QString sted = QStringLiteral("Fejl i filen \"%1\", linje %2: ").arg(Navn(filnavn)).arg(l.linje);
  switch (l.udfald) {
    case luIkkeTal:
      return sted + QStringLiteral("\"%1\" er ikke et helt tal.").arg(Vist(l.tekst));
    case luUdenforTal:
      return sted + QStringLiteral("\"%1\" er et for stort tal.").arg(Vist(l.tekst));
    case luUdenfor:
      return sted + QStringLiteral("\"%1\" nævner feltet %2,%3, som ikke findes i universet på %4 × %5 felter.")
                        .arg(Vist(l.tekst))
                        .arg(l.celle.kolonne)
                        .arg(l.celle.raekke)
                        .arg(antalVandret)
                        .arg(antalLodret);
    case luLaest:
    case luForStor:
      break;
  }
  return QStringLiteral("Filen \"%1\" kunne ikke læses.").arg(Navn(filnavn));
}
