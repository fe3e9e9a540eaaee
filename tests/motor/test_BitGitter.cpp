// The grid of packed bits and its generation step, on both paths (the
// portable words and AVX2), against the rule written plainly cell by cell.

#include "motor/BitGitter.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

// A failing grid prints as a picture: 'O' alive, '.' empty, a line per row.
void PrintTo(const TBitGitter& gitter, std::ostream* os) {
  *os << gitter.Bredde() << " x " << gitter.Hoejde() << ":\n";
  for (int y = 0; y < gitter.Hoejde(); ++y) {
    for (int x = 0; x < gitter.Bredde(); ++x) *os << (gitter.Lever(x, y) ? 'O' : '.');
    *os << '\n';
  }
}

namespace {

TEST(BitGitter, SaetLeverLevendeAndEqualityTellTheSameCells) {
  TBitGitter gitter(70, 3);
  EXPECT_EQ(gitter.OrdPrRaekke(), 2u);
  EXPECT_EQ(gitter.Levende(), 0);
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{63, 1}, std::pair{64, 1}, std::pair{69, 2}}) gitter.Saet(x, y, true);
  EXPECT_TRUE(gitter.Lever(63, 1));
  EXPECT_TRUE(gitter.Lever(64, 1));
  EXPECT_FALSE(gitter.Lever(62, 1));
  EXPECT_FALSE(gitter.Lever(69, 1));
  EXPECT_EQ(gitter.Levende(), 4);
  TBitGitter ordvis(70, 3);
  ordvis.Raekke(0)[0] = 1;
  ordvis.Raekke(1)[0] = std::uint64_t(1) << 63;
  ordvis.Raekke(1)[1] = 1;
  ordvis.Raekke(2)[1] = std::uint64_t(1) << 5;
  EXPECT_EQ(gitter, ordvis) << "cell x of row y is bit x % 64 of word x / 64";

  TBitGitter kopi = gitter;
  EXPECT_EQ(kopi, gitter);
  kopi.Saet(63, 1, false);
  EXPECT_FALSE(kopi.Lever(63, 1));
  EXPECT_EQ(kopi.Levende(), 3);
  EXPECT_NE(kopi, gitter);
  kopi.Saet(63, 1, true);
  kopi.Saet(63, 1, true);
  EXPECT_EQ(kopi, gitter) << "a cell set twice is set once";

  EXPECT_NE(TBitGitter(70, 3), TBitGitter(71, 3)) << "empty grids of different widths";
  EXPECT_NE(TBitGitter(70, 3), TBitGitter(70, 4)) << "and heights";
  EXPECT_EQ(TBitGitter(-2, -1), TBitGitter(0, 0));
}

TEST(BitGitter, TheLawsMatchTheirCountsAndCountsOutsideZeroToEightMatchNothing) {
  struct Tilfaelde {
    int opstaar, bevar1, bevar2;
    std::uint16_t foedsel, overlevelse;
  };
  for (const Tilfaelde t : {Tilfaelde{3, 2, 3, 1 << 3, 1 << 2 | 1 << 3}, Tilfaelde{1, 8, 8, 1 << 1, 1 << 8},
                            Tilfaelde{0, 0, 4, 1 << 0, 1 << 0 | 1 << 4}, Tilfaelde{9, -1, 2, 0, 1 << 2},
                            Tilfaelde{-3, 9, 12, 0, 0}}) {
    const TBitRegel regel = BitRegel(t.opstaar, t.bevar1, t.bevar2);
    EXPECT_EQ(regel.foedsel, t.foedsel) << t.opstaar;
    EXPECT_EQ(regel.overlevelse, t.overlevelse) << t.bevar1 << ", " << t.bevar2;
  }
}

// A picture of text lines ('O' alive) with its top-left corner at (x0, y0),
// wrapped around the grid's edges.
TBitGitter Billede(int bredde, int hoejde, const std::vector<std::string>& linjer, int x0 = 0, int y0 = 0) {
  TBitGitter gitter(bredde, hoejde);
  for (int dy = 0; dy < int(linjer.size()); ++dy)
    for (int dx = 0; dx < int(linjer[std::size_t(dy)].size()); ++dx)
      if (linjer[std::size_t(dy)][std::size_t(dx)] == 'O') gitter.Saet((x0 + dx) % bredde, (y0 + dy) % hoejde, true);
  return gitter;
}

