// What the pattern is doing, without a window: the catalogue run through its
// life, a few mixed patterns, and fingerprints forced to collide, each
// generation held against a plain reference that keeps every generation
// whole and compares them cell by cell.

#include "tests/motor/GitterHjaelp.h"
#include "motor/Katalog.h"
#include "motor/Opstilling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

void PrintTo(const TMoensterTilstand& t, std::ostream* os) {
  static const char* const arter[] = {"Ukendt", "Tomt", "Forsvandt", "Uforanderlig", "Gentages", "Vandrer"};
  *os << arter[t.art] << " generation " << t.generation << " periode " << t.periode << " d " << t.dx << "," << t.dy;
}

namespace {

using TCeller = std::set<std::pair<int, int>>;

TCeller Celler(const TGitter& g) {
  TCeller c;
  for (int i = 1; i <= g.AntalVandret(); ++i)
    for (int j = 1; j <= g.AntalLodret(); ++j)
      if (g.Lever(i, j)) c.insert({i, j});
  return c;
}

TCeller Flyttet(const TCeller& c, int dx, int dy) {
  TCeller f;
  for (const auto& [i, j] : c) f.insert({i + dx, j + dy});
  return f;
}

// What the recogniser must say, worked out from every generation kept whole.
class Reference {
 public:
  Reference(int bredde, int hoejde) : FBredde(bredde), FHoejde(hoejde) {}

  void Genstart(const TGitter& g) {
    FGenerationer = {Celler(g)};
    FStart = g.GenerationsNo();
    FTilstand = FGenerationer[0].empty() ? TMoensterTilstand{maTomt} : TMoensterTilstand{};
  }
  void Stille(const TGitter& g) {
    if (!FGenerationer.back().empty() && FTilstand.art != maUforanderlig)
      FTilstand = {maUforanderlig, g.GenerationsNo()};
  }
  void Skridt(const TGitter& g) {
    FGenerationer.push_back(Celler(g));
    const int t = int(FGenerationer.size()) - 1;
    const TCeller& nu = FGenerationer.back();
    if (nu.empty()) {
      FTilstand = {maForsvandt, g.GenerationsNo()};
      return;
    }
    if (FTilstand.art == maGentages) return;
    if (FTilstand.art == maVandrer) {
      const TCeller& foer = Tilbage(FTilstand.periode);
      if (Sikker(nu) && Sikker(foer) && nu == Flyttet(foer, FTilstand.dx, FTilstand.dy)) return;
    }
    FTilstand = {};
    // The shortest period that holds now; at most 511 generations back.
    for (int p = 1; p <= std::min(t, 511); ++p) {
      const TCeller& foer = Tilbage(p);
      if (foer.size() != nu.size()) continue;
      const int dx = nu.begin()->first - foer.begin()->first;
      const int dy = Oppe(nu) - Oppe(foer);
      if (nu != Flyttet(foer, dx, dy)) continue;
      if (dx == 0 && dy == 0) {
        // From the first generation remembered that comes round again.
        int fra = std::max(0, t - 511);
        while (FGenerationer[std::size_t(fra)] != FGenerationer[std::size_t(fra + p)]) ++fra;
        FTilstand = {maGentages, FStart + fra, p};
        return;
      }
      if (Sikker(nu) && Sikker(foer)) {
        FTilstand = {maVandrer, 0, p, dx, dy};
        return;
      }
    }
  }
  const TMoensterTilstand& Tilstand() const { return FTilstand; }

 private:
  const TCeller& Tilbage(int n) const { return FGenerationer[FGenerationer.size() - 1 - std::size_t(n)]; }
  static int Oppe(const TCeller& c) {
    int oppe = c.begin()->second;
    for (const auto& celle : c) oppe = std::min(oppe, celle.second);
    return oppe;
  }
  // No cell next to the edge, where the edge changes what is born.
  bool Sikker(const TCeller& c) const {
    for (const auto& [i, j] : c)
      if (i < 2 || j < 2 || i > FBredde - 1 || j > FHoejde - 1) return false;
    return true;
  }

