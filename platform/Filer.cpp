#include "platform/Filer.h"

#include "platform/EFejl.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <cerrno>

namespace {

// Why a file operation failed, in the user's language: the common causes by
// the system's error number, taken right after the failing call; Qt's own
// text for anything else.
QString Aarsag(int fejlnr, const QFileDevice& fil) {
  switch (fejlnr) {
    case ENOENT: return QStringLiteral("filen eller mappen findes ikke");
    case ENOTDIR: return QStringLiteral("en del af stien er ikke en mappe");
    case EISDIR: return QStringLiteral("det er en mappe");
    case EACCES:
    case EPERM: return QStringLiteral("adgang nægtet");
    case EROFS: return QStringLiteral("drevet er skrivebeskyttet");
    case ENOSPC: return QStringLiteral("der er ikke mere plads på drevet");
    case EDQUOT: return QStringLiteral("der er ikke mere plads i din kvote på drevet");
    case EFBIG: return QStringLiteral("filen bliver for stor");
    case ENAMETOOLONG: return QStringLiteral("navnet er for langt");
    case EIO: return QStringLiteral("drevet kunne ikke læses eller skrives");
    case EMFILE:
    case ENFILE: return QStringLiteral("for mange filer er åbne");
    default: return fil.errorString();
  }
}

}  // namespace

namespace Filer {

QString Vist(const QString& filnavn) { return QDir::toNativeSeparators(filnavn); }

QString VistTekst(std::string_view tekst) {
  constexpr std::size_t Hoejst = 40;
  QString vist;
  for (std::size_t k = 0; k < tekst.size() && k < Hoejst; ++k) {
    const auto tegn = static_cast<unsigned char>(tekst[k]);
    vist += (tegn < 0x20 || tegn == 0x7F) ? QChar(u'?') : QChar(char16_t(tegn));
  }
  if (tekst.size() > Hoejst) vist += QChar(u'…');
  return vist;
}

QByteArray Laes(const QString& filnavn, qint64 maks) {
  QFile fil(filnavn);
  const auto fejl = [&fil, &filnavn](const char* hvad) {
    const int fejlnr = errno;
    return EFejl(QStringLiteral("Filen \"%1\" kunne ikke %2: %3.")
                     .arg(Vist(filnavn), QString::fromUtf8(hvad), Aarsag(fejlnr, fil)));
  };
  errno = 0;
  if (!fil.open(QIODevice::ReadOnly)) throw fejl("åbnes");
  if (fil.size() > maks)
    throw EFejl(QStringLiteral("Filen \"%1\" er for stor (%2 byte) til at blive læst.").arg(Vist(filnavn)).arg(fil.size()));
  errno = 0;
  const QByteArray indhold = fil.read(maks + 1);
  if (fil.error() != QFileDevice::NoError) throw fejl("læses");
  if (indhold.size() > maks)
    throw EFejl(QStringLiteral("Filen \"%1\" er for stor til at blive læst.").arg(Vist(filnavn)));
  return indhold;
}

void GemAtomisk(const QString& filnavn, QByteArrayView data) {
  QSaveFile fil(filnavn);
  const auto fejl = [&fil, &filnavn] {
    const int fejlnr = errno;
    return EFejl(QStringLiteral("Filen \"%1\" kunne ikke gemmes: %2.").arg(Vist(filnavn), Aarsag(fejlnr, fil)));
  };
  // Unbuffered, so that every write reports its own failure: a buffered
  // write that fails while commit() flushes is not noticed by commit(),
  // which would then put a cut-off file in place of the old one.
  errno = 0;
  if (!fil.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) throw fejl();
  // A short write (a full disk) is followed by another, which reports why.
  for (qsizetype skrevet = 0; skrevet < data.size();) {
    errno = 0;
    const qint64 n = fil.write(data.data() + skrevet, data.size() - skrevet);
    if (n <= 0) {
      const EFejl f = fejl();
      fil.cancelWriting();
      throw f;
    }
    skrevet += qsizetype(n);
  }
  errno = 0;
  if (!fil.commit()) throw fejl();
}

}  // namespace Filer
