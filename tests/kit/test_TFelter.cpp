// The field grid: the layout pass number for number, both numbering
// directions, clamping, field states and their painting, page changes and
// the scroll bar beside the fields.

#include "kit/Felter.h"
#include "tests/TestHjaelp.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

// The information panel's grid: 370 × 134, a frame of width 1 with 4 pixels
// of spacing left and right, fields without frames or spacing.
void InfoPanel(Kit::TFelter& felter, int antal) {
  // The frame of width 1 and the 4 pixels beside it put the content's left edge at 1 + 4 = 5 and
  // its right edge at 370 − 5 − 1 = 364. AfstandLodret acts left and right only, so top and bottom
  // lose just the frame: 1 and 134 − 1 − 1 = 132.
  felter.SetBounds(0, 0, 370, 134);
  felter.GrundRamme()->SetAfstandLodret(4);
  felter.FeltRamme()->SetBredde(0);
  felter.SetAntalVandret(1);
  felter.SetAntalLodret(antal);
  felter.SetAntalFelter(antal);
}

TEST(Felter, LaysOutTheInformationPanelNumberForNumber) {
  Kit::TFelter felter;
  InfoPanel(felter, 3);
  felter.Repaint();
  EXPECT_EQ(felter.CompoRekt(), Rect(5, 1, 364, 132));
  EXPECT_EQ(felter.FeltBredde(), 359);
  // The content is 132 − 1 = 131 high, and 131 = 3 × 43 + 2. Half of the 2 pixels left over goes
  // above the first field, which is why it starts at 2 and not at 1.
  EXPECT_EQ(felter.FeltHojde(), 43);
  ASSERT_EQ(felter.Felt().size(), 3u);
  EXPECT_EQ(felter.Felt()[0].YR, Rect(5, 2, 364, 45));
  // Neighbours share an edge value: field 0 ends at 45 and field 1 begins there, so right and
  // bottom edges are exclusive when there is no spacing.
  EXPECT_EQ(felter.Felt()[1].YR, Rect(5, 45, 364, 88));
  EXPECT_EQ(felter.Felt()[2].YR, Rect(5, 88, 364, 131));
  for (const Kit::TFelt& f : felter.Felt()) {
    EXPECT_EQ(f.IR, f.YR) << "a frame of width 0";
    EXPECT_EQ(f.X2, f.X1 + 359);
  }
  EXPECT_EQ(felter.Felt()[2].Nummer, 2);
  EXPECT_EQ(felter.SlutNr(), 2);
  EXPECT_TRUE(felter.CompoMade());
  EXPECT_TRUE(felter.FelterBeregnet());
}

TEST(Felter, SpacingAndFrameWidthShapeTheFields) {
  Kit::TFelter felter;
  felter.SetBounds(0, 0, 64, 64);  // CompoRekt (1, 1, 62, 62): 61 × 61
  felter.FeltRamme()->SetBredde(2);
  felter.FeltRamme()->SetAfstandLodret(3);
  felter.FeltRamme()->SetAfstandVandret(1);
  felter.SetAntalVandret(3);
  felter.SetAntalLodret(2);
  felter.SetAntalFelter(6);
  felter.Repaint();
  // Width: (61 − 2 × 3) ÷ 3 = 18, 1 left over: x0 stays 1. Height: (61 − 1) ÷ 2 = 30.
  EXPECT_EQ(felter.FeltBredde(), 18);
  EXPECT_EQ(felter.FeltHojde(), 30);
  // Columns are 18 + 3 = 21 apart, giving left edges 1, 22 and 43; rows are 30 + 1 = 31 apart,
  // giving tops 1 and 32. So the vertical spacing separates columns and the horizontal one
  // separates rows.
  EXPECT_EQ(felter.Felt()[0].YR, Rect(1, 1, 19, 31));
  EXPECT_EQ(felter.Felt()[1].YR, Rect(22, 1, 40, 31));
  EXPECT_EQ(felter.Felt()[2].YR, Rect(43, 1, 61, 31));
  EXPECT_EQ(felter.Felt()[3].YR, Rect(1, 32, 19, 62));
  // IR is YR moved in by the frame width of 2 on all four sides: (22, 32, 40, 62) becomes (24, 34,
  // 38, 60).
  EXPECT_EQ(felter.Felt()[4].IR, Rect(24, 34, 38, 60));
}

