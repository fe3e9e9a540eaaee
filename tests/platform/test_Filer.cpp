// Whole files in and out, and what the user is told when that fails.

#include "EFejl.h"
#include "Filer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
  GemFil(sti, std::string("en\r\nto\r\n\0tre", 12));
  EXPECT_EQ(LaesFil(sti), std::string("en\r\nto\r\n\0tre", 12));
  GemFil(sti, "kort");
  EXPECT_EQ(LaesFil(sti), "kort");
  EXPECT_EQ(QDir(mappe.path()).entryList(QDir::Files), QStringList{QStringLiteral("a.txt")}) << "no temporary file left";
}

TEST(FilerTest, FailuresNameTheFileAndTheCauseInDanish) {
  QTemporaryDir mappe;
  const QString mangler = mappe.filePath(QStringLiteral("mangler/a.txt"));
  EXPECT_EQ(Fejl([&] { GemFil(mangler, "x"); }),
            QStringLiteral("Filen \"%1\" kunne ikke gemmes: filen eller mappen findes ikke.").arg(mangler));
  EXPECT_EQ(Fejl([&] { LaesFil(mangler); }),
            QStringLiteral("Filen \"%1\" kunne ikke åbnes: filen eller mappen findes ikke.").arg(mangler));
}

TEST(FilerTest, TextsFromFilesAreShownReadablyAndShort) {
  EXPECT_EQ(VistTekst("12\tx"), QStringLiteral("12?x"));
  EXPECT_EQ(VistTekst(std::string(50, '7')), QString(40, QLatin1Char('7')) + QStringLiteral("…"));
}

}  // namespace
