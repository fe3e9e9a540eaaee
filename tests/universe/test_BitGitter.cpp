// The grid of packed bits.

#include "universe/BitGitter.h"

#include <gtest/gtest.h>

#include <ostream>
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

}  // namespace