// The array is indexed by field number, so one row of parameters spells out the whole numbering
// for one direction.
struct Nummerering {
  bool numLodret;
  TPoint steder[4];  // top-left corner of fields 0 … 3
};

// GoogleTest finds this overload through the argument's type and uses it in its messages; without
// it a failing parameter would be shown as raw bytes.
void PrintTo(const Nummerering& n, std::ostream* os) { *os << (n.numLodret ? "DownTheColumns" : "AlongTheRows"); }

class Nummereringer : public testing::TestWithParam<Nummerering> {};

// Of the 61 pixels each way two fields take 30 each, and half of the one left over rounds to
// nothing, so corners fall at 1 and 31. Fields 1 and 2 swap places between the two directions,
// while 0 and 3 stay where they are.
TEST_P(Nummereringer, PlacesTheFieldsInOrder) {
  Kit::TFelter felter;  // 64 × 64: two fields of 30 × 30 each way from (1, 2)
  felter.SetAntalVandret(2);
  felter.SetAntalLodret(2);
  felter.SetAntalFelter(4);
  felter.SetNumLodret(GetParam().numLodret);
  felter.Repaint();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    // The outer parentheses keep the comma inside the braces from being read as a separator of
    // macro arguments.
    EXPECT_EQ((TPoint{felter.Felt()[i].X1, felter.Felt()[i].Y1}), GetParam().steder[i]);
  }
}

INSTANTIATE_TEST_SUITE_P(Felter, Nummereringer,
                         testing::Values(Nummerering{false, {{1, 1}, {31, 1}, {1, 31}, {31, 31}}},
                                         Nummerering{true, {{1, 1}, {1, 31}, {31, 1}, {31, 31}}}),
                         [](const auto& p) { return p.param.numLodret ? "DownTheColumns" : "AlongTheRows"; });

// The setter stores 5 as given, since the columns and rows may still change before painting. The
// layout lowers the number to 2 × 2 = 4 and sizes the array to match.
TEST(Felter, MoreFieldsThanColumnsTimesRowsAreCutAtTheFirstLayout) {
  Kit::TFelter felter;
  felter.SetAntalVandret(2);
  felter.SetAntalLodret(2);
  felter.SetAntalFelter(5);
  EXPECT_EQ(felter.AntalFelter(), 5);
  felter.Repaint();
  EXPECT_EQ(felter.AntalFelter(), 4);
  EXPECT_EQ(felter.Felt().size(), 4u);
}

TEST(Felter, AGridWithoutFieldsPaintsOnlyItsFrame) {
  // No columns, no fields and a negative number are the three ways to an empty grid here. With 0
  // columns the field width has no divisor, so the layout must stop before working it out.
  for (const auto& [vandret, lodret, antal] : {std::tuple{0, 3, 3}, std::tuple{2, 2, 0}, std::tuple{2, 2, -1}}) {
    SCOPED_TRACE(testing::Message() << vandret << " x " << lodret << ", " << antal);
    Kit::TFelter felter;
    felter.SetAntalVandret(vandret);
    felter.SetAntalLodret(lodret);
    felter.SetAntalFelter(antal);
    // This makes an active record before any layout, so the check on the middle pixel also shows
    // that a record by itself is not painted.
    felter.InitAktiv(1);
    felter.Repaint();
    EXPECT_EQ(felter.Billede().pixel(32, 32), ColorToRGB(clWindow));
    EXPECT_FALSE(felter.CompoMade());
  }
}

