// The scroll bar: its layout number for number, its pixels, presets, buttons,
// dragging and the auto-repeat timer on Qt's event loop.

#include "kit/TRulBar.h"
#include "platform/TTimer.h"
#include "tests/TestHjaelp.h"

#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <ostream>
#include <vector>

namespace {

// Supplies a white picture, a canvas on it and a bar whose events are recorded: step numbers in
// their order, and a count of the changes. A test can thereby tell a step reported to the owner
// from a setting that merely changed.
class RulBarTest : public testing::Test {
 protected:
  RulBarTest() : billede(200, 100, QImage::Format_RGB32), can(&billede) {
    billede.fill(Qt::white);
    bar.OnInterval = [this](int Nr) { intervaller.push_back(Nr); };
    bar.OnChange = [this] { ++aendringer; };
  }

  // The example bar: vertical along the right edge of (0, 0, 200, 100).
  void Eksempel(int rulAntal = 4, int position = 2) {
    // The position goes in first because the layout reads it to place the knob; set afterwards, it
    // would not show until the next paint.
    bar.SetPosition(position);
    bar.BeregnDim(can, Rect(0, 0, 200, 100), rulAntal);
  }
  const TRulGeometri& G() const { return bar.Geometri(); }

  // Members are built in the order they are declared. The canvas takes the picture's address in
  // its constructor, so the picture has to stay above it.
  QImage billede;
  TCanvas can;
  TRulBar bar;
  std::vector<int> intervaller;
  int aendringer = 0;
};

// The track between the buttons runs from 16 to 84, 68 pixels. Less the knob of 16 that leaves a
// travel of 52, or 13 pixels for each of the 4 steps. Step 2 therefore puts the knob at 16 + 2 ×
// 13 = 42, and the last step at 16 + 52 = 68.
TEST_F(RulBarTest, LaysOutAVerticalBarAlongTheRightEdge) {
  Eksempel();
  EXPECT_EQ(G().CRekt, Rect(184, 0, 199, 99));
  EXPECT_EQ(G().OpR, Rect(184, 0, 199, 15));
  EXPECT_EQ(G().NedR, Rect(184, 84, 199, 99));
  EXPECT_EQ(G().Rekt, Rect(184, 16, 200, 84));
  EXPECT_EQ(G().Min, 16);
  EXPECT_EQ(G().Interval, 13.0);
  EXPECT_EQ(G().Hojde, 16);
  EXPECT_EQ(G().Max, 68);
  EXPECT_EQ(G().Pos, 42);
  EXPECT_EQ(G().OldPos, 42);
  EXPECT_EQ(G().RulR, Rect(184, 42, 199, 58));
  EXPECT_EQ(G().AntalPos, 4);
  EXPECT_EQ(G().FPos, 2);
}

// Four steps of at most 5 pixels use 20 of the 52 pixels of travel. The other 32 go to the knob,
// 16 + 32 = 48, so it still reaches the end of the track: Max is 16 + 20 = 36, and step 2 lies at
// 16 + 10 = 26.
TEST_F(RulBarTest, AStepLimitGrowsTheKnobByTheTravelItDoesNotUse) {
  bar.SetMaxInterval(5);
  Eksempel();
  EXPECT_EQ(G().Interval, 5.0);
  EXPECT_EQ(G().Hojde, 48);
  EXPECT_EQ(G().Max, 36);
  EXPECT_EQ(G().Pos, 26);
  bar.SetMaxInterval(13);  // 13 x 4 is not below the travel of 52: no limit
  Eksempel();
  EXPECT_EQ(G().Interval, 13.0);
}

// The track is 68 long, so the knob gets 67. A negative number of steps counts as none, and the
// position of 3 asked for falls back to 0.
TEST_F(RulBarTest, WithoutStepsTheKnobFillsTheTrackLessOnePixel) {
  for (int rulAntal : {0, -3}) {
    Eksempel(rulAntal, 3);
    EXPECT_EQ(G().Hojde, 67);
    EXPECT_EQ(G().RulR, Rect(184, 16, 199, 83));
    EXPECT_EQ(G().Max, G().Min);
    EXPECT_EQ(bar.Position(), 0);
    EXPECT_EQ(G().AntalPos, 0);
  }
}

TEST_F(RulBarTest, LaysOutAlongTheBottomEdgeWhenHorizontal) {
  bar.SetOrientering(orVandret);
  bar.SetPosition(2);
  bar.BeregnDim(can, Rect(0, 0, 100, 50), 4);
  EXPECT_EQ(G().CRekt, Rect(0, 33, 99, 49));
  EXPECT_EQ(G().OpR, Rect(0, 33, 16, 49));
  EXPECT_EQ(G().NedR, Rect(83, 33, 99, 49));
  // The track runs from 17 to 83 here, 66 pixels and not the picture's 100 less two times 16. Less
  // the knob that is 50, so a step is 12.5 and step 2 gives 17 + 25 = 42.
  EXPECT_EQ(G().Rekt, Rect(17, 33, 83, 50));
  EXPECT_EQ(G().Interval, 12.5);
  EXPECT_EQ(G().Hojde, 16);
  EXPECT_EQ(G().Max, 67);
  EXPECT_EQ(G().RulR, Rect(42, 33, 58, 49));
}

TEST_F(RulBarTest, KnobEdgesComeFromExtendedPrecisionProducts) {
  // Travel 152 over 10 steps: 10 x (152 / 10) is 152 in double precision but
  // just below it in extended precision, which makes the knob a pixel longer.
  volatile double interval = 152.0 / 10;
  // Both checks confirm the premise first. Where long double is no wider than double the second
  // one fails, which points to the platform's arithmetic and not to the layout. The volatile value
  // keeps the product from being folded away at compile time.
  ASSERT_EQ(10 * interval, 152.0);
  ASSERT_LT(10.0L * interval, 152.0L);
  bar.BeregnDim(can, Rect(0, 0, 200, 200), 10);
  EXPECT_EQ(G().Interval, interval);
  // The track is 168 pixels long. The product just below 152 is cut to 151, so the knob gets 168 −
  // 151 = 17 and Max becomes 16 + 151 = 167.
  EXPECT_EQ(G().Hojde, 17);
  EXPECT_EQ(G().Max, 167);
}

// A range of 8 units at 2 units per step gives 4 steps, and position 4 is step 2. A value that
// does not divide the range evenly is replaced by 1, both when it is set and when a later layout
// brings a new range.
TEST_F(RulBarTest, UnitsPerStepMustDivideTheRange) {
  bar.SetFrekvens(2);
  Eksempel(8, 4);
  EXPECT_EQ(bar.Frekvens(), 2);
  EXPECT_EQ(G().AntalPos, 4);
  EXPECT_EQ(G().FPos, 2);
  bar.SetFrekvens(4);
  EXPECT_EQ(bar.Frekvens(), 4);
  bar.SetFrekvens(3);
  EXPECT_EQ(bar.Frekvens(), 1) << "3 does not divide the 4 steps";
  bar.SetFrekvens(2);
  Eksempel(7, 4);
  EXPECT_EQ(bar.Frekvens(), 1);
  EXPECT_EQ(G().AntalPos, 7);
  // The 2 given up for the range of 7 is not remembered: back at 8 units the bar has 8 steps, not
  // 4.
  Eksempel(8, 4);
  EXPECT_EQ(G().AntalPos, 8);
  bar.SetFrekvens(3);
  EXPECT_EQ(bar.Frekvens(), 1) << "3 does not divide 8";
  // Zero must be caught before any division. A negative number needs a test of its own, since −2
  // divides 8 without remainder.
  for (int ingen : {0, -2, INT_MIN}) {
    bar.SetFrekvens(ingen);
    EXPECT_EQ(bar.Frekvens(), 1) << "never a step of no units";
  }
}

// The samples follow from the example layout, where the knob covers y from 42 to 58 and the
// buttons 0 to 15 and 84 to 99. A raised part shows the highlight colour along its top and left
// and the shadow colour at its bottom right.
TEST_F(RulBarTest, PaintsFrameButtonsTrackAndKnob) {
  Eksempel();
  bar.Paint();
  const QRgb lys = ColorToRGB(clBtnHighlight), skygge = ColorToRGB(clBtnShadow), flade = ColorToRGB(clBtnFace);
  const QRgb graa = ColorToRGB(clGray), baand = qRgb(224, 224, 224);
  EXPECT_EQ(billede.pixel(184, 42), lys) << "knob, raised";
  EXPECT_EQ(billede.pixel(199, 58), skygge);
  EXPECT_EQ(billede.pixel(190, 50), flade);
  EXPECT_EQ(billede.pixel(190, 30), baand) << "track above the knob";
  EXPECT_EQ(billede.pixel(199, 70), baand) << "the track fills up to Ri";
  EXPECT_EQ(billede.pixel(190, 84), lys) << "lower button's top row";
  EXPECT_EQ(billede.pixel(184, 0), lys) << "upper button";
  EXPECT_EQ(billede.pixel(191, 8), graa) << "upper arrow";
  EXPECT_EQ(billede.pixel(191, 91), graa) << "lower arrow";
  EXPECT_EQ(billede.pixel(183, 50), qRgb(255, 255, 255)) << "nothing left of the bar";
}

// SetPosition only stores the number, so the knob's rectangle follows at Paint: 16 + 4 × 13 = 68.
// MakePosition stores, moves and draws in one call, which puts step 1 at 16 + 13 = 29. Neither
// reports a step, so an owner that sets the position is not called back for it.
TEST_F(RulBarTest, AssignedPositionShowsAtTheNextPaintAndMakePositionMovesAtOnce) {
  Eksempel();
  bar.Paint();
  bar.SetPosition(4);
  EXPECT_EQ(G().Pos, 42) << "the knob stays until painted";
  bar.Paint();
  EXPECT_EQ(G().Pos, 68);
  bar.MakePosition(1);
  EXPECT_EQ(bar.Position(), 1);
  EXPECT_EQ(G().Pos, 29);
  EXPECT_EQ(G().RulR, Rect(184, 29, 199, 45));
  EXPECT_EQ(billede.pixel(184, 29), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(billede.pixel(190, 60), qRgb(224, 224, 224)) << "the old knob is gone";
  bar.MakePosition(9);
  EXPECT_EQ(G().Pos, G().Max) << "clamped to the track";
  EXPECT_TRUE(intervaller.empty()) << "no OnInterval for moves the program makes";
}

// The step is taken at the press and the release adds none, so the two clicks give just 3 and then
// 2. Step 3 lies at 16 + 3 × 13 = 55. While the button is held its top row takes the shadow colour
// and its arrow moves one pixel right and down.
TEST_F(RulBarTest, EndButtonsStepOnceAndShowThemselvesPressedUntilReleased) {
  Eksempel();
  bar.Paint();
  bar.MusDown(190, 90);
  EXPECT_EQ(intervaller, (std::vector<int>{3}));
  EXPECT_EQ(G().Pos, 55);
  EXPECT_EQ(billede.pixel(190, 84), ColorToRGB(clBtnShadow)) << "pressed: sunk";
  EXPECT_EQ(billede.pixel(192, 92), ColorToRGB(clGray)) << "arrow one pixel lower";
  bar.MusUp(190, 90);
  EXPECT_EQ(billede.pixel(190, 84), ColorToRGB(clBtnHighlight)) << "released: raised";
  bar.MusDown(190, 5);
  bar.MusUp(190, 5);
  EXPECT_EQ(intervaller, (std::vector<int>{3, 2}));
  EXPECT_EQ(bar.Position(), 2);
}

TEST_F(RulBarTest, EndButtonsDoNothingAtTheEndsOfTheRange) {
  for (const auto& [position, y] : {std::pair{0, 5}, std::pair{4, 90}}) {
    Eksempel(4, position);
    bar.Paint();
    // The copy lets the whole picture be compared, so a button left looking pressed would be
    // noticed as well.
    const QImage foer = billede;
    bar.MusDown(190, y);
    bar.MusUp(190, y);
    EXPECT_EQ(billede, foer);
    EXPECT_TRUE(intervaller.empty());
  }
  // The last row and column of a button are outside it.
  Eksempel(4, 2);
  // The drawn button reaches x = 199 and y = 99, but the hit test leaves out its right and bottom
  // edges.
  bar.MusDown(199, 90);
  bar.MusDown(190, 99);
  bar.MusDown(190, 70);  // the track beside the knob
  EXPECT_TRUE(intervaller.empty());
}

// Pressing at 50 takes hold of the knob at its middle, 42 + 8. From then on its top is the pointer
// less 8, so 55 gives 47, until a whole step of 13 pixels has been covered and the knob snaps to
// that step.
TEST_F(RulBarTest, DraggingMovesTheKnobAndSnapsToWholeSteps) {
  Eksempel();
  bar.Paint();
  bar.MusMove(190, 60);
  EXPECT_EQ(G().Pos, 42) << "no drag without a press on the knob";
  bar.MusDown(190, 50);
  bar.MusMove(190, 55);
  EXPECT_EQ(G().Pos, 47) << "the knob's middle follows the pointer";
  EXPECT_EQ(billede.pixel(184, 47), ColorToRGB(clBtnHighlight));
  EXPECT_TRUE(intervaller.empty()) << "less than one step";
  // The middle is now 20 pixels past step 2: one whole step and part of another. That reports step
  // 3, not 4, and the knob goes back to 16 + 3 × 13 = 55.
  bar.MusMove(190, 70);
  EXPECT_EQ(intervaller, (std::vector<int>{3}));
  EXPECT_EQ(G().Pos, 55);
  bar.MusMove(190, 0);
  bar.MusMove(190, 1);
  EXPECT_EQ(intervaller, (std::vector<int>{3, 0})) << "before the track: step 0, once";
  bar.MusMove(190, 99);
  EXPECT_EQ(intervaller, (std::vector<int>{3, 0, 4}));
  EXPECT_EQ(G().Pos, G().Max);
  bar.MusUp(190, 99);
  // The release has ended the drag, so this move must neither report a step nor add to the three
  // already recorded.
  bar.MusMove(190, 30);
  EXPECT_EQ(intervaller.size(), 3u);
}

TEST_F(RulBarTest, DraggingNeverStepsPastTheEndOfTheRange) {
  // Half a pixel per step: from step 1 the knob's position rounds down to the
  // start, and a drag to the end counts one step too many; it stops at 104.
  Eksempel(104, 1);
  bar.Paint();
  ASSERT_EQ(G().Interval, 0.5);
  bar.MusDown(190, 20);
  // Pointer 76 puts the knob's top at 76 − 8 = 68, its end position. That is 52 pixels from the
  // start, or 104 steps, and added to step 1 it would make 105.
  bar.MusMove(190, 76);
  EXPECT_EQ(intervaller, (std::vector<int>{104}));
  EXPECT_EQ(bar.Position(), 104);
  EXPECT_EQ(G().FPos, 104);
}

TEST_F(RulBarTest, DraggingPastAnEndDrawsTheKnobAtItsStepAtOnce) {
  // The knob is first dragged a few pixels off the end step, less than a
  // step, then past the end: it must land back on the step it never left.
  struct Traek {
    // The values are the step to start from, where the knob is grabbed, a small move off that
    // step, and a point past the end of the track.
    int position, greb, lidt, forbi;
  };
  // Only the 68 rows of track between the buttons are compared. The result is letters, so a
  // failure shows the knob's outline as text.
  const auto Spor = [](const QImage& b) {
    return Tegning(b, QRect(184, 16, 16, 68), {{ColorToRGB(clBtnHighlight), 'L'}, {ColorToRGB(clBtnShadow), 'S'},
                                               {ColorToRGB(clBtnFace), '.'}, {qRgb(224, 224, 224), ' '}});
  };
  // At step 0 the knob's middle is at 24, so 27 moves it 3 pixels. At step 4 the middle is at 76,
  // so 73 moves it 3 pixels the other way. Both are far less than the 13 of one step.
  for (const Traek& t : {Traek{0, 20, 27, 0}, Traek{4, 75, 73, 99}}) {
    SCOPED_TRACE(t.position);
    Eksempel(4, t.position);
    bar.Paint();
    const QImage foer = billede;
    bar.MusDown(190, t.greb);
    bar.MusMove(190, t.lidt);
    ASSERT_NE(billede, foer) << "the knob follows the pointer";
    bar.MusMove(190, t.forbi);
    EXPECT_EQ(Spor(billede), Spor(foer));
    EXPECT_EQ(G().Pos, t.position == 0 ? G().Min : G().Max);
    EXPECT_TRUE(intervaller.empty()) << "the step did not change";
    // Letting go ends the drag, so the next round does not begin with the knob still held.
    bar.MusUp(190, t.forbi);
  }
}

// One preset with the values the bar and its three frames must show afterwards. knabDybde is
// checked on both the knob's frame and the button frame; the other frame values have fields of
// their own.
struct Forvalg {
  TRulBarType type;
  int bredde, minKnab;
  TColor baand, markFarve;
  TRammeType reaktion;
  bool medMark;
  TRammeType rammeArt;
  int rammeBredde;
  TColor rammeFarve;
  TRammeType knabArt;
  int knabBredde, knabDybde, knabRifle;
  TColor knabFarve;
  TRammeType knabberArt;
  int knabberBredde;
  TColor knabberFarve;
};

inline void PrintTo(const Forvalg& p, std::ostream* os) { *os << "rbType" << int(p.type); }

constexpr TColor Lysgraa = RGBFarve(224, 224, 224);
constexpr TColor Ingen = clAqua;  // a colour no preset sets: kept

// The rows are filled by position, and many neighbouring fields are plain numbers, so a value left
// out or swapped may still compile. Keep the order of the struct. Ingen in the last column marks
// the presets that leave the button frame's colour alone.
const Forvalg Forvalgene[] = {
    {rbType1, 16, 16, Lysgraa, clGray, rtInd, true, rtInd, 0, clBlack, rtUd, 1, 0, 0, clBlack, rtUd, 1, Ingen},
    {rbType2, 12, 12, clSilver, clGray, rtInd, true, rtInd, 0, clBlack, rtIngen, 1, 0, 0, clGray, rtIngen, 1, clGray},
    {rbType3, 16, 8, Lysgraa, clGray, rtUd, true, rtInd, 0, clBlack, rtInd, 2, 1, 0, clBlack, rtInd, 2, Ingen},
    {rbType4, 18, 12, Lysgraa, clGray, rtInd, false, rtInd, 0, clBlack, rtRiflet, 4, 1, 1, clGray, rtRiflet, 6, clGray},
    {rbType5, 12, 16, clSilver, clBlack, rtInd, true, rtInd, 1, clBlack, rtUd, 1, 0, 0, clBlack, rtUd, 1, clGray},
    {rbType6, 14, 16, clSilver, clGray, rtInd, true, rtIngen, 1, clBtnShadow, rtIngen, 1, 0, 0, clGray, rtIngen, 1, clGray},
    {rbType7, 24, 12, Lysgraa, clGray, rtInd, false, rtUd, 4, clBtnFace, rtRiflet, 4, 1, 1, clGray, rtRiflet, 6, clGray},
};

class ForvalgTest : public testing::TestWithParam<Forvalg> {};

TEST_P(ForvalgTest, SetsTheBarAndItsFramesAndLeavesTheRest) {
  const Forvalg& f = GetParam();
  TRulBar bar;
  // Settings a preset must override or keep.
  bar.SetRulBarType(rbType7);
  // Choosing the preset already held does nothing, so without this step the row for rbType7 would
  // apply no preset at all and the settings made below would stand.
  bar.SetRulBarType(rbSelvDef);
  // The changes from here to the outline are spoiled on purpose, to show what a preset puts right.
  // The settings after them, from Frekvens to Position, must come through untouched.
  bar.SetBandFarve(clRed);
  bar.KnabberRamme()->SetFarve(Ingen);
  bar.KnabRamme()->SetFarveLys(clRed);
  bar.Ramme()->SetOmrids(true);
  bar.SetFrekvens(1);
  bar.SetStartTid(300);
  bar.SetMoveTid(40);
  bar.SetOrientering(orVandret);
  bar.SetAfstand(3);
  bar.SetMaxInterval(9);
  bar.SetPosition(5);
  int aendringer = 0;
  // The counter is attached only now, so the changes made in the preparation are not counted.
  bar.OnChange = [&] { ++aendringer; };

  bar.SetRulBarType(f.type);
  // A preset writes many settings, and several of them may notify, so only the lower limit is
  // fixed.
  EXPECT_GE(aendringer, 1);
  EXPECT_EQ(bar.RulBarType(), f.type);
  EXPECT_EQ(bar.Bredde(), f.bredde);
  EXPECT_EQ(bar.MinKnabHojde(), f.minKnab);
  EXPECT_EQ(bar.BandFarve(), f.baand);
  EXPECT_EQ(bar.MarkFarve(), f.markFarve);
  EXPECT_EQ(bar.Reaktion(), f.reaktion);
  EXPECT_EQ(bar.MedMark(), f.medMark);
  EXPECT_EQ(bar.Ramme()->Art(), f.rammeArt);
  EXPECT_EQ(bar.Ramme()->Bredde(), f.rammeBredde);
  EXPECT_EQ(bar.Ramme()->Farve(), f.rammeFarve);
  EXPECT_FALSE(bar.Ramme()->Omrids());
  EXPECT_EQ(bar.KnabRamme()->Art(), f.knabArt);
  EXPECT_EQ(bar.KnabRamme()->Bredde(), f.knabBredde);
  EXPECT_EQ(bar.KnabRamme()->Dybde(), f.knabDybde);
  EXPECT_EQ(bar.KnabRamme()->RifleBredde(), f.knabRifle);
  EXPECT_EQ(bar.KnabRamme()->Farve(), f.knabFarve);
  EXPECT_EQ(bar.KnabRamme()->FarveLys(), clBtnHighlight);
  EXPECT_TRUE(bar.KnabRamme()->FarveFelt());
  EXPECT_EQ(bar.KnabRamme()->FeltFarve(), clBtnFace);
  EXPECT_EQ(bar.KnabberRamme()->Art(), f.knabberArt);
  EXPECT_EQ(bar.KnabberRamme()->Bredde(), f.knabberBredde);
  EXPECT_EQ(bar.KnabberRamme()->Dybde(), f.knabDybde);
  EXPECT_EQ(bar.KnabberRamme()->Farve(), f.knabberFarve);
  EXPECT_EQ(bar.Frekvens(), 1);
  EXPECT_EQ(bar.StartTid(), 300);
  EXPECT_EQ(bar.MoveTid(), 40);
  EXPECT_EQ(bar.Orientering(), orVandret);
  EXPECT_EQ(bar.Afstand(), 3);
  EXPECT_EQ(bar.MaxInterval(), 9);
  EXPECT_EQ(bar.Position(), 5);

  aendringer = 0;
  bar.SetRulBarType(f.type);
  EXPECT_EQ(aendringer, 0) << "the preset already held";
}

INSTANTIATE_TEST_SUITE_P(RulBar, ForvalgTest, testing::ValuesIn(Forvalgene),
                         [](const testing::TestParamInfo<Forvalg>& p) { return "Type" + std::to_string(int(p.param.type)); });

// rbSelvDef only marks the settings as the user's own. The width of 18 comes from rbType4 and must
// survive the switch.
TEST_F(RulBarTest, OwnSettingsChangeNothingAndTellNoOne) {
  bar.SetRulBarType(rbType4);
  aendringer = 0;
  bar.SetRulBarType(rbSelvDef);
  EXPECT_EQ(aendringer, 0);
  EXPECT_EQ(bar.Bredde(), 18);
  EXPECT_EQ(bar.RulBarType(), rbSelvDef);
}

// Owners have to know which setters call them back. The first eight do so even for an unchanged
// value; the next five never ask for a new layout. Frames are stricter than the bar and notify
// only for a real change.
TEST_F(RulBarTest, SettersNotifyAlwaysOrStoreSilentlyAndAFramesChangeIsPassedOn) {
  bar.SetBredde(bar.Bredde());
  bar.SetMinKnabHojde(bar.MinKnabHojde());
  bar.SetBandFarve(bar.BandFarve());
  bar.SetOrientering(bar.Orientering());
  bar.SetAfstand(bar.Afstand());
  bar.SetMarkFarve(bar.MarkFarve());
  bar.SetMedMark(bar.MedMark());
  bar.SetMaxInterval(bar.MaxInterval());
  EXPECT_EQ(aendringer, 8) << "always, also for the value held";
  bar.SetPosition(3);
  bar.SetReaktion(rtUd);
  bar.SetMoveTid(50);
  bar.SetFrekvens(1);
  bar.SetStartTid(200);
  EXPECT_EQ(aendringer, 8) << "stored silently";
  bar.KnabRamme()->SetBredde(3);
  bar.Ramme()->SetArt(rtInd);  // the value held: the frame does not notify
  EXPECT_EQ(aendringer, 9) << "a frame's change reaches the bar's owner";
  TXKnabRamme anden;
  anden.SetBredde(5);
  // Copying several settings at once reaches the owner as a single notification, which takes the
  // count from 9 to 10.
  bar.SetKnabberRamme(&anden);
  EXPECT_EQ(bar.KnabberRamme()->Bredde(), 5) << "assigning copies the settings";
  EXPECT_NE(bar.KnabberRamme(), &anden);
  EXPECT_EQ(aendringer, 10);
}

// The timer is a child object of the bar, so counting children finds one that was left behind or
// made twice. The bar is created with new so that the test can delete it and look at the timer
// afterwards.
TEST(RulBarTimer, SwitchingTheTimerOffAndOnLeavesExactlyOneWhichGoesWithTheBar) {
  auto* bar = new TRulBar;
  bar->SetStartTid(250);
  bar->SetMedTimer(true);
  bar->SetMedTimer(false);
  EXPECT_EQ(bar->RbTid(), nullptr);
  EXPECT_TRUE(bar->findChildren<TTimer*>().isEmpty());
  bar->SetMedTimer(true);
  bar->SetMedTimer(true);
  EXPECT_EQ(bar->findChildren<TTimer*>().size(), 1);
  // A QPointer becomes null by itself when its object is destroyed, so it can be asked after the
  // delete where a plain pointer would dangle.
  QPointer<TTimer> timer = bar->RbTid();
  ASSERT_TRUE(timer);
  // The timer exists but rests until a button is held. It takes its interval from the start time
  // set before it was made, and a later change of the start time reaches it too.
  EXPECT_FALSE(timer->Enabled());
  EXPECT_EQ(timer->Interval(), 250);
  bar->SetStartTid(300);
  EXPECT_EQ(timer->Interval(), 300);
  delete bar;
  EXPECT_TRUE(timer.isNull());
}

TEST_F(RulBarTest, HoldingAnEndButtonRepeatsAfterTheStartTimeThenAtTheMoveTime) {
  TTimerUr ur;
  bar.SetMedTimer(true);
  Eksempel(5, 0);
  bar.Paint();
  std::vector<std::int64_t> tider;
  // This replaces the fixture's handler, so it has to go on filling intervaller itself besides
  // noting the time of each step.
  bar.OnInterval = [&](int Nr) {
    intervaller.push_back(Nr);
    tider.push_back(ur.Nu());
  };
  bar.MusDown(190, 90);
  ASSERT_EQ(intervaller, (std::vector<int>{1})) << "one step at the press";
  ASSERT_TRUE(bar.RbTid()->Enabled());
  ur.Gaa(499);
  EXPECT_EQ(intervaller.size(), 1u) << "nothing before StartTid";
  // Far more time than the four remaining steps need. Without a stop at step 5 the timer would
  // still be enabled afterwards.
  ur.Gaa(10000);
  EXPECT_FALSE(bar.RbTid()->Enabled()) << "the end of the range stops the timer";
  EXPECT_EQ(intervaller, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(tider, (std::vector<std::int64_t>{0, 500, 600, 700, 800})) << "first after StartTid, then every MoveTid";
  // The first repeat shortened the interval from 500 to 100. It is the release, not the end of the
  // range, that sets it back.
  EXPECT_EQ(bar.RbTid()->Interval(), 100);
  bar.MusUp(190, 90);
  EXPECT_EQ(bar.RbTid()->Interval(), 500) << "the next press waits StartTid again";

  bar.MusDown(190, 5);
  EXPECT_EQ(intervaller.back(), 4);
  ur.Gaa(499);
  // One millisecond before the repeat is due. The timer must stop with the release, or the long
  // wait that follows would add further steps.
  bar.MusUp(190, 5);
  ur.Gaa(10000);
  EXPECT_EQ(intervaller.back(), 4) << "released before the first repeat";
}

// The smallest and largest int are where adding, subtracting or negating a size overflows, and
// zero or a negative size is where a drawing loop may fail to advance. The same value goes into
// all the settings, in both directions and with several step counts.
TEST_F(RulBarTest, ExtremeSettingsNeitherOverflowNorHang) {
  for (int v : {INT_MAX, INT_MIN, 0, -1}) {
    bar.SetBredde(v);
    bar.SetMinKnabHojde(v);
    bar.SetMaxInterval(v);
    bar.SetFrekvens(v);
    bar.Ramme()->SetBredde(v);
    bar.KnabRamme()->SetBredde(v);
    bar.KnabberRamme()->SetBredde(v);
    bar.KnabberRamme()->SetDybde(v);
    bar.KnabberRamme()->SetArt(rtRiflet);
    for (TOrientering o : {orLodret, orVandret})
      for (int rulAntal : {INT_MAX, INT_MIN, 1, 7}) {
        bar.SetOrientering(o);
        bar.SetPosition(v);
        bar.BeregnDim(can, Rect(0, 0, 200, 100), rulAntal);
        bar.Paint();
        // Half the step count aims at the middle of the range, and the division cannot overflow
        // even for INT_MIN.
        bar.MakePosition(rulAntal / 2);
        // The first two points lie near the ends of an ordinary vertical bar, and the second and
        // third near the ends of a horizontal one. The last is the knob's own corner, read once
        // before the loop starts, so it may be out of date after the earlier presses.
        for (const auto& [x, y] : {std::pair{190, 5}, std::pair{190, 95}, std::pair{5, 95}, std::pair{G().RulR.Left, G().RulR.Top}}) {
          bar.MusDown(x, y);
          // A drag subtracts part of the knob from the pointer and compares the result with the
          // track, so both ends of the int range are tried while the button is down. The ordinary
          // move that follows shows that the bar can still carry on.
          bar.MusMove(x, INT_MAX);
          bar.MusMove(INT_MIN, INT_MIN);
          bar.MusMove(100, 50);
          bar.MusUp(x, y);
        }
      }
  }
  SUCCEED() << "no sanitizer report and no endless loop";
}

}  // namespace
