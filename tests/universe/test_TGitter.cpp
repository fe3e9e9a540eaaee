// The grid and the generation step, without a window.

#include "tests/universe/GitterHjaelp.h"
#include "tests/Udskrift.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <random>

namespace {

// Builds small universes from text patterns, runs the grid's calls on them and compares the
// outcome with another pattern. A generation takes two calls: beregnNaesteGeneration works out the
// next states into lagerID and returns the number of changes, then opdaterFelter commits them,
// reports to a painter callback and raises the counter. Cells are addressed as column, row from 1,
// inside a ring of empty cells. Later tests cover the stored copy behind GemR, shifting by one
// cell, and the lookup from pixel to cell, which depends on an earlier MaalFelter.
class GitterTest : public testing::Test {
 protected:
  GitterTest() { gitter.initFelter(5, 5); }

  // Steps and commits; returns what generationGo would.
  bool Skridt() {
    // Without changes the commit is skipped, because opdaterFelter raises the counter even when
    // nothing is pending. That is how a stable pattern keeps its counter.
    if (gitter.beregnNaesteGeneration() == 0) return false;
    gitter.opdaterFelter([](int, int) {});
    return true;
  }

  TGitter gitter;
};

TEST_F(GitterTest, InitFelterEmptiesEveryCellBorderIncludedAndSetsTheCounterToMinusOne) {
  SaetMoenster(gitter, "OOOOO\nOOOOO\nOOOOO\nOOOOO\nOOOOO");
  // A ring corner is dirtied too, so clearing just the inner cells would not pass.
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
  // The row is (2,3), (3,3), (4,3). Its middle has two neighbours and lives, the ends have one and
  // die, and the empty cells (3,2) and (3,4) see three each and are born.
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
  // The leading dots put the block in columns 3 and 4, rows 2 and 3. Each of its cells has three
  // neighbours, and no empty cell beside it sees more than two.
  SaetMoenster(gitter, ".OO\n.OO", 2, 2);
  gitter.SetGenerationsNo(0);
  EXPECT_FALSE(Skridt());
  EXPECT_EQ(gitter.GenerationsNo(), 0);
}

TEST_F(GitterTest, TheBorderCountsAsEmptyAndNothingWraps) {
  // A blinker along the left edge: in a wrapping world it would come back
  // whole from the right; here its left arm has nowhere to be born.
  SaetMoenster(gitter, "O....\nO....\nO....");
  // (1,2) keeps its two neighbours and (2,2) is born with three; the mirrored birth at (0,2) would
  // fall in the ring.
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
  // The first value is the neighbour count for a birth, the other two are for survival. (3,3)
  // touches (3,2), (2,3) and (4,3), so it dies under 2, 2 and lives under 2, 3.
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
  // Neighbour counts run from 0 to 8, so none of these values can occur: the four block cells die
  // and nothing is born.
  gitter.setNaturlove(-1, 9, 42);
  ASSERT_TRUE(Skridt());
  EXPECT_EQ(Moenster(gitter), Moenster(".....\n.....\n.....\n.....\n.....\n"));
}

// The per-cell tests Lever, skalDoe and skalOpstaa act as the reference for the whole-grid
// computation, so a change to the rules has to reach both.
TEST(GitterSkridt, AgreesWithTheCellByCellTestsOnRandomUniversesAndRules) {
  std::mt19937 tilfaeldig(1970);
  for (int runde = 0; runde < 60; ++runde) {
    TGitter gitter;
    const int v = 1 + int(tilfaeldig() % 23), l = 1 + int(tilfaeldig() % 17);
    gitter.initFelter(v, l);
    for (int i = 1; i <= v; ++i)
      for (int j = 1; j <= l; ++j) {
        Felter& f = gitter.FeltR()(i, j);
        // Both states start equal, so no change is pending; about one cell in three lives.
        f.feltID = f.lagerID = tilfaeldig() % 3 == 0;
      }
    gitter.setNaturlove(int(tilfaeldig() % 9), int(tilfaeldig() % 9), int(tilfaeldig() % 9));

    // Filled column by column before the generation is computed. The check below must walk in the
    // same order, because n is a plain running index.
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
  gitter.GemR()(3, 1).feltID = gitter.GemR()(3, 1).lagerID = 1;
  // Two columns plus the ring leave column indices 0 to 3: (2,3) is still inside, (3,1) lands on
  // the ring and (4,4) falls outside.
  gitter.initFelter(2, 6);
  EXPECT_EQ(gitter.GemR().Kolonner(), 4);
  EXPECT_EQ(gitter.GemR().Raekker(), 8);
  EXPECT_EQ(gitter.GemR()(2, 3).feltID, 1);
  EXPECT_EQ(gitter.GemR()(3, 1).feltID, 0) << "column 3 is the border ring now";
  gitter.initFelter(5, 5);
  EXPECT_EQ(gitter.GemR()(4, 4).feltID, 0) << "cut off by the narrower grid for good";
  EXPECT_EQ(gitter.GemR()(3, 1).feltID + gitter.GemR()(3, 1).lagerID, 0) << "also where the ring was";
  EXPECT_EQ(gitter.GemR()(2, 3).feltID, 1);
}

TEST(GitterGemR, StoreAndRestoreBringBackBothStatesAtTheSameColumnsAndRows) {
  TGitter gitter;
  gitter.initFelter(6, 5);
  SaetMoenster(gitter, "OO\n.O", 3, 2);
  gitter.gemStruktur();
  SaetMoenster(gitter, "O", 6, 5);  // drawn after storing
  // Empties the grid but not the copy, whose size stays the same, so the cells that reappear must
  // come from the copy.
  gitter.initFelter(6, 5);
  gitter.hentStruktur();
  EXPECT_EQ(Moenster(gitter), Moenster(R"(
......
..OO..
...O..
......
......
)"));
  // Equal states mean that a restore leaves no change pending for a later commit.
  for (int i = 1; i <= 6; ++i)
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(gitter.FeltR()(i, j).lagerID, gitter.FeltR()(i, j).feltID);
}

TEST(GitterGemR, RestoringWithoutAStoreGivesAnEmptyGrid) {
  TGitter gitter;
  gitter.initFelter(4, 4);
  SaetMoenster(gitter, "OO\nOO");
  gitter.initFelter(4, 4);
  gitter.hentStruktur();
  EXPECT_EQ(Moenster(gitter), Moenster("....\n....\n....\n....\n"));
}

// Shifting: a line of three along and across each direction and patterns at
// the edges. Every cell moves exactly once; the painter is told of every
// cell written (each living cell and its target), ending in its final state.
struct Flytning {
  // Becomes part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* navn;
  int retning;
  const char* foer;
  const char* efter;
};

void PrintTo(const Flytning& f, std::ostream* os) { *os << f.navn; }

class GitterFlyt : public testing::TestWithParam<Flytning> {};

TEST_P(GitterFlyt, MovesEveryLivingCellOneCellAndDrawsEveryCellItWrites) {
  const Flytning& f = GetParam();
  TGitter gitter;
  gitter.initFelter(5, 5);
  SaetMoenster(gitter, f.foer);
  gitter.SetGenerationsNo(4);
  // Holds the state seen at the last report for each cell. A cell written again after its last
  // report would differ from the final grid.
  std::map<std::pair<int, int>, bool> tegnet;
  gitter.flytStruktur(f.retning, [&](int i, int j) { tegnet[{i, j}] = gitter.Lever(i, j); });
  EXPECT_EQ(Moenster(gitter), Moenster(f.efter));
  EXPECT_EQ(gitter.GenerationsNo(), 4) << "the counter is not touched";
  TGitter foer;
  foer.initFelter(5, 5);
  SaetMoenster(foer, f.foer);
  // An unknown direction gives 0, 0; the loop below is then skipped and no drawing at all is
  // expected.
  const int di = f.retning == frVenstre ? -1 : f.retning == frHojre ? 1 : 0;
  const int dj = f.retning == frOp ? -1 : f.retning == frNed ? 1 : 0;
  // Sources and targets overlap, hence a set. In LodretOp, (2,2) to (2,4) move to (2,1) to (2,3),
  // which makes four written cells, not six. A target outside the grid is left out.
  std::set<std::pair<int, int>> skrevet;
  for (int i = 1; i <= 5 && (di != 0 || dj != 0); ++i)
    for (int j = 1; j <= 5; ++j)
      if (foer.Lever(i, j)) {
        skrevet.insert({i, j});
        if (foer.ErInde(i + di, j + dj)) skrevet.insert({i + di, j + dj});
      }
  std::set<std::pair<int, int>> tegnedeFelter;
  for (const auto& [felt, lever] : tegnet) {
    tegnedeFelter.insert(felt);
    EXPECT_EQ(lever, gitter.Lever(felt.first, felt.second)) << "last drawn state of " << felt.first << "," << felt.second;
  }
  EXPECT_EQ(tegnedeFelter, skrevet);
  for (int i = 1; i <= 5; ++i)
    for (int j = 1; j <= 5; ++j) EXPECT_EQ(gitter.FeltR()(i, j).lagerID, gitter.FeltR()(i, j).feltID);
  for (int n = 0; n <= 6; ++n) {
    EXPECT_EQ(gitter.FeltR()(n, 0).feltID + gitter.FeltR()(n, 6).feltID, 0) << "border ring";
    EXPECT_EQ(gitter.FeltR()(0, n).feltID + gitter.FeltR()(6, n).feltID, 0) << "border ring";
  }
}

// In UdOverBunden row 5 leaves the grid and the full row 4 takes its place, so cells that were
// empty in row 5 end up alive.
const Flytning Flytninger[] = {
    {"LodretOp", frOp, "..\n.O\n.O\n.O", ".O...\n.O...\n.O...\n.....\n.....\n"},
    {"LodretNed", frNed, "..\n.O\n.O\n.O", ".....\n.....\n.O...\n.O...\n.O...\n"},
    {"LodretVenstre", frVenstre, "..\n.O\n.O\n.O", ".....\nO....\nO....\nO....\n.....\n"},
    {"LodretHojre", frHojre, "..\n.O\n.O\n.O", ".....\n..O..\n..O..\n..O..\n.....\n"},
    {"VandretOp", frOp, ".....\n.....\n.OOO.", ".....\n.OOO.\n.....\n.....\n.....\n"},
    {"VandretNed", frNed, ".....\n.....\n.OOO.", ".....\n.....\n.....\n.OOO.\n.....\n"},
    {"VandretVenstre", frVenstre, ".....\n.....\n.OOO.", ".....\n.....\nOOO..\n.....\n.....\n"},
    {"VandretHojre", frHojre, ".....\n.....\n.OOO.", ".....\n.....\n..OOO\n.....\n.....\n"},
    // Cells pushed over the edge are gone.
    {"UdOverToppen", frOp, ".O...\n.O...\nOOO..", ".O...\nOOO..\n.....\n.....\n.....\n"},
    {"UdOverBunden", frNed, ".....\n.....\n.....\nOOOOO\nO...O", ".....\n.....\n.....\n.....\nOOOOO\n"},
    {"UdOverVenstre", frVenstre, "OO\nO.\nOO", "O....\n.....\nO....\n.....\n.....\n"},
    {"UdOverHojre", frHojre, "....O\n....O\n...OO", ".....\n.....\n....O\n.....\n.....\n"},
    {"UkendtRetning", 4, ".O\n.O", ".O...\n.O...\n.....\n.....\n.....\n"},
};

INSTANTIATE_TEST_SUITE_P(Retninger, GitterFlyt, testing::ValuesIn(Flytninger),
                         [](const testing::TestParamInfo<Flytning>& i) { return std::string(i.param.navn); });

TEST(GitterFlytRundt, UpLeftDownRightBringAPatternBackAndTheEdgeStaysEmpty) {
  TGitter gitter;
  gitter.initFelter(7, 6);
  const char* glider = ".O.\n..O\nOOO";
  SaetMoenster(gitter, glider, 3, 2);
  const QString foer = Moenster(gitter);
  // Moving up first takes the glider from rows 2 to 4 to rows 1 to 3, so no cell is lost on the
  // way round.
  for (int retning : {frOp, frVenstre, frNed, frHojre}) gitter.flytStruktur(retning, [](int, int) {});
  EXPECT_EQ(Moenster(gitter), foer);

  // A line pushed half out of the top: what remains has no neighbours
  // beyond the edge and dies.
  gitter.initFelter(7, 6);
  // The line covers rows 1 to 3 of column 2, and rows 1 and 2 remain after the shift. A cell left
  // behind in the ring would give (2,1) a second neighbour and keep it alive.
  SaetMoenster(gitter, "O\nO\nO", 2, 1);
  gitter.flytStruktur(frOp, [](int, int) {});
  EXPECT_EQ(gitter.beregnNaesteGeneration(), 2);
  gitter.opdaterFelter([](int, int) {});
  EXPECT_EQ(Moenster(gitter), Moenster(".......\n.......\n.......\n.......\n.......\n.......\n"));
}

// The cell under a point follows the rectangles of the last layout.
TEST(GitterFeltVed, FindsTheCellWhoseStoredRectangleHoldsThePoint) {
  TGitter gitter;
  gitter.initFelter(45, 31);
  EXPECT_FALSE(gitter.FeltVed(8, 8)) << "nothing is laid out before the first paint";
  // 45 columns and 31 rows of 16 pixels cover x from 0 to 719 and y from 0 to 495; the table
  // probes both sides of those limits.
  gitter.MaalFelter(16);
  const struct {
    int x, y;
    std::optional<FeltNr> felt;
  } tilfaelde[] = {
      {0, 0, FeltNr{1, 1}},      {15, 15, FeltNr{1, 1}},   {16, 0, FeltNr{2, 1}},  {0, 16, FeltNr{1, 2}},
      {719, 495, FeltNr{45, 31}}, {720, 10, std::nullopt}, {10, 496, std::nullopt}, {-1, 5, std::nullopt},
      {5, -1, std::nullopt},
  };
  for (const auto& t : tilfaelde) {
    const std::optional<FeltNr> felt = gitter.FeltVed(t.x, t.y);
    EXPECT_EQ(felt.has_value(), t.felt.has_value()) << t.x << "," << t.y;
    // A failed EXPECT does not stop the test, so both values are checked before they are
    // dereferenced.
    if (felt && t.felt) {
      EXPECT_EQ(*felt, *t.felt) << t.x << "," << t.y;
    }
  }
  // Cells a re-measure adds have no rectangle until the next layout.
  gitter.initFelter(50, 31);
  // Columns 1 to 45 keep their rectangles through initFelter. Column 46 covers x from 720 to 735,
  // so 725 is found once MaalFelter has run again.
  EXPECT_EQ(gitter.FeltVed(719, 5), (FeltNr{45, 1}));
  EXPECT_FALSE(gitter.FeltVed(725, 5));
  gitter.MaalFelter(16);
  EXPECT_EQ(gitter.FeltVed(725, 5), (FeltNr{46, 1}));
}

}  // namespace
