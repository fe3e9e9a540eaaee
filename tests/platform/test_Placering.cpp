// Window and drop-down placement on the screen: windows keep their own
// places where they fit, and move inside the available area and clear of
// the topmost panel, or where the least of them is covered; they shrink to
// the area as far as their minimum allows; drop-downs open upwards when
// there is no room below.

#include "platform/Placering.h"
#include "tests/Udskrift.h"

#include <QRegion>
#include <gtest/gtest.h>

namespace {

// A 1366 x 768 screen with a task bar of 30 pixels along the bottom, the
// insert dialog's frame at 8, 8, and the laws dialog's frame wanting 8, 627.
const QRect Plads1366(0, 0, 1366, 738);
const QRect Indsaet(8, 8, 376, 607);
const QSize Love(376, 314);

struct VinduesTilfaelde {
  const char* navn;
  QRect ramme;
  QRect plads;
  QList<QRect> optaget;
  QPoint forventet;
};

void PrintTo(const VinduesTilfaelde& t, std::ostream* os) { *os << t.navn; }

class VinduesPladsTest : public testing::TestWithParam<VinduesTilfaelde> {};

TEST_P(VinduesPladsTest, KeepsMovesInsideOrGoesBesideThePanel) {
  const VinduesTilfaelde& t = GetParam();
  const QPoint p = VinduesPlads(t.ramme, t.plads, t.optaget);
  EXPECT_EQ(p, t.forventet);
  const QRect ny(p, t.ramme.size());
  if (t.ramme.width() <= t.plads.width() && t.ramme.height() <= t.plads.height()) {
    EXPECT_TRUE(t.plads.contains(ny)) << "fully inside the available area";
  }
}

const VinduesTilfaelde VinduesTilfaelde_[] = {
    {"FitsAndIsClear", QRect(QPoint(8, 627), Love), QRect(0, 0, 1920, 1050), {Indsaet}, QPoint(8, 627)},
    {"NoPanelFitsAfterAMoveUp", QRect(QPoint(8, 627), Love), Plads1366, {}, QPoint(8, 424)},
    {"MovedUpItWouldBeBuriedSoItGoesBesideThePanel", QRect(QPoint(8, 627), Love), Plads1366, {Indsaet},
     QPoint(384, 424)},
    {"On1280x720TooBesideThePanel", QRect(QPoint(8, 627), Love), QRect(0, 0, 1280, 720), {Indsaet},
     QPoint(384, 406)},
    {"FitsButBuriedUnderAMovedPanelGoesBelowIt", QRect(QPoint(8, 300), Love), QRect(0, 0, 1920, 1050),
     {QRect(8, 200, 376, 300)}, QPoint(8, 500)},
    {"APanelAtTheRightEdgeSendsItToTheLeft", QRect(QPoint(980, 300), Love), Plads1366,
     {QRect(990, 8, 376, 607)}, QPoint(614, 300)},
    {"OffTheLeftAndTopEdges", QRect(QPoint(-50, -20), Love), Plads1366, {}, QPoint(0, 0)},
    {"AnAreaNotAtTheOrigin", QRect(QPoint(8, 8), Love), QRect(1366, 24, 1920, 1056), {}, QPoint(1366, 24)},
    {"NowhereClearOnlyInside", QRect(QPoint(8, 627), Love), QRect(0, 0, 500, 400), {QRect(0, 0, 500, 400)},
     QPoint(8, 86)},
    // 1280 x 720: the information window centred over the main window, the
    // second one already there, the insert dialog at the left.
    {"NoRoomBesideTheTopmostOnesTheLeastOfItIsCovered", QRect(574, 152, 378, 358), QRect(0, 0, 1280, 720),
     {QRect(8, 8, 376, 603), QRect(574, 159, 378, 343)}, QPoint(902, 362)},
    {"LargerThanTheAreaKeepsItsCornerInside", QRect(QPoint(100, 100), QSize(900, 900)), QRect(0, 0, 800, 600), {},
     QPoint(0, 0)},
};

INSTANTIATE_TEST_SUITE_P(Tilfaelde, VinduesPladsTest, testing::ValuesIn(VinduesTilfaelde_),
                         [](const testing::TestParamInfo<VinduesTilfaelde>& i) { return std::string(i.param.navn); });

qint64 Daekket(const QRect& r, const QList<QRect>& optaget) {
  QRegion daekke;
  for (const QRect& o : optaget) daekke += o;
  qint64 sum = 0;
  for (const QRect& del : daekke.intersected(r)) sum += qint64(del.width()) * del.height();
  return sum;
}

// Every place inside small areas tried one by one: none has less covered
// than the one chosen, wherever the panels lie.
TEST(VinduesPladsTest, WhereNothingIsClearNoPlaceHasLessCovered) {
  const QRect plads(10, 20, 60, 45);
  const QSize stoerrelse(30, 25);
  const QList<QList<QRect>> lag{
      {QRect(10, 20, 35, 30), QRect(40, 40, 30, 25)},
      {QRect(25, 20, 20, 45), QRect(10, 35, 60, 12)},
      {QRect(5, 15, 50, 40), QRect(50, 30, 25, 10), QRect(30, 55, 10, 15)},
  };
  for (const QList<QRect>& optaget : lag) {
    for (const QPoint vil : {QPoint(10, 20), QPoint(35, 30), QPoint(60, 50)}) {
      const QPoint p = VinduesPlads(QRect(vil, stoerrelse), plads, optaget);
      ASSERT_TRUE(plads.contains(QRect(p, stoerrelse)));
      const qint64 valgt = Daekket(QRect(p, stoerrelse), optaget);
      for (int x = plads.left(); x + stoerrelse.width() <= plads.right() + 1; ++x)
        for (int y = plads.top(); y + stoerrelse.height() <= plads.bottom() + 1; ++y)
          ASSERT_LE(valgt, Daekket(QRect(QPoint(x, y), stoerrelse), optaget))
              << "at " << x << "," << y << " less is covered than at " << p.x() << "," << p.y();
    }
  }
}

struct RammeTilfaelde {
  const char* navn;
  QRect ramme;
  QSize mindst;
  QRect plads;
  QRect forventet;
};

void PrintTo(const RammeTilfaelde& t, std::ostream* os) { *os << t.navn; }

class VinduesRammeTest : public testing::TestWithParam<RammeTilfaelde> {};

TEST_P(VinduesRammeTest, NoLargerThanTheAreaWhereTheMinimumAllows) {
  const RammeTilfaelde& t = GetParam();
  EXPECT_EQ(VinduesRamme(t.ramme, t.mindst, t.plads), t.forventet);
}

// The main window's frame (1, 1, 20, 5 around 724 x 561, at least 724 x
// 361), and the insert dialog's, which can shrink to anything.
const RammeTilfaelde RammeTilfaelde_[] = {
    {"FitsAndKeepsItsSize", QRect(399, 20, 726, 586), QSize(726, 386), QRect(0, 0, 1366, 738), QRect(399, 20, 726, 586)},
    {"On1024x600WithATaskBarAsTallAsTheWorkArea", QRect(399, 20, 726, 586), QSize(726, 386), QRect(0, 0, 1024, 570),
     QRect(298, 0, 726, 570)},
    {"NeverBelowItsMinimumItsTopInside", QRect(399, 20, 726, 586), QSize(726, 386), QRect(0, 0, 800, 300),
     QRect(74, 0, 726, 386)},
    {"AFixedDialogAtTwiceTheScaleGoesToTheTopOfTheArea", QRect(8, 8, 376, 603), QSize(), QRect(0, 0, 683, 369),
     QRect(8, 0, 376, 369)},
    {"TooWideAndTooTallFillsTheArea", QRect(100, 100, 900, 700), QSize(), QRect(24, 0, 800, 600),
     QRect(24, 0, 800, 600)},
};

INSTANTIATE_TEST_SUITE_P(Tilfaelde, VinduesRammeTest, testing::ValuesIn(RammeTilfaelde_),
                         [](const testing::TestParamInfo<RammeTilfaelde>& i) { return std::string(i.param.navn); });

struct RulleTilfaelde {
  const char* navn;
  QRect boks;
  QPoint forventet;
};

void PrintTo(const RulleTilfaelde& t, std::ostream* os) { *os << t.navn; }

class RullePladsTest : public testing::TestWithParam<RulleTilfaelde> {};

// A palette of 128 x 150 on a screen of 1366 x 738.
TEST_P(RullePladsTest, OpensBelowAboveOrWhereThereIsMoreRoomAndStaysOnTheScreen) {
  const RulleTilfaelde& t = GetParam();
  EXPECT_EQ(RullePlads(t.boks, QSize(128, 150), Plads1366), t.forventet);
}

const RulleTilfaelde RulleTilfaelde_[] = {
    {"BelowWhereItFits", QRect(24, 535, 128, 33), QPoint(24, 568)},
    {"JustFitsBelow", QRect(24, 555, 128, 33), QPoint(24, 588)},
    {"AboveWhenNoRoomBelow", QRect(24, 600, 128, 33), QPoint(24, 450)},
    {"AtTheRightEdgeMovedLeft", QRect(1300, 100, 60, 33), QPoint(1238, 133)},
    {"AtTheLeftEdgeMovedRight", QRect(-40, 100, 128, 33), QPoint(0, 133)},
};

INSTANTIATE_TEST_SUITE_P(Tilfaelde, RullePladsTest, testing::ValuesIn(RulleTilfaelde_),
                         [](const testing::TestParamInfo<RulleTilfaelde>& i) { return std::string(i.param.navn); });

TEST(RullePladsTest, WithRoomOnNeitherSideTheLargerSideWinsAndTheScreenHoldsIt) {
  const QRect lav(0, 0, 800, 200);
  EXPECT_EQ(RullePlads(QRect(10, 40, 100, 20), QSize(100, 150), lav), QPoint(10, 50)) << "more room below";
  EXPECT_EQ(RullePlads(QRect(10, 140, 100, 20), QSize(100, 150), lav), QPoint(10, 0)) << "more room above";
}

}  // namespace