  int FBredde, FHoejde;
  std::vector<TCeller> FGenerationer;
  int FStart = 0;
  TMoensterTilstand FTilstand;
};

// Runs the grid up to `generationer` steps (fewer when it settles) and
// holds the recogniser against the reference after every step. With
// colliding fingerprints a claim may come later than the reference's, never
// another one. Returns what was said at each generation.
std::vector<TMoensterTilstand> Koer(TGitter& g, int generationer, bool kollision = false) {
  Reference reference(g.AntalVandret(), g.AntalLodret());
  reference.Genstart(g);
  std::vector<TMoensterTilstand> sagt{g.MoensterTilstand()};
  EXPECT_EQ(g.MoensterTilstand(), reference.Tilstand());
  for (int n = 0; n < generationer; ++n) {
    const bool aendret = g.beregnNaesteGeneration() > 0;
    if (aendret) {
      g.opdaterFelter();
      reference.Skridt(g);
    } else {
      reference.Stille(g);
    }
    const TMoensterTilstand& t = g.MoensterTilstand();
    if (kollision && t.art == maUkendt) {
      const TMoensterArt skal = reference.Tilstand().art;
      EXPECT_TRUE(skal == maUkendt || skal == maGentages || skal == maVandrer) << "generation " << g.GenerationsNo();
    } else {
      EXPECT_EQ(t, reference.Tilstand()) << "generation " << g.GenerationsNo();
    }
    sagt.push_back(t);
    if (!aendret || testing::Test::HasFailure()) break;
  }
  return sagt;
}

void Indsaet(TGitter& g, int strukturNo) {
  TGitter::TAendring aendring(g);
  g.initFelter(45, 31);
  PlacerCeller(g, Struktur(strukturNo)->celler);
  g.opdaterFelter();
}

struct Levnedsloeb {
  int strukturNo;
  TMoensterTilstand slut;  // what is said once the entry has settled
};
void PrintTo(const Levnedsloeb& l, std::ostream* os) { *os << "entry " << l.strukturNo; }

class KatalogetsLiv : public testing::TestWithParam<Levnedsloeb> {};

TEST_P(KatalogetsLiv, IsToldAsItHappensAndAgreesWithTheReferenceAtEveryGeneration) {
  TGitter g;
  Indsaet(g, GetParam().strukturNo);
  const std::vector<TMoensterTilstand> sagt = Koer(g, 400);
  EXPECT_EQ(sagt.back(), GetParam().slut);
}

TEST_P(KatalogetsLiv, AgreesWithTheReferenceWhenEveryFingerprintCollides) {
  TGitter g;
  g.Genkender().SetTvungenKollision(true);
  Indsaet(g, GetParam().strukturNo);
  Koer(g, 400, true);
}

// In 45 x 31 cells under the default laws. The gliders of entries 5 and 6
// move apart or meet, so those entries never move as one.
const Levnedsloeb Katalog[] = {
    {0, {maUforanderlig, 0}},   {1, {maForsvandt, 4}},     {2, {maGentages, 0, 2}},
    {3, {maUforanderlig, 16}},  {4, {maGentages, 26, 3}},  {5, {maUforanderlig, 113}},
    {6, {maForsvandt, 10}},     {7, {maGentages, 69, 60}}, {8, {maGentages, 41, 2}},
    {9, {maForsvandt, 5}},      {10, {maUforanderlig, 28}}, {11, {maGentages, 2, 15}},
    {12, {maGentages, 0, 14}},  {13, {maGentages, 119, 60}},
};

INSTANTIATE_TEST_SUITE_P(Katalog, KatalogetsLiv, testing::ValuesIn(Katalog),
                         [](const auto& p) { return "Entry" + std::to_string(p.param.strukturNo); });

TEST(Genkender, TheEmptyUniverseAndAStillLifeAreToldAtTheFirstStep) {
  TGitter g;
  g.initFelter(45, 31);
  EXPECT_EQ(g.MoensterTilstand(), TMoensterTilstand{maTomt});
  EXPECT_EQ(g.beregnNaesteGeneration(), 0);
  EXPECT_EQ(g.MoensterTilstand(), TMoensterTilstand{maTomt}) << "empty, not still";

  Indsaet(g, 0);
  EXPECT_EQ(g.MoensterTilstand(), TMoensterTilstand{}) << "nothing known before a step";
  EXPECT_EQ(g.beregnNaesteGeneration(), 0);
  EXPECT_EQ(g.MoensterTilstand(), (TMoensterTilstand{maUforanderlig, 0}));
}

TEST(Genkender, EntryTwoRepeatsEverySecondGenerationFromTheStart) {
  TGitter g;
  Indsaet(g, 2);
  const std::vector<TMoensterTilstand> sagt = Koer(g, 10);
  ASSERT_EQ(sagt.size(), 11u);
  EXPECT_EQ(sagt[1].art, maUkendt) << "one generation shows nothing yet";
  for (std::size_t n = 2; n < sagt.size(); ++n) EXPECT_EQ(sagt[n], (TMoensterTilstand{maGentages, 0, 2}));
}

TEST(Genkender, ABlinkerBesideABlockRepeatsEverySecondGeneration) {
  TGitter g;
  g.initFelter(20, 12);
  SaetMoenster(g, "OO......\nOO..OOO.\n........", 5, 5);
  g.SetGenerationsNo(0);
  Koer(g, 6);
  EXPECT_EQ(g.MoensterTilstand(), (TMoensterTilstand{maGentages, 0, 2}));
}

TEST(Genkender, AGliderWandersUntilItReachesTheEdge) {
  TGitter g;
  g.initFelter(20, 15);
  SaetMoenster(g, ".O\n..O\nOOO", 3, 2);
  g.SetGenerationsNo(0);
  const std::vector<TMoensterTilstand> sagt = Koer(g, 100);
  const TMoensterTilstand vandrer{maVandrer, 0, 4, 1, 1};
  for (std::size_t n = 0; n < 4; ++n) EXPECT_EQ(sagt[n].art, maUkendt) << n;
  EXPECT_EQ(sagt[4], vandrer);
  // Its cells come next to the bottom edge in generation 41.
  const auto forbi = std::find_if(sagt.begin() + 4, sagt.end(), [&](const auto& t) { return !(t == vandrer); });
  ASSERT_NE(forbi, sagt.end());
  EXPECT_EQ(forbi - sagt.begin(), 41);
  EXPECT_EQ(sagt.back(), (TMoensterTilstand{maUforanderlig, int(sagt.size()) - 2})) << "it ends as a block";
}

// On a torus no edge stops a moving pattern: a glider in each of the four
// directions crosses two edges and the corner, keeps wandering all the way,
// and is home again after 4 w generations.
TEST(Genkender, AGliderOnATorusWandersForEverAcrossEveryEdgeAndCorner) {
  const struct {
    const char* glider;
    int dx, dy;
  } gliderne[] = {{".O.\n..O\nOOO", 1, 1}, {".O.\nO..\nOOO", -1, 1}, {"OOO\n..O\n.O.", 1, -1}, {"OOO\nO..\n.O.", -1, -1}};
  for (const auto& glider : gliderne) {
    SCOPED_TRACE(glider.glider);
    TGitter g;
    g.initFelter(20, 20);
    g.SetTorus(true);
    SaetMoenster(g, glider.glider, 9, 9);
    g.SetGenerationsNo(0);
    const TCeller start = Celler(g);
    for (int n = 1; n <= 80; ++n) {
      ASSERT_GT(g.beregnNaesteGeneration(), 0);
      g.opdaterFelter();
      if (n >= 4) ASSERT_EQ(g.MoensterTilstand(), (TMoensterTilstand{maVandrer, 0, 4, glider.dx, glider.dy})) << n;
      ASSERT_EQ(g.Levende(), 5) << n;
    }
    EXPECT_EQ(Celler(g), start);
  }
}

TEST(Genkender, ABlinkerAcrossTheSeamOfATorusRepeatsInPlace) {
  TGitter g;
  g.initFelter(20, 10);
  g.SetTorus(true);
  SaetMoenster(g, "O", 20, 5);
  SaetMoenster(g, "OO", 1, 5);
  g.SetGenerationsNo(0);
  for (int n = 0; n < 6; ++n) {
    ASSERT_GT(g.beregnNaesteGeneration(), 0);
    g.opdaterFelter();
    EXPECT_EQ(g.Levende(), 3);
  }
  EXPECT_TRUE(g.Lever(20, 5) && g.Lever(1, 5) && g.Lever(2, 5));
  EXPECT_EQ(g.MoensterTilstand(), (TMoensterTilstand{maGentages, 0, 2}));
}

TEST(Genkender, ALightweightSpaceshipWandersTwoCellsInFourGenerations) {
  TGitter g;
  g.initFelter(40, 12);
  SaetMoenster(g, ".O..O\nO....\nO...O\nOOOO.", 20, 4);
  g.SetGenerationsNo(0);
  const std::vector<TMoensterTilstand> sagt = Koer(g, 20);
  EXPECT_EQ(sagt[4], (TMoensterTilstand{maVandrer, 0, 4, -2, 0}));
}

TEST(Genkender, AGliderBesideABlinkerIsNeitherUntilTheGliderIsGone) {
  TGitter g;
  g.initFelter(30, 20);
  SaetMoenster(g, ".O\n..O\nOOO", 3, 2);
  SaetMoenster(g, "OOO", 4, 16);
  g.SetGenerationsNo(0);
  const std::vector<TMoensterTilstand> sagt = Koer(g, 200);
  // The glider reaches the bottom edge at about generation 50 and ends as a block.
  for (std::size_t n = 0; n < 40; ++n) EXPECT_EQ(sagt[n].art, maUkendt) << n;
  EXPECT_EQ(sagt.back().art, maGentages);
  EXPECT_EQ(sagt.back().periode, 2);
}

TEST(Genkender, FingerprintsThatAllCollideNeverMakeAWrongClaim) {
  // Random soups run through their life with every generation a candidate:
  // only the confirmation stands between them and a wrong claim.
  std::mt19937 tal(3);
  for (int runde = 0; runde < 12; ++runde) {
    SCOPED_TRACE(runde);
    TGitter g;
    g.initFelter(24, 18);
    g.Genkender().SetTvungenKollision(true);
    {
      TGitter::TAendring aendring(g);
      for (int i = 6; i <= 18; ++i)
        for (int j = 5; j <= 13; ++j)
          if (tal() % 3 == 0) g.SaetFelt(i, j, true);
    }
    Koer(g, 300, true);
  }

  // A blinker is still found: its period is the first candidate that holds.
  TGitter g;
  g.initFelter(10, 10);
  g.Genkender().SetTvungenKollision(true);
  SaetMoenster(g, "OOO", 4, 5);
  Koer(g, 4, true);
  EXPECT_EQ(g.MoensterTilstand(), (TMoensterTilstand{maGentages, -1, 2}));
}

TEST(Genkender, UndoAndRedoStartOver) {
  TGitter g;
  Indsaet(g, 2);
  Koer(g, 4);
  ASSERT_EQ(g.MoensterTilstand(), (TMoensterTilstand{maGentages, 0, 2}));
  ASSERT_TRUE(g.Fortryd());
  EXPECT_EQ(g.MoensterTilstand(), TMoensterTilstand{});
  Koer(g, 3);
  EXPECT_EQ(g.MoensterTilstand(), (TMoensterTilstand{maGentages, 3, 2})) << "counted from the generation undone to";
  while (g.Fortryd()) {
  }
  EXPECT_EQ(g.MoensterTilstand(), TMoensterTilstand{maTomt}) << "back before the insert";
  ASSERT_TRUE(g.Gentag());
  EXPECT_EQ(g.MoensterTilstand(), TMoensterTilstand{});
}

TEST(Genkender, AChangeOfLawsStartsOver) {
  TGitter g;
  Indsaet(g, 2);
  Koer(g, 3);
  ASSERT_EQ(g.MoensterTilstand().art, maGentages);
  g.setNaturlove(3, 2, 2);
  EXPECT_EQ(g.MoensterTilstand(), TMoensterTilstand{});
  // Under the new laws entry 2 is something else again; the reference
  // starts from here too.
  Koer(g, 200);
}

}  // namespace