// Before the first layout a number past the end grows the array to number + 1 records: 2 gives 3
// and 6 gives 7. The layout then cuts the array to the 4 fields but keeps the states of those that
// remain.
TEST(Felter, TheInitOperationsGrowTheArrayAndTheLayoutTrimsIt) {
  Kit::TFelter felter;
  felter.SetAntalVandret(2);
  felter.SetAntalLodret(2);
  felter.SetAntalFelter(4);
  felter.InitNormal(2);
  EXPECT_EQ(felter.Felt().size(), 3u);
  EXPECT_EQ(felter.GetAktivNr(), 0) << "before the first layout InitNormal only grows the array";
  felter.InitAktiv(6);
  EXPECT_EQ(felter.Felt().size(), 7u);
  EXPECT_EQ(felter.GetAktivNr(), 6);
  felter.InitOver(1);
  felter.InitInAktiv(0);
  felter.InitAktiv(-1);
  EXPECT_EQ(felter.Felt().size(), 7u) << "a negative number changes nothing";
  EXPECT_FALSE(felter.Ugyldig() && felter.CompoMade());
  felter.Repaint();
  // A fatal check, because the lines below index the array and would read past its end if it were
  // shorter.
  ASSERT_EQ(felter.Felt().size(), 4u);
  EXPECT_EQ(felter.Felt()[0].FSit, FeltSit::Inaktiv) << "states survive the layout";
  EXPECT_EQ(felter.Felt()[1].FSit, FeltSit::Over);
  EXPECT_EQ(felter.GetOverNr(), 1);
  felter.InitNormal(1);
  EXPECT_EQ(felter.Felt()[1].FSit, FeltSit::Normal);
  EXPECT_EQ(felter.GetAktivNr(), -1);
  EXPECT_FALSE(felter.Ugyldig()) << "the owner repaints when it is done";
}

// Disabling has to remember which field was active, because it sets all states to Inaktiv and the
// active number to −1. The memory lies in the field's own Checked flag, which enabling reads and
// then clears.
TEST(Felter, DisablingAndEnablingBringsBackTheActiveFieldOnly) {
  Kit::TFelter felter;
  felter.SetAntalVandret(1);
  felter.SetAntalLodret(4);
  felter.SetAntalFelter(4);
  felter.EnabledAll(true);
  EXPECT_EQ(felter.Felt().size(), 4u) << "the records exist before the first layout";
  felter.Repaint();
  felter.InitAktiv(1);
  felter.InitOver(2);
  felter.EnabledAll(false);
  EXPECT_FALSE(felter.Enabled());
  EXPECT_TRUE(felter.Ugyldig());
  EXPECT_EQ(felter.GetAktivNr(), -1);
  for (const Kit::TFelt& f : felter.Felt()) EXPECT_EQ(f.FSit, FeltSit::Inaktiv);
  // Field 1 was the active one. This flag is all that leads back to it once the states are
  // overwritten.
  EXPECT_TRUE(felter.Felt()[1].Checked);

  // Painting clears Ugyldig, so the check after the second disabling can only be answered by that
  // call. The second call must also leave Checked alone, or field 1 could not come back below.
  felter.Repaint();
  felter.EnabledAll(false);
  EXPECT_FALSE(felter.Ugyldig()) << "already disabled: nothing happens";

  felter.EnabledAll(true);
  EXPECT_TRUE(felter.Enabled());
  EXPECT_EQ(felter.GetAktivNr(), 1);
  // Field 2 was hovered before the disabling and comes back as Normal: the hover state is not
  // remembered.
  const std::uint8_t forventet[] = {FeltSit::Normal, FeltSit::Aktiv, FeltSit::Normal, FeltSit::Normal};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(felter.Felt()[i].FSit, forventet[i]) << i;
    EXPECT_FALSE(felter.Felt()[i].Checked) << i;
  }
}