// The neighbours of a cell, looked up one by one.
int Naboer(const TBitGitter& gitter, int x, int y, TKanter kanter) {
  const int b = gitter.Bredde(), h = gitter.Hoejde();
  int naboer = 0;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      if (dx == 0 && dy == 0) continue;
      int nx = x + dx, ny = y + dy;
      if (kanter == kaTorus) {
        nx = (nx + b) % b;
        ny = (ny + h) % h;
      } else if (nx < 0 || nx >= b || ny < 0 || ny >= h) {
        continue;
      }
      naboer += gitter.Lever(nx, ny);
    }
  return naboer;
}

std::string Navn(TBitRegel regel) {
  std::string navn = "B";
  for (int n = 0; n <= 8; ++n)
    if ((regel.foedsel >> n) & 1) navn += char('0' + n);
  navn += "/S";
  for (int n = 0; n <= 8; ++n)
    if ((regel.overlevelse >> n) & 1) navn += char('0' + n);
  return navn;
}

// Every rule the laws of nature can set (one birth count, two survival
// counts, each 1 .. 8), and masks the laws cannot give: counts 0 and 8, none
// at all, every count, and random ones.
std::vector<TBitRegel> Regler() {
  std::vector<TBitRegel> regler;
  for (int opstaar = 1; opstaar <= 8; ++opstaar)
    for (int bevar1 = 1; bevar1 <= 8; ++bevar1)
      for (int bevar2 = bevar1; bevar2 <= 8; ++bevar2) regler.push_back(BitRegel(opstaar, bevar1, bevar2));
  regler.push_back({0, 0});
  regler.push_back({0x1FF, 0x1FF});
  regler.push_back({0x001, 0x100});
  regler.push_back({0x101, 0x001});
  std::mt19937 tilfaeldig(7);
  for (int n = 0; n < 12; ++n)
    regler.push_back({std::uint16_t(tilfaeldig() & 0x1FF), std::uint16_t(tilfaeldig() & 0x1FF)});
  return regler;
}

struct TStoerrelse {
  int bredde, hoejde;
};

// Widths on either side of a word's end and of an AVX2 vector's end, and a
// 4K screen's width in cells of one pixel; heights of one to five rows.
std::vector<TStoerrelse> Stoerrelser() {
  std::vector<TStoerrelse> stoerrelser;
  for (const int bredde : {1, 2, 63, 64, 65, 127, 128, 129, 320, 383})
    for (const int hoejde : {1, 2, 3, 5}) stoerrelser.push_back({bredde, hoejde});
  stoerrelser.push_back({3840, 3});
  return stoerrelser;
}

class BitSkridt : public testing::TestWithParam<TBitVej> {
 protected:
  void SetUp() override {
    if (FaktiskVej(GetParam()) != GetParam()) GTEST_SKIP() << "the processor has no AVX2";
  }
};

TEST_P(BitSkridt, EveryRuleOnEveryEdgeMatchesTheRuleAppliedCellByCell) {
  const std::vector<TBitRegel> regler = Regler();
  std::mt19937 tilfaeldig(42);
  for (const auto [bredde, hoejde] : Stoerrelser()) {
    TBitGitter fra(bredde, hoejde);
    for (int y = 0; y < hoejde; ++y)
      for (int x = 0; x < bredde; ++x) fra.Saet(x, y, tilfaeldig() % 100 < 35);
    for (const TKanter kanter : {kaDoede, kaTorus}) {
      // The cells by their state and count, [levende][naboer], so that each
      // rule is quick to apply to all of them.
      std::vector<std::pair<int, int>> klasse[2][9];
      for (int y = 0; y < hoejde; ++y)
        for (int x = 0; x < bredde; ++x) klasse[fra.Lever(x, y)][Naboer(fra, x, y, kanter)].push_back({x, y});
      TBitGitter til;
      for (const TBitRegel regel : regler) {
        TBitGitter forventet(bredde, hoejde);
        for (const int levende : {0, 1})
          for (int naboer = 0; naboer <= 8; ++naboer)
            if (((levende ? regel.overlevelse : regel.foedsel) >> naboer) & 1)
              for (const auto& [x, y] : klasse[levende][naboer]) forventet.Saet(x, y, true);
        NaesteGeneration(fra, til, regel, kanter, GetParam());
        // One picture per grid is enough to go on.
        if (til != forventet) {
          ADD_FAILURE() << Navn(regel) << " on " << bredde << " x " << hoejde
                        << (kanter == kaTorus ? " torus" : " with dead edges") << " from\n"
                        << testing::PrintToString(fra) << "gave\n"
                        << testing::PrintToString(til) << "instead of\n"
                        << testing::PrintToString(forventet);
          break;
        }
      }
    }
  }
}

