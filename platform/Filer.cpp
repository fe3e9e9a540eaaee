#include "platform/Filer.h"

#include "platform/EFejl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <cstdint>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Why a file operation failed, in the user's language, by the system's
// error number taken right after the failing call.
QString Aarsag(int fejlnr) {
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
    case ELOOP: return QStringLiteral("stien har for mange henvisninger");
    case EIO: return QStringLiteral("drevet kunne ikke læses eller skrives");
    case EBUSY:
    case ETXTBSY: return QStringLiteral("filen er i brug");
    case EMFILE:
    case ENFILE: return QStringLiteral("for mange filer er åbne");
    case ENOMEM: return QStringLiteral("der er ikke hukommelse nok");
    default: return QStringLiteral("systemet meldte fejl nr. %1").arg(fejlnr);
  }
}

EFejl IkkeAabnet(const QString& filnavn, const QString& aarsag) {
  return EFejl(QStringLiteral("Filen \"%1\" kunne ikke åbnes: %2.").arg(Filer::Vist(filnavn), aarsag));
}

EFejl IkkeGemt(const QString& filnavn, const QString& aarsag) {
  return EFejl(QStringLiteral("Filen \"%1\" kunne ikke gemmes: %2.").arg(Filer::Vist(filnavn), aarsag));
}

QString IkkeAlmindelig() { return QStringLiteral("det er ikke en almindelig fil"); }

// A size as a person reads it: bytes, or kilo-, mega- or gigabytes with at
// most one decimal, rounded up, so that a file just above a limit never
// reads as the limit itself.
QString Stoerrelse(qint64 bytes) {
  if (bytes < 1024) return QStringLiteral("%1 byte").arg(bytes);
  const char* enheder[] = {"KB", "MB", "GB", "TB"};
  qint64 enhed = 1024;
  int nr = 0;
  while (bytes >= 1024 * enhed && nr < 3) {
    enhed *= 1024;
    ++nr;
  }
  const qint64 tiendedele = (bytes * 10 + enhed - 1) / enhed;
  const QString tal = tiendedele % 10 ? QStringLiteral("%1,%2").arg(tiendedele / 10).arg(tiendedele % 10)
                                      : QString::number(tiendedele / 10);
  return tal + QLatin1Char(' ') + QLatin1String(enheder[nr]);
}

EFejl ForStor(const QString& filnavn, qint64 bytes, qint64 maks) {
  return EFejl(QStringLiteral("Filen \"%1\" er for stor (%2) til at blive læst; den må højst fylde %3.")
                   .arg(Filer::Vist(filnavn), Stoerrelse(bytes), Stoerrelse(maks)));
}

// Closes a file descriptor on every path.
class TLukker {
 public:
  explicit TLukker(int fd) : FFd(fd) {}
  ~TLukker() { ::close(FFd); }
  TLukker(const TLukker&) = delete;
  TLukker& operator=(const TLukker&) = delete;

 private:
  int FFd;
};

}  // namespace

namespace Filer {

QString Vist(const QString& filnavn) {
  constexpr qsizetype Foran = 35, Bagved = 64;
  const QString vist = QDir::toNativeSeparators(filnavn);
  if (vist.size() <= Foran + 1 + Bagved) return vist;
  // Never between the two halves of a character outside the basic plane.
  const qsizetype foran = vist.at(Foran - 1).isHighSurrogate() ? Foran - 1 : Foran;
  const qsizetype bagved = vist.at(vist.size() - Bagved).isLowSurrogate() ? Bagved - 1 : Bagved;
  return vist.left(foran) + QChar(u'…') + vist.right(bagved);
}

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
  // Without O_NONBLOCK, opening a FIFO waits for a writer that never comes.
  const int fd = ::open(QFile::encodeName(filnavn).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) throw IkkeAabnet(filnavn, Aarsag(errno));
  const TLukker lukker(fd);
  struct stat st {};
  if (::fstat(fd, &st) != 0) throw IkkeAabnet(filnavn, Aarsag(errno));
  if (S_ISDIR(st.st_mode)) throw IkkeAabnet(filnavn, Aarsag(EISDIR));
  if (!S_ISREG(st.st_mode)) throw IkkeAabnet(filnavn, IkkeAlmindelig());
  if (st.st_size > maks) throw ForStor(filnavn, st.st_size, maks);

  // One byte more than the size, to see whether the file grew meanwhile.
  QByteArray indhold(qsizetype(st.st_size) + 1, Qt::Uninitialized);
  qsizetype laest = 0;
  for (;;) {
    if (laest == indhold.size()) {
      if (laest > maks) throw ForStor(filnavn, laest, maks);
      indhold.resize(qsizetype(std::min<qint64>(maks + 1, std::max<qint64>(4096, 2 * qint64(laest)))));
    }
    const ssize_t n = ::read(fd, indhold.data() + laest, std::size_t(indhold.size() - laest));
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      throw EFejl(QStringLiteral("Filen \"%1\" kunne ikke læses: %2.").arg(Vist(filnavn), Aarsag(errno)));
    }
    laest += qsizetype(n);
  }
  if (laest > maks) throw ForStor(filnavn, laest, maks);
  indhold.resize(laest);
  return indhold;
}