// The highest start allowed is antalIalt − antalFelter, so that the last page is still full;
// forventet is start held between 0 and that limit.
struct Side {
  int antalIalt, antalFelter, start, forventet;
};

void PrintTo(const Side& s, std::ostream* os) { *os << s.start << "_of_" << s.antalIalt; }

class Sideskift : public testing::TestWithParam<Side> {};

TEST_P(Sideskift, ClampsTheStartToTheItems) {
  const Side& s = GetParam();
  Kit::TFelter felter;
  felter.SetAntalVandret(1);
  felter.SetAntalLodret(s.antalFelter);
  felter.SetAntalFelter(s.antalFelter);
  felter.SetAntalIalt(s.antalIalt);
  // Painting first clears Ugyldig and fills SlutNr, so the checks below see the effect of
  // SetStartNr alone. The start is 0 at this point, which is why an expected value other than 0
  // means the same as a change.
  felter.Repaint();
  felter.SetStartNr(s.start);
  EXPECT_EQ(felter.StartNr(), s.forventet);
  EXPECT_EQ(felter.Ugyldig(), s.forventet != 0) << "only a real change repaints";
  EXPECT_EQ(felter.SlutNr(), s.antalFelter - 1) << "no new layout";
}

// With 3 items for 3 fields the limit is 0, so no start can move the page. With 10 items it is 10
// − 3 = 7: 9 is pulled back to 7, while 4 and 7 itself pass unchanged.
INSTANTIATE_TEST_SUITE_P(Felter, Sideskift,
                         testing::Values(Side{3, 3, 1, 0}, Side{3, 3, -5, 0}, Side{3, 3, 100, 0}, Side{10, 3, 9, 7},
                                         Side{10, 3, -2, 0}, Side{10, 3, 4, 4}, Side{10, 3, 7, 7}),
                         [](const auto& p) {
                           // Test names take letters, digits and underscores only, so a minus sign
                           // has to be spelled out: −5 of 3 becomes StartMinus5Of3.
                           return "Start" + std::string(p.param.start < 0 ? "Minus" : "") +
                                  std::to_string(std::abs(p.param.start)) + "Of" + std::to_string(p.param.antalIalt);
                         });

// The states belong to the fields on screen, not to the items, so a new page must not inherit
// them. Ten items for three fields allow starts up to 7, which lets 3 and 4 through unclamped.
TEST(Felter, APageChangeResetsTheActiveAndHoveredFields) {
  Kit::TFelter felter;
  felter.SetAntalVandret(1);
  felter.SetAntalLodret(3);
  felter.SetAntalFelter(3);
  felter.SetAntalIalt(10);
  felter.Repaint();
  felter.InitAktiv(0);
  felter.InitOver(2);
  felter.SetStartNr(3);
  EXPECT_EQ(felter.Felt()[0].FSit, FeltSit::Normal);
  EXPECT_EQ(felter.Felt()[2].FSit, FeltSit::Normal);
  EXPECT_EQ(felter.GetAktivNr(), -1);
  EXPECT_EQ(felter.GetOverNr(), 2) << "the hovered number stays";

  felter.InitAktiv(1);
  // The array has three records, so resetting the hovered field by this number without a range
  // check would write far outside it.
  felter.SetOverNr(17);
  felter.SetStartNr(4);  // numbers outside the array are skipped
  EXPECT_EQ(felter.Felt()[1].FSit, FeltSit::Normal);
  EXPECT_EQ(felter.StartNr(), 4);
}

