// The changed area of an image: tiles marked, handed over as a few banded
// rectangles that cover every marked pixel.

#include "platform/TAendretOmraade.h"
#include "platform/x11/X11Flade.h"

#include <gtest/gtest.h>

#include <QRegion>
#include <ostream>
#include <random>
#include <utility>
#include <vector>

namespace {

// Tiles of 16: a gap of up to GabAreal / 256 = 4 tiles is joined.
constexpr int Gab = TAendretOmraade::GabAreal / (16 * 16);

// One case: the image's size, the marks in the order they are made, and the exact list that Tag
// must return. The lists are compared as vectors, so the order of the rectangles counts too.
struct Tilfaelde {
  const char* navn;
  QSize billede;
  std::vector<QRect> maerket;
  std::vector<QRect> rektangler;
};

// googletest finds this by the type's namespace, so a failing case is printed by its name and not
// as raw bytes.
void PrintTo(const Tilfaelde& t, std::ostream* os) { *os << t.navn; }

class Omraade : public testing::TestWithParam<Tilfaelde> {};

TEST_P(Omraade, HandsOverTheMarkedTilesAsBandedRectangles) {
  const Tilfaelde& t = GetParam();
  TAendretOmraade omraade;
  // The size has to come first: marks are cut to the image, and a new size forgets what was
  // marked.
  omraade.SetStoerrelse(t.billede);
  for (const QRect& r : t.maerket) omraade.Marker(r);
  EXPECT_EQ(omraade.Tag(), t.rektangler);
  // Tag hands over and clears in one go, so a second call finds nothing.
  EXPECT_TRUE(omraade.Tom());
  EXPECT_TRUE(omraade.Tag().empty()) << "taken once";
}

// 40 tiles across and 4 rows of tiles down at the usual tile side of 16.
const QSize Bred(640, 64);

// Shown straight from shared memory, a rectangle costs no more than its
// pixels: the caller asks for no gap to be joined.
TEST(OmraadeUdenHuller, WithoutJoiningEveryRunOfMarkedTilesIsItsOwnRectangle) {
  TAendretOmraade omraade;
  omraade.SetStoerrelse(Bred);
  omraade.Marker(QRect(0, 0, 1, 1));
  omraade.Marker(QRect(32, 0, 20, 1));
  // The marks touch tile 0 and, with pixels 32 to 51, tiles 2 and 3. Tile 1 between them is clear,
  // a gap the usual joining would close, so two rectangles show that the first argument turned
  // joining off.
  EXPECT_EQ(omraade.Tag(0, 16000), (std::vector<QRect>{QRect(0, 0, 16, 1), QRect(32, 0, 32, 1)}));
}

INSTANTIATE_TEST_SUITE_P(
    Fliser, Omraade,
    testing::ValuesIn(std::vector<Tilfaelde>{
        {"EnPixelGiverSinFliseOgSinLinje", Bred, {QRect(17, 18, 1, 1)}, {QRect(16, 18, 16, 1)}},
        {"EtOmraadeOverFireFliser", Bred, {QRect(10, 10, 20, 10)}, {QRect(0, 10, 32, 10)}},
        {"EnRaekkeFraFoersteTilSidsteMaerkedeLinje",
         Bred,
         {QRect(17, 20, 1, 1), QRect(40, 17, 1, 1), QRect(200, 25, 2, 2)},
         {QRect(16, 17, 32, 10), QRect(192, 17, 16, 10)}},
        {"CellersIndreIToRaekkerRoererIkkeHinanden",
         Bred,
         {QRect(49, 1, 14, 14), QRect(49, 17, 14, 14)},
         {QRect(48, 1, 16, 14), QRect(48, 17, 16, 14)}},
        {"IntetUdenforBilledet", Bred, {QRect(-20, -20, 10, 10), QRect(700, 0, 5, 5)}, {}},
        {"KantflisenKlippesTilBilledet", QSize(650, 40), {QRect(645, 35, 9, 9)}, {QRect(640, 35, 10, 5)}},
        {"EtLilleHulLukkes",
         Bred,
         {QRect(0, 0, 1, 1), QRect((Gab + 1) * 16, 0, 1, 1)},
         {QRect(0, 0, (Gab + 2) * 16, 1)}},
        {"EtStortHulDeler",
         Bred,
         {QRect(0, 0, 1, 1), QRect((Gab + 2) * 16, 0, 1, 1)},
         {QRect(0, 0, 16, 1), QRect((Gab + 2) * 16, 0, 16, 1)}},
        {"RaekkerMedSammeLoebDelerBaand", Bred, {QRect(48, 0, 16, 48)}, {QRect(48, 0, 16, 48)}},
        {"EnTomRaekkeSkillerBaand",
         Bred,
         {QRect(48, 0, 1, 1), QRect(48, 32, 1, 1)},
         {QRect(48, 0, 16, 1), QRect(48, 32, 16, 1)}},
        {"ForskelligeLoebHverSitBaand",
         Bred,
         {QRect(48, 0, 1, 1), QRect(400, 16, 1, 1), QRect(48, 16, 1, 1)},
         {QRect(48, 0, 16, 1), QRect(48, 16, 16, 1), QRect(400, 16, 16, 1)}},
    }),
    [](const testing::TestParamInfo<Tilfaelde>& p) { return std::string(p.param.navn); });

// Qt's banded form: bands from the top, left to right within a band, one
// height per band, rectangles of a band neither overlapping nor touching.
bool Baandet(const std::vector<QRect>& rektangler) {
  // Comparing neighbours is enough: all rectangles of a band share top and height, so the last of
  // them speaks for the band when the next one begins.
  for (std::size_t n = 1; n < rektangler.size(); ++n) {
    const QRect& a = rektangler[n - 1];
    const QRect& b = rektangler[n];
    // QRect's right is its last pixel, so 0 to 15 followed by 16 fails here as touching, since 16
    // >= 16.
    if (a.top() == b.top()) {
      if (a.height() != b.height() || a.right() + 1 >= b.left()) return false;
    } else if (b.top() <= a.bottom()) {
      return false;
    }
  }
  return true;
}

TEST(AendretOmraade, ScatteredMarksStayCoveredBandedAndFewerThanTheLimit) {
  // A side of 24 does not divide 2096, so the lowest row of tiles is cut by the image's edge.
  for (const auto& [flise, stoerrelse] : {std::pair{1, QSize(640, 480)}, std::pair{16, QSize(3840, 2096)},
                                          std::pair{24, QSize(3840, 2096)}}) {
    TAendretOmraade omraade;
    omraade.SetStoerrelse(stoerrelse);
    omraade.SetFlise(flise);
    // A fixed seed, so that a failing run can be repeated.
    std::mt19937 tilfaeldig(7);
    std::vector<QRect> maerket;
    for (int n = 0; n < 6000; ++n) {
      // A mark starts inside the image but may reach up to 29 pixels past its right or bottom
      // edge; the coverage check below therefore cuts it to the image first.
      const QRect r(int(tilfaeldig() % unsigned(stoerrelse.width())), int(tilfaeldig() % unsigned(stoerrelse.height())),
                    1 + int(tilfaeldig() % 30), 1 + int(tilfaeldig() % 30));
      maerket.push_back(r);
      omraade.Marker(r);
    }
    const std::vector<QRect> rektangler = omraade.Tag();
    ASSERT_LE(int(rektangler.size()), TAendretOmraade::MaksRektangler) << "tiles of " << flise;
    EXPECT_TRUE(Baandet(rektangler)) << "tiles of " << flise;
    // The two checks differ: Baandet refuses rectangles that touch within a band, while ErBaandet
    // lets them pass.
    EXPECT_TRUE(ErBaandet(rektangler)) << "the X server's order too, tiles of " << flise;
    QRegion daekket;
    // setRects takes the list as it stands and relies on its banded order, so that order is
    // checked first.
    daekket.setRects(rektangler.data(), int(rektangler.size()));
    for (const QRect& r : maerket)
      ASSERT_TRUE((QRegion(r & QRect(QPoint(0, 0), stoerrelse)) - daekket).isEmpty()) << "tiles of " << flise;
  }
}

// The X server refuses a clip list that breaks the order it was promised:
// only lists that keep it are sent as banded.
TEST(AendretOmraade, TheXServersBandedOrderIsRecognised) {
  const struct {
    const char* navn;
    std::vector<QRect> rektangler;
    bool baandet;
  } tilfaelde[] = {
      {"none", {}, true},
      {"two bands, touching in a band", {QRect(0, 0, 4, 2), QRect(4, 0, 3, 2), QRect(1, 2, 5, 1)}, true},
      {"a band out of order", {QRect(0, 4, 4, 2), QRect(0, 0, 4, 2)}, false},
      {"bands overlapping", {QRect(0, 0, 4, 3), QRect(8, 2, 4, 3)}, false},
      {"two heights in a band", {QRect(0, 0, 4, 2), QRect(8, 0, 4, 3)}, false},
      {"from the right", {QRect(8, 0, 4, 2), QRect(0, 0, 4, 2)}, false},
      {"overlapping in a band", {QRect(0, 0, 4, 2), QRect(3, 0, 4, 2)}, false},
  };
  for (const auto& t : tilfaelde) EXPECT_EQ(ErBaandet(t.rektangler), t.baandet) << t.navn;
}

TEST(AendretOmraade, TooManyRunsAreJoinedUntilTheyAreFewerThanTheLimit) {
  // Every sixth tile, shifted by one from row to row: runs that no usual gap
  // joins, 40 to a row, no two rows alike.
  TAendretOmraade omraade;
  // 240 tiles across and 131 rows of tiles.
  omraade.SetStoerrelse(QSize(3840, 2096));
  std::vector<QRect> maerket;
  // Each mark covers pixels 3 and 4 of its tile both ways, so it never reaches a neighbouring
  // tile. Five clear tiles lie between two marks, one more than the usual gap joins.
  for (int raekke = 0; raekke < 131; ++raekke)
    for (int kolonne = raekke % 6; kolonne < 240; kolonne += 6) maerket.emplace_back(kolonne * 16 + 3, raekke * 16 + 3, 2, 2);
  for (const QRect& r : maerket) omraade.Marker(r);
  // 131 rows of 40 marks make 5240 runs. Were the limit not below that, the test would prove
  // nothing about joining.
  ASSERT_GT(int(maerket.size()), TAendretOmraade::MaksRektangler);
  const std::vector<QRect> rektangler = omraade.Tag();
  EXPECT_LE(int(rektangler.size()), TAendretOmraade::MaksRektangler);
  EXPECT_TRUE(Baandet(rektangler));
  QRegion daekket;
  daekket.setRects(rektangler.data(), int(rektangler.size()));
  for (const QRect& r : maerket) ASSERT_TRUE((QRegion(r) - daekket).isEmpty());
}

TEST(AendretOmraade, ANewTileSideKeepsWhatWasMarkedAndANewSizeForgetsIt) {
  TAendretOmraade omraade;
  omraade.SetStoerrelse(QSize(100, 50));
  omraade.Marker(QRect(1, 1, 1, 1));
  // The old tiles do not fit the new grid, so a mark still waiting becomes the whole image rather
  // than being lost.
  omraade.SetFlise(20);
  EXPECT_EQ(omraade.Tag(), std::vector<QRect>{QRect(0, 0, 100, 50)});
  // Tag has just emptied the area, so this change of side has nothing to keep and must not mark
  // the image.
  omraade.SetFlise(16);
  EXPECT_TRUE(omraade.Tom()) << "nothing was marked";
  omraade.Marker(QRect(1, 1, 1, 1));
  omraade.SetStoerrelse(QSize(100, 60));
  EXPECT_TRUE(omraade.Tom());
}

}  // namespace
