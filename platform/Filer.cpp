#include "Filer.h"

#include "EFejl.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace Filer {

QString Vist(const QString& filnavn) { return QDir::toNativeSeparators(filnavn); }

QByteArray Laes(const QString& filnavn, qint64 maks) {
  QFile fil(filnavn);
  if (!fil.open(QIODevice::ReadOnly))
    throw EFejl(QStringLiteral("Filen \"%1\" kunne ikke åbnes: %2").arg(Vist(filnavn), fil.errorString()));
  if (fil.size() > maks)
    throw EFejl(QStringLiteral("Filen \"%1\" er for stor (%2 byte) til at blive læst.").arg(Vist(filnavn)).arg(fil.size()));
  const QByteArray indhold = fil.readAll();
  if (fil.error() != QFileDevice::NoError)
    throw EFejl(QStringLiteral("Filen \"%1\" kunne ikke læses: %2").arg(Vist(filnavn), fil.errorString()));
  if (indhold.size() > maks)
    throw EFejl(QStringLiteral("Filen \"%1\" er for stor til at blive læst.").arg(Vist(filnavn)));
  return indhold;
}

void GemAtomisk(const QString& filnavn, QByteArrayView data) {
  QSaveFile fil(filnavn);
  const auto fejl = [&fil, &filnavn] {
    return EFejl(QStringLiteral("Filen \"%1\" kunne ikke gemmes: %2").arg(Vist(filnavn), fil.errorString()));
  };
  // Unbuffered, so that every write reports its own failure: a buffered
  // write that fails while commit() flushes is not noticed by commit(),
  // which would then put a cut-off file in place of the old one.
  if (!fil.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) throw fejl();
  // A short write (a full disk) is followed by another, which reports why.
  for (qsizetype skrevet = 0; skrevet < data.size();) {
    const qint64 n = fil.write(data.data() + skrevet, data.size() - skrevet);
    if (n <= 0) {
      const EFejl f = fejl();
      fil.cancelWriting();
      throw f;
    }
    skrevet += qsizetype(n);
  }
  if (!fil.commit()) throw fejl();
}

}  // namespace Filer
