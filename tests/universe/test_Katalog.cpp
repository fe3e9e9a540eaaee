// The structure catalogue: the table itself, placing each entry in the
// universe control with the size test, and how the entries live on.

#include "tests/motor/GitterHjaelp.h"
#include "motor/Katalog.h"
#include "universe/TGrundElement.h"
#include "tests/TestHjaelp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// The drawing test compares these with single pixels: Pengegroen at the centre of a living cell,
// Sort at the centre of an empty one, Graa on a cell's top edge. qRgb gives full opacity, and the
// comparison includes the alpha part.
const QRgb Sort = qRgb(0, 0, 0);
const QRgb Graa = qRgb(128, 128, 128);
const QRgb Pengegroen = qRgb(192, 220, 192);

const QString IkkeFelterNok = QStringLiteral("Der er ikke felter nok til strukturen.");

// In {1, 8, 5, 7, 3, 9}, entry 1 has 8 cells, in columns 5 to 7 and rows 3 to 9. Numbering starts
// at 1, as in the grid.
struct Omfang {
  int nr, celler, fraKolonne, tilKolonne, fraRaekke, tilRaekke;
};

// The number of cells and the columns and rows they use, entry by entry.
const Omfang Omfange[] = {
    {0, 26, 3, 18, 3, 10},  {1, 8, 5, 7, 3, 9},     {2, 15, 4, 19, 4, 7},   {3, 7, 8, 10, 8, 11},
    {4, 12, 10, 14, 8, 12}, {5, 14, 2, 14, 2, 6},   {6, 10, 2, 11, 2, 8},   {7, 45, 2, 37, 2, 10},
    {8, 22, 9, 13, 8, 17},  {9, 30, 8, 14, 7, 18},  {10, 20, 8, 15, 5, 12}, {11, 10, 5, 14, 7, 7},
    {12, 22, 4, 10, 3, 8},  {13, 35, 3, 40, 6, 20},
};

TEST(Katalog, EveryEntryHasItsCellsOnceInColumnThenRowOrderAndItsSpan) {
  ASSERT_EQ(AntalStrukturer, 14);
  for (const Omfang& o : Omfange) {
    SCOPED_TRACE(o.nr);
    const TStruktur* s = Struktur(o.nr);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(int(s->celler.size()), o.celler);
    // Column decides first and row breaks ties, so (5,7) comes before (6,3). It is a strict order:
    // a cell does not come before itself, and the duplicate check below depends on that.
    const auto foer = [](const TCelle& a, const TCelle& b) {
      return a.kolonne != b.kolonne ? a.kolonne < b.kolonne : a.raekke < b.raekke;
    };
    // Looks for the first neighbouring pair whose first cell is not strictly before the second.
    // Two equal cells such as (5,6), (5,6) are such a pair, so one pass proves both the order and
    // that no cell is repeated.
    EXPECT_TRUE(std::adjacent_find(s->celler.begin(), s->celler.end(),
                                   [&](const TCelle& a, const TCelle& b) { return !foer(a, b); }) == s->celler.end())
        << "sorted, no cell twice";
    // Because foer compares the column first, its smallest and largest cells also have the
    // outermost columns. Their rows need not be outermost, which is why the rows get a comparison
    // of their own.
    const auto [venstre, hojre] = std::minmax_element(s->celler.begin(), s->celler.end(), foer);
    EXPECT_EQ(venstre->kolonne, o.fraKolonne);
    EXPECT_EQ(hojre->kolonne, o.tilKolonne);
    const auto [oeverst, nederst] = std::minmax_element(
        s->celler.begin(), s->celler.end(), [](const TCelle& a, const TCelle& b) { return a.raekke < b.raekke; });
    EXPECT_EQ(oeverst->raekke, o.fraRaekke);
    EXPECT_EQ(nederst->raekke, o.tilRaekke);
  }
  // The nearest numbers on either side of the valid range 0 to 13 give a null pointer.
  EXPECT_EQ(Struktur(-1), nullptr);
  EXPECT_EQ(Struktur(14), nullptr);
}