TEST_P(BitSkridt, TheNextGridTakesTheSizeOfThePresentOneEvenWhenEmpty) {
  const TBitRegel conway = BitRegel(3, 2, 3);
  for (const auto [bredde, hoejde] : {TStoerrelse{0, 0}, TStoerrelse{0, 4}, TStoerrelse{4, 0}, TStoerrelse{1, 1}}) {
    TBitGitter til = Billede(10, 10, {"OOO", "OOO"});
    NaesteGeneration(TBitGitter(bredde, hoejde), til, conway, kaTorus, GetParam());
    EXPECT_EQ(til, TBitGitter(bredde, hoejde));
  }
  TBitGitter til = Billede(70, 2, {"OOOO"});
  NaesteGeneration(Billede(3, 3, {"...", "OOO"}), til, conway, kaDoede, GetParam());
  EXPECT_EQ(til, Billede(3, 3, {".O.", ".O.", ".O."})) << "the old cells and size are gone";
}

TEST(BitVej, AutoTakesAvx2WhereTheProcessorHasItAndThePortableWordsElsewhere) {
  const TBitVej avx2 = __builtin_cpu_supports("avx2") ? bvAvx2 : bvPortabel;
  EXPECT_EQ(FaktiskVej(bvAuto), avx2);
  EXPECT_EQ(FaktiskVej(bvAvx2), avx2);
  EXPECT_EQ(FaktiskVej(bvPortabel), bvPortabel);
}

INSTANTIATE_TEST_SUITE_P(Vej, BitSkridt, testing::Values(bvPortabel, bvAvx2),
                         [](const testing::TestParamInfo<TBitVej>& vej) {
                           return vej.param == bvAvx2 ? "Avx2" : "Portable";
                         });

// A glider heading into a corner of a square torus, by the cell it moves
// every four generations.
struct TGlider {
  const char* navn;
  std::vector<std::string> billede;
  int dx, dy;
};

void PrintTo(const TGlider& g, std::ostream* os) { *os << g.navn; }

class Glider : public testing::TestWithParam<TGlider> {};

// On sides shorter than a word, of a word and of a word and a cell, on every
// path the processor has.
TEST_P(Glider, MovesOneCellPerFourGenerationsOverTheEdgesAndTheCornerOfATorusAndComesBack) {
  const TGlider& g = GetParam();
  const TBitRegel conway = BitRegel(3, 2, 3);
  for (const int side : {8, 64, 65})
    for (const TBitVej vej : {bvPortabel, bvAvx2}) {
      if (FaktiskVej(vej) != vej) continue;
      SCOPED_TRACE(testing::Message() << side << " x " << side << (vej == bvAvx2 ? " with AVX2" : " portable"));
      const int x0 = g.dx > 0 ? side - 3 : 0, y0 = g.dy > 0 ? side - 3 : 0;
      TBitGitter nu = Billede(side, side, g.billede, x0, y0), naeste;
      for (int skridt = 1; skridt <= side; ++skridt) {
        for (int n = 0; n < 4; ++n) {
          NaesteGeneration(nu, naeste, conway, kaTorus, vej);
          std::swap(nu, naeste);
        }
        const int x = ((x0 + skridt * g.dx) % side + side) % side;
        const int y = ((y0 + skridt * g.dy) % side + side) % side;
        ASSERT_EQ(nu, Billede(side, side, g.billede, x, y)) << "after " << 4 * skridt << " generations";
      }
    }
}

INSTANTIATE_TEST_SUITE_P(Torus, Glider,
                         testing::Values(TGlider{"UpLeft", {"OOO", "O..", ".O."}, -1, -1},
                                         TGlider{"UpRight", {"OOO", "..O", ".O."}, 1, -1},
                                         TGlider{"DownLeft", {".O.", "O..", "OOO"}, -1, 1},
                                         TGlider{"DownRight", {".O.", "..O", "OOO"}, 1, 1}),
                         [](const testing::TestParamInfo<TGlider>& glider) { return glider.param.navn; });

}  // namespace
