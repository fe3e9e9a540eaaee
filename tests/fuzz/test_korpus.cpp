// Replays the setup-file fuzzer's committed inputs (its corpus and the
// inputs that once broke the reader) with the fuzzer's own checks.

#include "TjekOpstilling.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <set>

namespace {

TEST(FuzzKorpus, EveryCommittedInputKeepsTheReadersPromises) {
  std::set<TLaesUdfald> udfald;
  int filer = 0;
  for (const char* undermappe : {"corpus/opstilling", "regression/opstilling"}) {
    const QDir mappe(QStringLiteral(CELVARIA_FUZZ_MAPPE "/") + QString::fromLatin1(undermappe));
    for (const QString& navn : mappe.entryList(QDir::Files)) {
      QFile fil(mappe.filePath(navn));
      ASSERT_TRUE(fil.open(QIODevice::ReadOnly)) << navn.toStdString();
      const QByteArray bytes = fil.readAll();
      TLaesUdfald u{};
      EXPECT_EQ(TjekOpstilling(std::string_view(bytes.constData(), std::size_t(bytes.size())), &u), "")
          << undermappe << "/" << navn.toStdString();
      udfald.insert(u);
      ++filer;
    }
  }
  EXPECT_GE(filer, 8);
  EXPECT_EQ(udfald, (std::set<TLaesUdfald>{luLaest, luForStor, luIkkeTal, luUdenforTal, luUdenfor}))
      << "the inputs reach every outcome";
}

}  // namespace