// The universe control in a window whose client area gives exactly the
// wanted number of 16-pixel cells.
class StrukturTest : public testing::Test {
 protected:
  // For 45 x 31 cells the window becomes 720 x 558 pixels; 62 of the height are not cells. The two
  // checks catch a layout that no longer gives the wanted grid. A further call in the same test
  // replaces the control with a new one.
  void Univers(int kolonner, int raekker) {
    hovedvindue.resize(kolonner * 16, raekker * 16 + 62);
    univers = std::make_unique<TGrundElement>(&hovedvindue);
    ASSERT_EQ(univers->Gitter().AntalVandret(), kolonner);
    ASSERT_EQ(univers->Gitter().AntalLodret(), raekker);
  }

  // Pairs are (column, row), as in Celler(), so the two sets can be compared directly. Each cell
  // must also have the same state in the next generation as now, which shows that no change is
  // left pending. EXPECT is used because ASSERT cannot stand in a function that returns a value.
  std::set<std::pair<int, int>> Levende() const {
    std::set<std::pair<int, int>> levende;
    const TGitter& g = univers->Gitter();
    for (int i = 1; i <= g.AntalVandret(); ++i)
      for (int j = 1; j <= g.AntalLodret(); ++j) {
        EXPECT_EQ(g.NaesteLever(i, j), g.Lever(i, j)) << i << "," << j;
        if (g.Lever(i, j)) levende.insert({i, j});
      }
    return levende;
  }

  // The pointer from Struktur() is used unchecked, so nr must be from 0 to 13.
  static std::set<std::pair<int, int>> Celler(int nr) {
    std::set<std::pair<int, int>> celler;
    for (const TCelle& c : Struktur(nr)->celler) celler.insert({c.kolonne, c.raekke});
    return celler;
  }

  // Members are destroyed in reverse order, so the control goes before the window it was given.
  // Keep the window declared first.
  QWidget hovedvindue;
  std::unique_ptr<TGrundElement> univers;
};

class HverStruktur : public StrukturTest, public testing::WithParamInterface<int> {};

TEST_P(HverStruktur, FitsExactlyItsMinimumSizeAndIsRefusedOneColumnOrOneRowSmaller) {
  const int nr = GetParam();
  const TStruktur& s = *Struktur(nr);
  {
    ModalBokse bokse;
    Univers(s.minVandret, s.minLodret);
    // A leftover for makeStruktur to clear. No entry uses column 1 or row 1, so if this cell
    // survived, the comparison with Celler(nr) would fail.
    univers->saetFelt(1, 1, true);
    univers->makeStruktur(nr);
    EXPECT_EQ(Levende(), Celler(nr)) << "the entry whole, nothing drawn before";
    EXPECT_EQ(univers->getGenerationsNo(), QStringLiteral("0"));
    EXPECT_TRUE(bokse.Tekster().isEmpty());
  }
  // Each pass is short in one direction only, so a size test that looked at columns alone or rows
  // alone would be caught.
  for (const auto& [kolonner, raekker] : {std::pair{s.minVandret - 1, s.minLodret}, {s.minVandret, s.minLodret - 1}}) {
    SCOPED_TRACE(testing::Message() << kolonner << " x " << raekker);
    ModalBokse bokse;
    Univers(kolonner, raekker);
    univers->saetFelt(1, 1, true);
    univers->makeStruktur(nr);
    EXPECT_EQ(bokse.Tekster(), QStringList{IkkeFelterNok});
    // value(0) gives a default value if no box was shown, so the check then fails without reading
    // outside the list.
    EXPECT_EQ(bokse.Ikoner().value(0), QMessageBox::Information);
    EXPECT_TRUE(Levende().empty());
    // A refusal for lack of room leaves the counter at -1, while a successful insert above leaves
    // it at 0.
    EXPECT_EQ(univers->getGenerationsNo(), QStringLiteral("-1"));
  }
}

// Range leaves out its end, so this runs entries 0 to 13.
INSTANTIATE_TEST_SUITE_P(Katalog, HverStruktur, testing::Range(0, AntalStrukturer));

TEST_F(StrukturTest, IsDrawnAtOnceAndTheSameOnEveryInsert) {
  Univers(45, 31);
  univers->makeStruktur(7);
  const QImage foerste = univers->Billede().copy();
  const auto celler = Celler(7);
  for (int i = 1; i <= 45; ++i)
    for (int j = 1; j <= 31; ++j) {
      // Cell (2,7) has its centre at pixel (24,104) and its top edge at y = 96.
      const QPoint midt((i - 1) * 16 + 8, (j - 1) * 16 + 8);
      ASSERT_EQ(foerste.pixel(midt), celler.count({i, j}) ? Pengegroen : Sort) << i << "," << j;
      ASSERT_EQ(foerste.pixel(midt.x(), (j - 1) * 16), Graa) << "outline of " << i << "," << j;
    }

  // Dirties the universe before the second insert. Entry 7 ends at row 10, so anything left around
  // (20,20) would show up in the image comparison.
  univers->saetFelt(20, 20, true);
  univers->generationGo();
  univers->makeStruktur(7);
  EXPECT_EQ(univers->Billede(), foerste);
  EXPECT_EQ(univers->getGenerationsNo(), QStringLiteral("0"));
}

