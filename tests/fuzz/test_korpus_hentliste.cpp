// Replays the strip fuzzer's committed inputs (its corpus and the inputs
// that once broke the loader) with the fuzzer's own checks. (Apart from the
// setup-file replay: the kit and the universe never meet in one file.)

#include "TjekHentListe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

// The committed inputs of one fuzzer, by file name.
std::vector<std::pair<QString, QByteArray>> Inddata(const char* fuzzer) {
  std::vector<std::pair<QString, QByteArray>> filer;
  for (const char* undermappe : {"corpus/", "regression/"}) {
    const QDir mappe(QStringLiteral(CELVARIA_FUZZ_MAPPE "/") + QString::fromLatin1(undermappe) + QString::fromLatin1(fuzzer));
    for (const QString& navn : mappe.entryList(QDir::Files)) {
      QFile fil(mappe.filePath(navn));
      EXPECT_TRUE(fil.open(QIODevice::ReadOnly)) << navn.toStdString();
      filer.emplace_back(QString::fromLatin1(undermappe) + navn, fil.readAll());
    }
  }
  return filer;
}

TEST(FuzzKorpus, EveryCommittedStripKeepsTheLoadersPromises) {
  QTemporaryDir mappe;
  std::set<THentUdfald> udfald;
  const auto filer = Inddata("hentliste");
  for (const auto& [navn, bytes] : filer) {
    THentUdfald u{};
    EXPECT_EQ(TjekHentListe(std::string_view(bytes.constData(), std::size_t(bytes.size())), mappe.path(), &u), "")
        << navn.toStdString();
    udfald.insert(u);
  }
  EXPECT_GE(filer.size(), 20u);
  EXPECT_EQ(udfald, (std::set<THentUdfald>{huIntet, huFejl, huHentet})) << "the inputs reach every outcome";
}

}  // namespace
