// Whole files in and out, and what the user is told when that fails.

#include "platform/EFejl.h"
#include "platform/Filer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString Fejl(const std::function<void()>& handling) {
  try {
    handling();
  } catch (const EFejl& fejl) {
    return fejl.Besked();
  }
  return QStringLiteral("(ingen fejl)");
}

TEST(FilerTest, SavesAndReadsBytesUnchangedAndReplacesAWholeFile) {
  QTemporaryDir mappe;
  const QString sti = mappe.filePath(QStringLiteral("a.txt"));
  const QByteArray bytes("en\r\nto\r\n\0tre", 12);
  Filer::GemAtomisk(sti, bytes);
  EXPECT_EQ(Filer::Laes(sti), bytes);
  Filer::GemAtomisk(sti, "kort");
  EXPECT_EQ(Filer::Laes(sti), QByteArray("kort"));
  EXPECT_EQ(QDir(mappe.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.txt")}) << "no temporary file left";
}

TEST(FilerTest, FailuresNameTheFileAndTheCauseInDanish) {
  QTemporaryDir mappe;
  const QString mangler = mappe.filePath(QStringLiteral("mangler/a.txt"));
  EXPECT_EQ(Fejl([&] { Filer::GemAtomisk(mangler, "x"); }),
            QStringLiteral("Filen \"%1\" kunne ikke gemmes: filen eller mappen findes ikke.").arg(mangler));
  EXPECT_EQ(Fejl([&] { Filer::Laes(mangler); }),
            QStringLiteral("Filen \"%1\" kunne ikke åbnes: filen eller mappen findes ikke.").arg(mangler));
  const QString stor = mappe.filePath(QStringLiteral("stor.txt"));
  Filer::GemAtomisk(stor, QByteArray(100, 'x'));
  EXPECT_EQ(Fejl([&] { Filer::Laes(stor, 99); }),
            QStringLiteral("Filen \"%1\" er for stor (100 byte) til at blive læst; den må højst fylde 99 byte.").arg(stor));
  EXPECT_EQ(Filer::Laes(stor, 100).size(), 100);
}

TEST(FilerTest, APairIsSavedWholeOrTheOldPairStays) {
  QTemporaryDir mappe;
  const QString a = mappe.filePath(QStringLiteral("a.bmp")), b = mappe.filePath(QStringLiteral("a.ant"));
  Filer::GemAtomiskPar(a, "A1", b, "B1");
  EXPECT_EQ(Filer::Laes(a), QByteArray("A1"));
  EXPECT_EQ(Filer::Laes(b), QByteArray("B1"));
  Filer::GemAtomiskPar(a, "A2", b, "B2");
  EXPECT_EQ(Filer::Laes(a), QByteArray("A2"));
  EXPECT_EQ(Filer::Laes(b), QByteArray("B2"));

  // The second name taken by a folder: the first file, already in place, is
  // brought back.
  const QString c = mappe.filePath(QStringLiteral("c.ant"));
  ASSERT_TRUE(QDir().mkdir(c));
  EXPECT_EQ(Fejl([&] { Filer::GemAtomiskPar(a, "A3", c, "C3"); }),
            QStringLiteral("Filen \"%1\" kunne ikke gemmes: det er en mappe.").arg(c));
  EXPECT_EQ(Filer::Laes(a), QByteArray("A2"));
  const QString ny = mappe.filePath(QStringLiteral("ny.bmp"));
  EXPECT_FALSE(Fejl([&] { Filer::GemAtomiskPar(ny, "N", c, "C3"); }).isEmpty());
  EXPECT_FALSE(QFile::exists(ny)) << "a first file that was not there is not left behind";
  EXPECT_EQ(QDir(mappe.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{"a.ant", "a.bmp", "c.ant"}))
      << "no temporary file left";
}

TEST(FilerTest, AFileAboveTheLimitIsRefusedAtOnceNamingItsSize) {
  QTemporaryDir mappe;
  struct Graense {
    qint64 bytes;
    const char* vist;
  };
  // Files without data blocks: their size costs nothing to make.
  for (const Graense& g : {Graense{Filer::MaksLaes + 1, "64,1 MB"}, Graense{qint64(3) << 30, "3 GB"},
                           Graense{(qint64(3) << 30) / 2, "1,5 GB"}, Graense{4097, "4,1 KB"}}) {
    QFile fil(mappe.filePath(QStringLiteral("stor.clv")));
    ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
    ASSERT_TRUE(fil.resize(g.bytes));
    fil.close();
    EXPECT_EQ(Fejl([&] { Filer::Laes(fil.fileName(), g.bytes < 10000 ? 4096 : Filer::MaksLaes); }),
              QStringLiteral("Filen \"%1\" er for stor (%2) til at blive læst; den må højst fylde %3.")
                  .arg(fil.fileName(), QString::fromUtf8(g.vist),
                       g.bytes < 10000 ? QStringLiteral("4 KB") : QStringLiteral("64 MB")));
  }
}

// Anything but a regular file is refused at once: opening a FIFO for reading
// would wait for a writer for ever.
TEST(FilerTest, AFifoADeviceAndAFolderAreRefusedWithoutWaiting) {
  QTemporaryDir mappe;
  const QString fifo = mappe.filePath(QStringLiteral("x.clv"));
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString ikkeAlmindelig = QStringLiteral("Filen \"%1\" kunne ikke åbnes: det er ikke en almindelig fil.");
  const std::pair<QString, QString> tilfaelde[] = {
      {fifo, ikkeAlmindelig.arg(fifo)},
      {QStringLiteral("/dev/null"), ikkeAlmindelig.arg(QStringLiteral("/dev/null"))},
      {mappe.path(), QStringLiteral("Filen \"%1\" kunne ikke åbnes: det er en mappe.").arg(mappe.path())}};
  for (const auto& [sti, besked] : tilfaelde) {
    auto svar = std::async(std::launch::async, [&sti] { return Fejl([&sti] { Filer::Laes(sti); }); });
    if (svar.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
      // Let the waiting reader go, so that the test fails instead of hanging.
      ::close(::open(QFile::encodeName(sti).constData(), O_WRONLY | O_NONBLOCK));
      ADD_FAILURE() << "waited for a writer";
    }
    EXPECT_EQ(svar.get(), besked);
  }
}

TEST(FilerTest, AVeryLongPathIsShownCutShortInTheMiddle) {
  EXPECT_EQ(Filer::Vist(QStringLiteral("/tmp/a.clv")), QStringLiteral("/tmp/a.clv"));
  const QString passer = QLatin1Char('/') + QString(99, QLatin1Char('p'));
  EXPECT_EQ(Filer::Vist(passer), passer);

  const QString lang = QLatin1Char('/') + QString(4400, QLatin1Char('a')) + QStringLiteral("/slut.clv");
  const QString vist = Filer::Vist(lang);
  EXPECT_EQ(vist.size(), 100);
  EXPECT_TRUE(vist.startsWith(QLatin1Char('/') + QString(34, QLatin1Char('a')) + QChar(u'…'))) << vist.toStdString();
  EXPECT_TRUE(vist.endsWith(QStringLiteral("aaa/slut.clv"))) << vist.toStdString();
  const QString besked = Fejl([&] { Filer::Laes(lang); });
  EXPECT_TRUE(besked.contains(vist)) << besked.toStdString();
  EXPECT_LT(besked.size(), 200);

  // Characters outside the basic plane are kept whole.
  const QString tegn = QString::fromUtf8("\xF0\x9F\x98\x80");
  for (const QString& sti : {tegn.repeated(60), tegn.repeated(60) + QLatin1Char('x')}) {
    const QString kort = Filer::Vist(sti);
    EXPECT_LE(kort.size(), 100);
    for (qsizetype k = 0; k < kort.size(); ++k) {
      const bool hel = kort.at(k).isHighSurrogate()  ? k + 1 < kort.size() && kort.at(k + 1).isLowSurrogate()
                       : kort.at(k).isLowSurrogate() ? k > 0 && kort.at(k - 1).isHighSurrogate()
                                                     : true;
      EXPECT_TRUE(hel) << k;
    }
  }
}

TEST(FilerTest, TextsFromFilesAreShownReadablyAndShort) {
  EXPECT_EQ(Filer::VistTekst("12\tx"), QStringLiteral("12?x"));
  EXPECT_EQ(Filer::VistTekst(std::string(50, '7')), QString(40, QLatin1Char('7')) + QStringLiteral("…"));
}

}  // namespace
