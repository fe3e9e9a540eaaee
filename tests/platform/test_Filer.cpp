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

TEST(FilerTest, TextsFromFilesAreShownReadablyAndShort) {
  EXPECT_EQ(Filer::VistTekst("12\tx"), QStringLiteral("12?x"));
  EXPECT_EQ(Filer::VistTekst(std::string(50, '7')), QString(40, QLatin1Char('7')) + QStringLiteral("…"));
}

}  // namespace