// Five fields side by side in states 0 … 4, painted as plain rectangles.
class FeltTegning : public testing::Test {
 protected:
  // The content is 49 pixels wide, which gives five fields of 9 pixels. The Repaint before the
  // states are set builds the five records, and Felt()[3] below relies on them.
  FeltTegning() {
    felter.SetBounds(0, 0, 52, 12);
    felter.SetAntalVandret(5);
    felter.SetAntalLodret(1);
    felter.SetAntalFelter(5);
    TXFeltRamme& r = *felter.FeltRamme();
    r.SetFeltFarve(clAqua);
    r.SetAktivFarve(clRed);
    r.SetOverFarve(clGray);
    r.SetFarve(clBlue);
    felter.Repaint();
    felter.InitAktiv(1);
    felter.InitOver(2);
    // The state is written straight into the record, since no Init operation used in these tests
    // yields OverAktiv.
    felter.Felt()[3].FSit = FeltSit::OverAktiv;
    felter.InitInAktiv(4);
  }

  // The fill and the outline of each field as letters.
  QString Felter() {
    // Painting comes first because the Init operations leave the picture as it was. The sample 4
    // pixels in lies in the middle of a 9-pixel field, and the corner sample lies on its outline.
    felter.Repaint();
    QString s;
    for (const Kit::TFelt& f : felter.Felt()) {
      s += Bogstav(felter.Billede().pixel(f.X1 + 4, f.Y1 + 4));
      s += Bogstav(felter.Billede().pixel(f.X1, f.Y1));
      s += QLatin1Char(' ');
    }
    return s.trimmed();
  }
  static QChar Bogstav(QRgb p) {
    const std::pair<TColor, char> farver[] = {{clAqua, 'a'}, {clRed, 'r'}, {clGray, 'g'}, {clBlue, 'b'}};
    for (const auto& [farve, bogstav] : farver)
      if (p == ColorToRGB(farve)) return QLatin1Char(bogstav);
    // An unexpected colour shows up as a question mark in the compared string instead of passing
    // for one of the known four.
    return QLatin1Char('?');
  }

  Kit::TFelter felter;
};

// The groups follow the states Normal, Aktiv, Over, OverAktiv, Inaktiv. At first field 2 looks
// like a normal one; the second setting turns it red, and the third changes only the outlines of
// fields 2 and 3.
TEST_F(FeltTegning, PlainRectanglesAreFilledByState) {
  felter.SetRulFunktion(true);
  EXPECT_EQ(Felter(), QStringLiteral("aa rr aa rr gg"));
  felter.SetEnFunktionel(true);
  EXPECT_EQ(Felter(), QStringLiteral("aa rr rr rr gg")) << "a hovered field takes the active colour";
  felter.SetBrugOverFarve(true);
  EXPECT_EQ(Felter(), QStringLiteral("aa rr rg rg gg")) << "hovered fields outlined in the hover colour";
}

TEST_F(FeltTegning, FramedFieldsShowTheReactionsOfTheirStates) {
  // Flat frames of width 1 in Farve; the reactions draw raised or sunk.
  felter.FeltRamme()->SetBredde(1);
  felter.SetReaktion(rtUd);
  felter.SetOverReaktion(rtInd);
  const QRgb lys = ColorToRGB(clBtnHighlight), skygge = ColorToRGB(clBtnShadow), flad = ColorToRGB(clBlue);
  // The top-left corner is enough to tell the frames apart: raised gives the highlight colour
  // there, sunk the shadow colour, and a flat frame its own colour.
  const auto hjoerner = [&] {
    felter.Repaint();
    std::vector<QRgb> v;
    for (const Kit::TFelt& f : felter.Felt()) v.push_back(felter.Billede().pixel(f.X1, f.Y1));
    return v;
  };
  // Field 3 is both hovered and active. Here the hover reaction wins and it is sunk; with
  // SetToolFunktion below the active reaction wins and it is raised.
  EXPECT_EQ(hjoerner(), (std::vector<QRgb>{flad, lys, skygge, skygge, flad}));
  felter.SetToolFunktion(true);
  EXPECT_EQ(hjoerner(), (std::vector<QRgb>{flad, lys, skygge, lys, flad})) << "OverAktiv as Aktiv";

  felter.SetReaktion(rtIngen);
  felter.SetBrugAktivFarve(true);
  felter.SetBrugOverFarve(true);
  felter.SetOverReaktion(rtIngen);
  felter.SetToolFunktion(false);
  const QRgb aktiv = ColorToRGB(clRed), over = ColorToRGB(clGray);
  EXPECT_EQ(hjoerner(), (std::vector<QRgb>{flad, aktiv, over, aktiv, flad}));
  // The fields share one frame object, whose flags are switched while painting. A flag left on
  // after an active field would colour the fields painted later.
  EXPECT_FALSE(felter.FeltRamme()->FarveAktiv()) << "the last field set the flags back";
}

