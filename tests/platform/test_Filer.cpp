// Whole files in and out, and what the user is told when that fails.

#include "platform/EFejl.h"
#include "platform/Filer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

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
            QStringLiteral("Filen \"%1\" er for stor (100 byte) til at blive læst.").arg(stor));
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
