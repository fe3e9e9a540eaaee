#include "OpstillingsFil.h"

#include "EFejl.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

QString Navn(const QString& filnavn) { return QDir::toNativeSeparators(filnavn); }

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

std::string LaesOpstillingsfil(const QString& filnavn) {
  QFile fil(filnavn);
  if (!fil.open(QIODevice::ReadOnly))
    throw EFejl(QStringLiteral("Filen \"%1\" kunne ikke åbnes: %2").arg(Navn(filnavn), fil.errorString()));
  const QByteArray indhold = fil.readAll();
  if (fil.error() != QFileDevice::NoError)
    throw EFejl(QStringLiteral("Filen \"%1\" kunne ikke læses: %2").arg(Navn(filnavn), fil.errorString()));
  return indhold.toStdString();
}

void GemOpstillingsfil(const QString& filnavn, std::string_view tekst) {
  QSaveFile fil(filnavn);
  const auto fejl = [&fil, &filnavn] {
    return EFejl(QStringLiteral("Filen \"%1\" kunne ikke gemmes: %2").arg(Navn(filnavn), fil.errorString()));
  };
  // Unbuffered, so that every write reports its own failure: a buffered
  // write that fails while commit() flushes is not noticed by commit(),
  // which would then put a cut-off file in place of the old one.
  if (!fil.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) throw fejl();
  // A short write (a full disk) is followed by another, which reports why.
  for (std::size_t skrevet = 0; skrevet < tekst.size();) {
    const qint64 n = fil.write(tekst.data() + skrevet, qint64(tekst.size() - skrevet));
    if (n <= 0) {
      const EFejl f = fejl();
      fil.cancelWriting();
      throw f;
    }
    skrevet += std::size_t(n);
  }
  if (!fil.commit()) throw fejl();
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