TEST(Felter, AScrollBarTakesItsWidthAndSpacingAndOnePixelOffTheFields) {
  Kit::TFelter felter;
  felter.SetBounds(0, 0, 100, 50);  // CompoRekt (1, 1, 98, 48)
  felter.SetAntalVandret(1);
  felter.SetAntalLodret(1);
  felter.SetAntalFelter(1);
  felter.Repaint();
  EXPECT_EQ(felter.FeltBredde(), 97);
  TRulBar bar;
  bar.SetAfstand(2);
  felter.SetRulBar(&bar);
  EXPECT_EQ(felter.AntalIalt(), 1) << "raised to the fields shown";
  felter.Repaint();
  // The 19 pixels are the bar's width of 16, its spacing of 2 and one more. The bar itself covers
  // 82 to 97, 16 pixels with both ends counted.
  EXPECT_EQ(felter.FeltBredde(), 97 - 19);
  EXPECT_EQ(bar.Geometri().CRekt, Rect(82, 1, 97, 47));

  bar.SetOrientering(orVandret);  // the bar's OnChange lays the grid out again
  EXPECT_FALSE(felter.FelterBeregnet());
  felter.Repaint();
  // Lying along the bottom, the bar takes the same 19 pixels from the height, 47 − 19 = 28, and
  // the width is whole again.
  EXPECT_EQ(felter.FeltBredde(), 97);
  EXPECT_EQ(felter.FeltHojde(), 47 - 19);
}

TEST(Felter, TheScrollBarPagesTheGridAndShowsItsPlace) {
  Kit::TFelter felter;
  felter.SetBounds(0, 0, 100, 100);
  felter.SetAntalVandret(1);
  felter.SetAntalLodret(4);
  felter.SetAntalFelter(4);
  TRulBar bar;
  felter.SetRulBar(&bar);
  EXPECT_EQ(felter.AntalIalt(), 4);
  felter.SetAntalIalt(12);
  felter.Repaint();
  // The bar counts start positions beyond the first, not items: 12 − 4 = 8.
  EXPECT_EQ(bar.Geometri().AntalPos, 8);
  // Calling the event directly stands in for the user moving the bar. The grid clamps what it is
  // told, so 11 below ends at 8, and the next paint hands the start number back to the bar.
  bar.OnInterval(5);
  EXPECT_EQ(felter.StartNr(), 5);
  bar.OnInterval(11);
  EXPECT_EQ(felter.StartNr(), 8);
  felter.Repaint();
  EXPECT_EQ(bar.Position(), 8);
  EXPECT_EQ(bar.Geometri().Pos, bar.Geometri().Max) << "the knob at the end";
}