void GemAtomisk(const QString& filnavn, QByteArrayView data) {
  QSaveFile fil(filnavn);
  const auto fejl = [&fil, &filnavn] {
    const int fejlnr = errno;
    return IkkeGemt(filnavn, fejlnr ? Aarsag(fejlnr) : fil.errorString());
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

namespace {

// A name beside filnavn that no file has yet: filnavn.XXXXXX.
QString LedigtNavn(const QString& filnavn) {
  static constexpr char Tegn[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  QString navn = filnavn + QLatin1Char('.');
  for (int i = 0; i < 6; ++i) navn += QLatin1Char(Tegn[QRandomGenerator::global()->bounded(int(sizeof Tegn) - 1)]);
  return navn;
}

EFejl GemFejl(const QString& filnavn, int fejlnr, const QFileDevice& fil) {
  return IkkeGemt(filnavn, fejlnr ? Aarsag(fejlnr) : fil.errorString());
}

// A file written in full under a free name beside its target and synced to
// the disk; removed again unless it has been put in place.
class Midlertidig {
 public:
  Midlertidig(const QString& filnavn, QByteArrayView data) {
    QFile fil;
    for (int forsoeg = 0; !fil.isOpen(); ++forsoeg) {
      fil.setFileName(LedigtNavn(filnavn));
      errno = 0;
      if (!fil.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered) && (errno != EEXIST || forsoeg == 100))
        throw GemFejl(filnavn, errno, fil);
    }
    FNavn = fil.fileName();
    const auto fejl = [&] {
      const EFejl f = GemFejl(filnavn, errno, fil);
      fil.close();
      QFile::remove(FNavn);
      return f;
    };
    for (qsizetype skrevet = 0; skrevet < data.size();) {
      errno = 0;
      const qint64 n = fil.write(data.data() + skrevet, data.size() - skrevet);
      if (n <= 0) throw fejl();
      skrevet += qsizetype(n);
    }
    if (::fsync(fil.handle()) != 0) throw fejl();
  }
  ~Midlertidig() {
    if (!FNavn.isEmpty()) QFile::remove(FNavn);
  }
  Midlertidig(const Midlertidig&) = delete;
  Midlertidig& operator=(const Midlertidig&) = delete;

  // Renames the file over filnavn; false with errno set when that fails.
  bool Placer(const QString& filnavn) {
    errno = 0;
    if (::rename(QFile::encodeName(FNavn).constData(), QFile::encodeName(filnavn).constData()) != 0) return false;
    FNavn.clear();
    return true;
  }

 private:
  QString FNavn;
};

// Syncs the folder, so that a rename in it is on the disk.
bool SynkMappe(const QString& mappe) {
  const int fd = ::open(QFile::encodeName(mappe).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synket = ::fsync(fd) == 0;
  const int fejlnr = errno;
  ::close(fd);
  errno = fejlnr;
  return synket;
}

}  // namespace

namespace Filer {

void GemAtomiskPar(const QString& foerste, QByteArrayView foersteData, const QString& anden, QByteArrayView andenData) {
  Midlertidig ny1(foerste, foersteData);
  Midlertidig ny2(anden, andenData);
  const QFile fil1(foerste), fil2(anden);

  // A second name for the old first file (where the file system allows
  // one), to bring it back by.
  const QByteArray navn1 = QFile::encodeName(foerste);
  QByteArray gammel;
  for (int forsoeg = 0; forsoeg < 100 && gammel.isEmpty(); ++forsoeg) {
    const QByteArray navn = QFile::encodeName(LedigtNavn(foerste));
    if (::link(navn1.constData(), navn.constData()) == 0) gammel = navn;
    else if (errno != EEXIST) break;
  }
  const bool fandtes = !gammel.isEmpty() || QFileInfo::exists(foerste);

  if (!ny1.Placer(foerste)) {
    const int fejlnr = errno;
    if (!gammel.isEmpty()) ::unlink(gammel.constData());
    throw GemFejl(foerste, fejlnr, fil1);
  }
  if (!ny2.Placer(anden)) {
    const int fejlnr = errno;
    if (!gammel.isEmpty()) ::rename(gammel.constData(), navn1.constData());
    else if (!fandtes) ::unlink(navn1.constData());
    throw GemFejl(anden, fejlnr, fil2);
  }
  if (!gammel.isEmpty()) ::unlink(gammel.constData());

  const QString mappe1 = QFileInfo(foerste).absolutePath(), mappe2 = QFileInfo(anden).absolutePath();
  if (!SynkMappe(mappe1)) throw GemFejl(foerste, errno, fil1);
  if (mappe2 != mappe1 && !SynkMappe(mappe2)) throw GemFejl(anden, errno, fil2);
}

}  // namespace Filer
