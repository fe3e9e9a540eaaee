// The grid and the generation step, without a window.

#include "GitterHjaelp.h"
#include "TestHjaelp.h"

#include <gtest/gtest.h>

#include <random>

namespace {

class GitterTest : public testing::Test {
 protected:
  GitterTest() { gitter.initFelter(5, 5); }

  // Steps and commits; returns what generationGo would.
  bool Skridt() {
    if (gitter.beregnNaesteGeneration() == 0) return false;
    gitter.opdaterFelter([](int, int) {});
    return true;
  }

  TGitter gitter;
};

TEST_F(GitterTest, InitFelterEmptiesEveryCellBorderIncludedAndSetsTheCounterToMinusOne) {
  SaetMoenster(gitter, "OOOOO\nOOOOO\nOOOOO\nOOOOO\nOOOOO");
  gitter.FeltR()(0, 0).lagerID = 1;
  gitter.SetGenerationsNo(7);
  gitter.initFelter(6, 4);
  EXPECT_EQ(gitter.FeltR().Kolonner(), 8);
  EXPECT_EQ(gitter.FeltR().Raekker(), 6);
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 6; ++j) {
      EXPECT_EQ(gitter.FeltR()(i, j).feltID, 0);
      EXPECT_EQ(gitter.FeltR()(i, j).lagerID, 0);
    }
  EXPECT_EQ(gitter.GenerationsNo(), -1);
  EXPECT_EQ(gitter.getGenerationsNo(), QStringLiteral("-1"));
}

TEST_F(GitterTest, AnEmptyUniverseDoesNotChangeAndKeepsItsCounter) {
  int tegnet = 0;
  EXPECT_EQ(gitter.beregnNaesteGeneration(), 0);
  EXPECT_EQ(gitter.GenerationsNo(), -1);
  gitter.opdaterFelter([&tegnet](int, int) { ++tegnet; });
  EXPECT_EQ(tegnet, 0) << "a commit without pending changes draws nothing";
  EXPECT_EQ(gitter.GenerationsNo(), 0) << "but still counts";
}

TEST_F(GitterTest, ABlinkerFlipsEveryStep) {
  SaetMoenster(gitter, ".....\n.....\n.OOO.\n.....\n.....");
  gitter.SetGenerationsNo(0);
  ASSERT_TRUE(Skridt());
  EXPECT_EQ(Moenster(gitter), Moenster(R"(
.....
..O..
..O..
..O..
.....
)"));
  EXPECT_EQ(gitter.GenerationsNo(), 1);
  ASSERT_TRUE(Skridt());
  EXPECT_EQ(Moenster(gitter), Moenster(R"(
.....
.....
.OOO.
.....
.....
)"));
  EXPECT_EQ(gitter.GenerationsNo(), 2);
}

TEST_F(GitterTest, ABlockIsStable) {
  SaetMoenster(gitter, ".OO\n.OO", 2, 2);
  gitter.SetGenerationsNo(0);
  EXPECT_FALSE(Skridt());
  EXPECT_EQ(gitter.GenerationsNo(), 0);
}

TEST_F(GitterTest, TheBorderCountsAsEmptyAndNothingWraps) {
  // A blinker along the left edge: in a wrapping world it would come back
  // whole from the right; here its left arm has nowhere to be born.
  SaetMoenster(gitter, "O....\nO....\nO....");
  ASSERT_TRUE(Skridt());
  EXPECT_EQ(Moenster(gitter), Moenster(R"(
.....
OO...
.....
.....
.....
)"));
  // The two cells die off; the edge gives them no neighbours.
  ASSERT_TRUE(Skridt());
  EXPECT_EQ(Moenster(gitter), Moenster(".....\n.....\n.....\n.....\n.....\n"));
  for (int i = 0; i <= 6; ++i) EXPECT_EQ(gitter.FeltR()(i, 0).lagerID, 0);
}

TEST_F(GitterTest, WithBothSurvivalCountsAtTwoACellWithThreeNeighboursDies) {
  SaetMoenster(gitter, ".O.\nOOO", 2, 2);  // the middle of the row has three
  gitter.setNaturlove(3, 2, 2);
  EXPECT_EQ(Moenster(gitter), Moenster(".....\n..O..\n.OOO.\n.....\n.....\n")) << "no effect before a step";
  ASSERT_TRUE(Skridt());
  EXPECT_FALSE(gitter.Lever(3, 3));
  gitter.setNaturlove(3, 2, 3);
  gitter.initFelter(5, 5);
  SaetMoenster(gitter, ".O.\nOOO", 2, 2);
  ASSERT_TRUE(Skridt());
  EXPECT_TRUE(gitter.Lever(3, 3));
}

TEST_F(GitterTest, RuleValuesNoCountCanReachNeverMatch) {
  SaetMoenster(gitter, "OO\nOO", 2, 2);
  gitter.setNaturlove(-1, 9, 42);
  ASSERT_TRUE(Skridt());
  EXPECT_EQ(Moenster(gitter), Moenster(".....\n.....\n.....\n.....\n.....\n"));
}

TEST(GitterSkridt, AgreesWithTheCellByCellTestsOnRandomUniversesAndRules) {
  std::mt19937 tilfaeldig(1970);
  for (int runde = 0; runde < 60; ++runde) {
    TGitter gitter;
    const int v = 1 + int(tilfaeldig() % 23), l = 1 + int(tilfaeldig() % 17);
    gitter.initFelter(v, l);
    for (int i = 1; i <= v; ++i)
      for (int j = 1; j <= l; ++j) {
        Felter& f = gitter.FeltR()(i, j);
        f.feltID = f.lagerID = tilfaeldig() % 3 == 0;
      }
    gitter.setNaturlove(int(tilfaeldig() % 9), int(tilfaeldig() % 9), int(tilfaeldig() % 9));

    std::vector<std::uint8_t> forventet;
    int forventedeAendringer = 0;
    for (int i = 1; i <= v; ++i)
      for (int j = 1; j <= l; ++j) {
        const bool lever = gitter.Lever(i, j);
        const bool naeste = lever ? !gitter.skalDoe(i, j) : gitter.skalOpstaa(i, j);
        forventet.push_back(naeste);
        forventedeAendringer += naeste != lever;
      }

    ASSERT_EQ(gitter.beregnNaesteGeneration(), forventedeAendringer);
    std::size_t n = 0;
    for (int i = 1; i <= v; ++i)
      for (int j = 1; j <= l; ++j) {
        ASSERT_EQ(gitter.FeltR()(i, j).lagerID, forventet[n++]) << "cell " << i << "," << j << " round " << runde;
        ASSERT_EQ(gitter.FeltR()(i, j).feltID, gitter.Lever(i, j));
      }
  }
}

TEST(GitterGemR, KeepsItsContentsWhereOldAndNewSizesOverlap) {
  TGitter gitter;
  gitter.initFelter(4, 4);
  gitter.GemR()(4, 4).feltID = 1;
  gitter.GemR()(2, 3).feltID = 1;
  gitter.initFelter(2, 6);
  EXPECT_EQ(gitter.GemR().Kolonner(), 4);
  EXPECT_EQ(gitter.GemR().Raekker(), 8);
  EXPECT_EQ(gitter.GemR()(2, 3).feltID, 1);
  gitter.initFelter(5, 5);
  EXPECT_EQ(gitter.GemR()(4, 4).feltID, 0) << "cut off by the narrower grid for good";
}

}  // namespace