// The bar has room for one listener per event, so a grid may clear the events only while they are
// still its own. The first grid is held by pointer so that it can go while the bar and the second
// grid live on.
TEST(Felter, AGridLetsGoOfAScrollBarItNoLongerUses) {
  TRulBar bar;
  auto foerste = std::make_unique<Kit::TFelter>();
  Kit::TFelter anden;
  foerste->SetRulBar(&bar);
  EXPECT_TRUE(bar.OnChange && bar.OnInterval);
  foerste->SetRulBar(nullptr);
  EXPECT_FALSE(bar.OnChange || bar.OnInterval);

  foerste->SetRulBar(&bar);
  anden.SetRulBar(&bar);  // the second takes the events over
  foerste.reset();
  ASSERT_TRUE(bar.OnChange && bar.OnInterval) << "the first one's going leaves the second's hold";
  // The layout must be valid before the width changes; otherwise the check after it would pass
  // without the bar's event ever reaching the second grid.
  anden.Repaint();
  bar.SetBredde(20);
  EXPECT_FALSE(anden.FelterBeregnet());

  {
    // This bar goes at the end of the block while the grid still holds it, so the grid has to
    // learn of it or keep a dangling pointer for its next paint.
    TRulBar kort;
    anden.SetRulBar(&kort);
  }
  EXPECT_EQ(anden.RulBar(), nullptr) << "a bar that is gone is forgotten";
  anden.Repaint();
}

// Under AddressSanitizer a bar that still drew on the canvas of a grid that
// is gone stops the test with a use-after-free.
TEST(Felter, AScrollBarOutlivingItsGridDrawsNoMoreOnItsCanvas) {
  TRulBar bar;
  // The timer must exist, because its handler is called directly further down.
  bar.SetMedTimer(true);
  for (const bool sluppet : {false, true}) {
    SCOPED_TRACE(sluppet ? "let go first" : "destroyed holding it");
    {
      Kit::TFelter felter;
      felter.SetBounds(0, 0, 100, 100);
      felter.SetAntalVandret(1);
      felter.SetAntalLodret(4);
      felter.SetAntalFelter(4);
      felter.SetAntalIalt(12);
      felter.SetRulBar(&bar);
      felter.Repaint();
      ASSERT_EQ(bar.Geometri().AntalPos, 8);
      // The press leaves the bar in the middle of a held button when the grid goes. The calls
      // after the block then try painting, moving, the timer, release and dragging, each of which
      // could reach for the old canvas.
      bar.MusDown(90, 95);  // the lower end button, held
      if (sluppet) felter.SetRulBar(nullptr);
    }
    bar.Paint();
    bar.MakePosition(3);
    bar.RbTid()->OnTimer(bar.RbTid());
    bar.MusUp(90, 95);
    bar.MusDown(90, 5);
    bar.MusDown(90, 50);
    bar.MusMove(90, 60);
    bar.MusUp(90, 60);
  }
  // A new host's canvas is drawn on as before.
  QImage billede(100, 100, QImage::Format_RGB32);
  billede.fill(Qt::white);
  TCanvas can(&billede);
  // BeregnDim is what gives the bar a canvas again. The bar now covers x from 84 to 99, so the
  // pixel checked below lies in the lower button and was white before.
  bar.BeregnDim(can, Rect(0, 0, 100, 100), 8);
  bar.Paint();
  EXPECT_EQ(billede.pixel(90, 95), ColorToRGB(clBtnFace));
}

TEST(Felter, AssigningAFieldFrameCopiesItAndAnOutlineEndsBrugOmrids) {
  Kit::TFelter felter;
  EXPECT_TRUE(felter.AutoDim());
  EXPECT_TRUE(felter.FeltRamme()->FarveFelt());
  EXPECT_EQ(felter.FeltRamme()->FeltFarve(), clBtnFace);
  felter.SetBrugOmrids(true);
  TXFeltRamme andet;
  andet.SetOmrids(true);
  andet.SetFeltFarve(clLime);
  // Painting first makes the layout valid, so the last check shows that assigning the frame is
  // what cleared it.
  felter.Repaint();
  felter.SetFeltRamme(&andet);
  EXPECT_NE(felter.FeltRamme(), &andet);
  EXPECT_EQ(felter.FeltRamme()->FeltFarve(), clLime);
  EXPECT_FALSE(felter.BrugOmrids());
  EXPECT_FALSE(felter.FelterBeregnet());
}

}  // namespace
