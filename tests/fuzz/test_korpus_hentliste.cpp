// Replays the strip fuzzer's committed inputs (its corpus and the inputs
// that once broke the loader) with the fuzzer's own checks. (Apart from the
// setup-file replay: the kit and the universe never meet in one file.)

#include "tests/fuzz/Korpus.h"
#include "fuzz/TjekHentListe.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(FuzzKorpus, EveryCommittedStripKeepsTheLoadersPromises) {
  std::set<THentUdfald> udfald;
  const auto filer = Inddata("hentliste");
  for (const auto& [navn, bytes] : filer) {
    THentUdfald u{};
    EXPECT_EQ(TjekHentListe(std::string_view(bytes.constData(), std::size_t(bytes.size())), &u), "")
        << navn.toStdString();
    udfald.insert(u);
  }
  EXPECT_GE(filer.size(), 20u);
  EXPECT_EQ(udfald, (std::set<THentUdfald>{huIntet, huFejl, huHentet})) << "the inputs reach every outcome";
}

}  // namespace