TEST_F(StrukturTest, ANumberOutsideTheCatalogueLeavesAnEmptyUniverseAtZero) {
  ModalBokse bokse;
  Univers(45, 31);
  // Unlike an entry that does not fit, an unknown number shows no box and sets the counter to 0.
  // The cell set in each pass makes the emptying visible.
  for (int nr : {-1, 14, 1000}) {
    univers->saetFelt(3, 3, true);
    univers->makeStruktur(nr);
    EXPECT_TRUE(Levende().empty()) << nr;
    EXPECT_EQ(univers->getGenerationsNo(), QStringLiteral("0")) << nr;
  }
  EXPECT_TRUE(bokse.Tekster().isEmpty());
}

// How an entry lives on under the default laws, in its minimum universe and
// in the 45 x 31 universe of the main window.
enum TForloeb { fUaendret, fTom, fTilbage };

// {1, fTom, 4} means that entry 1 still has living cells after 3 steps and none after 4. {12,
// fTilbage, 14} means that it first looks as it began after 14. fUaendret does not read skridt.
struct Levetid {
  int nr;
  TForloeb forloeb;
  int skridt;  // empty after this many steps but not before, or first back after it
};

void PrintTo(const Levetid& l, std::ostream* os) { *os << "entry " << l.nr; }

class Levetider : public testing::TestWithParam<std::tuple<Levetid, bool>> {};

TEST_P(Levetider, UnderTheDefaultLaws) {
  const auto [levetid, minimum] = GetParam();
  const TStruktur& s = *Struktur(levetid.nr);
  TGitter gitter;
  gitter.initFelter(minimum ? s.minVandret : 45, minimum ? s.minLodret : 31);
  PlacerCeller(gitter, s.celler);
  gitter.opdaterFelter();
  const QString start = Moenster(gitter);

  // Makes the computed generation current only when something changes, and returns whether it did.
  // That is why an unchanging pattern still has generation number 0 after five calls.
  const auto skridt = [&gitter] {
    const bool aendret = gitter.beregnNaesteGeneration() > 0;
    if (aendret) gitter.opdaterFelter();
    return aendret;
  };
  const auto tom = [&gitter] { return !Moenster(gitter).contains(QLatin1Char('O')); };

  switch (levetid.forloeb) {
    case fUaendret:
      for (int n = 0; n < 5; ++n) ASSERT_FALSE(skridt());
      EXPECT_EQ(Moenster(gitter), start);
      EXPECT_EQ(gitter.GenerationsNo(), 0);
      break;
    case fTom:
      for (int n = 1; n < levetid.skridt; ++n) skridt();
      EXPECT_FALSE(tom()) << "after " << levetid.skridt - 1 << " steps";
      skridt();
      EXPECT_TRUE(tom()) << "after " << levetid.skridt << " steps";
      break;
    case fTilbage:
      // Goes through the cycle twice. Comparing after each step in between proves that skridt is
      // the shortest period and not a multiple of it: with 14, a return after 7 would fail.
      for (int gang = 0; gang < 2; ++gang) {
        for (int n = 1; n < levetid.skridt; ++n) {
          skridt();
          ASSERT_NE(Moenster(gitter), start) << "already back after " << n << " steps";
        }
        skridt();
        EXPECT_EQ(Moenster(gitter), start);
      }
      break;
  }
}

// Bool() pairs each of the six entries with the minimum universe and the 45 x 31 one, which gives
// 12 tests.
INSTANTIATE_TEST_SUITE_P(Katalog, Levetider,
                         testing::Combine(testing::Values(Levetid{0, fUaendret, 0}, Levetid{1, fTom, 4},
                                                          Levetid{2, fTilbage, 2}, Levetid{6, fTom, 10},
                                                          Levetid{9, fTom, 5}, Levetid{12, fTilbage, 14}),
                                          testing::Bool()));

}  // namespace
