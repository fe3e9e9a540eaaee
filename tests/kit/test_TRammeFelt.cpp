// The framed control base: its three rectangles and when they are worked
// out, where aligned children go, its frame and background picture on the
// pixels, and the layout settings' notifications.

#include "kit/Felter.h"
#include "tests/TestHjaelp.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

// Creating the control works nothing out; the first paint does. The three rectangles for 64 × 64
// differ in their far edges: GrundRekt ends on the last pixel, 63, IndreRekt ends one past the
// area inside the ring, 64 − 1 = 63, and CompoRekt ends on that area's last pixel, 62.
TEST(RammeFelt, ANewControlWorksOutItsRectanglesAtTheFirstPaint) {
  TRammeFelt felt;
  EXPECT_EQ(felt.size(), QSize(64, 64));
  EXPECT_EQ(felt.Color(), clWindow);
  EXPECT_EQ(felt.GrundRamme()->Bredde(), 1);
  EXPECT_EQ(felt.GrundRamme()->Art(), rtUd);
  EXPECT_TRUE(felt.GrundBitmap()->Empty());
  EXPECT_FALSE(felt.CompoBeregnet());
  felt.Repaint();
  EXPECT_TRUE(felt.CompoBeregnet());
  EXPECT_EQ(felt.GrundRekt(), Rect(0, 0, 63, 63));
  EXPECT_EQ(felt.IndreRekt(), Rect(1, 1, 63, 63));
  EXPECT_EQ(felt.CompoRekt(), Rect(1, 1, 62, 62));
}

TEST(RammeFelt, TheInformationPanelsContentAreaLiesInsideItsSpacing) {
  TRammeFelt felt;
  felt.SetBounds(0, 0, 370, 134);
  felt.GrundRamme()->SetAfstandLodret(4);
  felt.Repaint();
  EXPECT_EQ(felt.CompoRekt(), Rect(5, 1, 364, 132));
}

// The margins all have different values, so two that were swapped would show. Worked out,
// CompoRekt is (6, 9, 90, 64). IndreRekt follows the frame width alone, and GrundRekt ignores the
// margins altogether.
TEST(RammeFelt, EveryMarginOfTheFrameNarrowsTheContentArea) {
  TRammeFelt felt;
  felt.SetBounds(0, 0, 100, 80);
  TXCompoRamme& r = *felt.GrundRamme();
  r.SetBredde(2);
  r.SetAfstandLodret(3);
  r.SetAfstandVandret(5);
  r.SetEkstraVenstre(1);
  r.SetEkstraOppe(2);
  r.SetEkstraHojre(4);
  r.SetEkstraNede(8);
  felt.Repaint();
  EXPECT_EQ(felt.CompoRekt(), Rect(2 + 3 + 1, 2 + 5 + 2, 100 - (2 + 3 + 4) - 1, 80 - (2 + 5 + 8) - 1));
  EXPECT_EQ(felt.IndreRekt(), Rect(2, 2, 98, 78));
  EXPECT_EQ(felt.GrundRekt(), Rect(0, 0, 99, 79));
}

// The rectangles are cached, and a new size does not clear the cache; a change of the frame does.
// With TilpasAlign set the result is not kept as valid, so the following paint sees the new width:
// 120 − 1 − 1 = 118.
TEST(RammeFelt, ResizingAloneKeepsTheRectanglesUnlessTheFrameAsksOtherwise) {
  TRammeFelt felt;
  felt.Repaint();
  felt.SetBounds(0, 0, 100, 64);
  felt.Repaint();
  EXPECT_EQ(felt.CompoRekt(), Rect(1, 1, 62, 62)) << "cached since the first paint";
  EXPECT_EQ(felt.GrundRekt(), Rect(0, 0, 63, 63));

  // The outline setting itself moves no edge. The far edge becomes 98 because the rectangles are
  // worked out again at the width of 100.
  felt.GrundRamme()->SetOmrids(true);  // any change of the frame
  EXPECT_FALSE(felt.CompoBeregnet());
  EXPECT_TRUE(felt.Ugyldig());
  felt.Repaint();
  EXPECT_EQ(felt.CompoRekt(), Rect(1, 1, 98, 62));

  felt.GrundRamme()->SetTilpasAlign(true);
  felt.Repaint();
  EXPECT_FALSE(felt.CompoBeregnet()) << "worked out at every paint";
  felt.SetBounds(0, 0, 120, 64);
  felt.Repaint();
  EXPECT_EQ(felt.CompoRekt(), Rect(1, 1, 118, 62));
}

TEST(RammeFelt, AlignedChildrenGoInsideTheRingsOrTheContentArea) {
  TRammeFelt felt;
  felt.GrundRamme()->SetAfstandLodret(4);
  auto* barn = new TCustomControl(&felt);
  barn->SetAlign(alClient);
  // This area comes from the ring of width 1 alone, 64 − 2 = 62 each way; the spacing of 4 is not
  // yet taken into account.
  EXPECT_EQ(barn->geometry(), QRect(1, 1, 62, 62)) << "before the first paint: the client area less the rings";

  felt.GrundRamme()->SetNytClientRekt(true);
  // The rectangle's edges become a size by plain subtraction: 58 − 5 = 53 wide and 62 − 1 = 61
  // high. The child is placed without marking the rectangles as worked out, so the next paint
  // still does that itself.
  EXPECT_EQ(barn->geometry(), QRect(5, 1, 53, 61)) << "CompoRekt (5, 1, 58, 62), worked out afresh";
  EXPECT_FALSE(felt.CompoBeregnet());

  felt.GrundRamme()->SetNytClientRekt(false);
  felt.Repaint();
  // The panel grows by 16 pixels and the child does not, because alignment now reads the rectangle
  // kept from the paint at height 64.
  felt.SetBounds(0, 0, 64, 80);
  EXPECT_EQ(barn->geometry(), QRect(5, 1, 53, 61)) << "once painted, the cached CompoRekt";
}

TEST(RammeFelt, AChangeOfTheFrameMovesAlignedChildrenIntoTheNewAreaAtOnce) {
  TRammeFelt felt;
  felt.GrundRamme()->SetAfstandLodret(4);
  auto* barn = new TCustomControl(&felt);
  barn->SetAlign(alClient);
  felt.Repaint();
  felt.SetBounds(0, 0, 64, 80);
  ASSERT_EQ(barn->geometry(), QRect(5, 1, 53, 61)) << "the cached CompoRekt (5, 1, 58, 62)";

  // The change drops the cached rectangle and aligns the children at once, so the height of 80
  // finally counts too: right edge 64 − 9 − 1 = 54, bottom 80 − 1 − 1 = 78. The child therefore
  // moves before any paint.
  felt.GrundRamme()->SetAfstandLodret(8);
  EXPECT_EQ(barn->geometry(), QRect(9, 1, 45, 77)) << "CompoRekt (9, 1, 54, 78)";
  felt.GrundRamme()->SetBredde(3);
  EXPECT_EQ(barn->geometry(), QRect(11, 3, 41, 73)) << "CompoRekt (11, 3, 52, 76)";
  felt.Repaint();
  EXPECT_EQ(felt.CompoRekt(), Rect(11, 3, 52, 76)) << "where the next paint puts the content";
  // The Repaint above cached the rectangles again, so a further 10 pixels of height leave the
  // child where it is.
  felt.SetBounds(0, 0, 64, 90);
  EXPECT_EQ(barn->geometry(), QRect(11, 3, 41, 73));
}

// Inside the ring an 8 × 6 control leaves 6 × 4 pixels, which the 2 × 2 picture must fill
// completely. The top-right corner belongs to the shadow side and the bottom-left corner to the
// light side.
TEST(RammeFelt, PaintsItsFrameAndStretchesItsPictureInsideTheRings) {
  TRammeFelt felt;
  felt.SetBounds(0, 0, 8, 6);
  QImage rod(2, 2, QImage::Format_RGB32);
  rod.fill(Qt::red);
  TBitmap bitmap;
  bitmap.Assign(rod);
  felt.SetGrundBitmap(&bitmap);
  EXPECT_NE(felt.GrundBitmap(), &bitmap) << "the picture is copied into the control's own";
  felt.Repaint();
  const QRgb lys = ColorToRGB(clBtnHighlight), skygge = ColorToRGB(clBtnShadow);
  EXPECT_EQ(Tegning(felt.Billede(), QRect(0, 0, 8, 6), {{lys, 'L'}, {skygge, 'S'}, {qRgb(255, 0, 0), 'r'}}),
            Linjer({"LLLLLLLS",
                    "LrrrrrrS",
                    "LrrrrrrS",
                    "LrrrrrrS",
                    "LrrrrrrS",
                    "LSSSSSSS"}));
}

TEST(RammeFelt, AssigningAFrameCopiesItsSettingsAndKeepsTheOwnedOne) {
  TRammeFelt felt;
  TXCompoRamme* egen = felt.GrundRamme();
  TXCompoRamme andet;
  andet.SetBredde(3);
  andet.SetArt(rtRiflet);
  andet.SetNytClientRekt(true);
  // The paint makes the rectangles valid, so their being cleared afterwards can be put down to the
  // assignment.
  felt.Repaint();
  felt.SetGrundRamme(&andet);
  EXPECT_EQ(felt.GrundRamme(), egen);
  EXPECT_EQ(egen->Bredde(), 3);
  EXPECT_EQ(egen->Art(), rtRiflet);
  EXPECT_TRUE(egen->NytClientRekt());
  EXPECT_FALSE(felt.CompoBeregnet()) << "the copy is a change of the frame";
  // A later change to the source must not reach the control, which shows that values were copied
  // and no pointer was kept.
  andet.SetBredde(5);
  EXPECT_EQ(egen->Bredde(), 3);
}

// Both numbers start at 0 and not at −1, so before any field is set they cannot be read as "no
// field". AutoDim starts off here, whereas Kit::TFelter starts with it on.
TEST(PropVar, ANewControlHasNoActiveAndNoHoveredNumberBeyondZero) {
  TPropVar felt;
  EXPECT_EQ(felt.GetAktivNr(), 0);
  EXPECT_EQ(felt.GetOverNr(), 0);
  felt.SetOverNr(3);
  EXPECT_EQ(felt.GetOverNr(), 3);
  EXPECT_FALSE(felt.AutoDim());
}

// Each setting is tried twice, first with the value it holds and then with another. Only the
// second may clear the layout and ask for a repaint.
TEST(PropVar, LayoutSettingsClearTheLayoutOnlyWhenTheyChange) {
  Kit::TFelter felter;
  felter.SetAntalVandret(1);
  felter.SetAntalLodret(3);
  felter.SetAntalFelter(3);
  // The argument chooses between the value held and a different one. The held values are read from
  // the grid at the time of the call, since changes from earlier rows stay in force.
  const std::vector<std::pair<const char*, std::function<void(bool)>>> saettere = {
      {"AntalVandret", [&](bool nyt) { felter.SetAntalVandret(nyt ? 2 : felter.AntalVandret()); }},
      {"AntalLodret", [&](bool nyt) { felter.SetAntalLodret(nyt ? 4 : felter.AntalLodret()); }},
      {"AntalFelter", [&](bool nyt) { felter.SetAntalFelter(nyt ? 2 : felter.AntalFelter()); }},
      {"AutoDim", [&](bool nyt) { felter.SetAutoDim(nyt ? !felter.AutoDim() : felter.AutoDim()); }},
      {"NumLodret", [&](bool nyt) { felter.SetNumLodret(nyt ? !felter.NumLodret() : felter.NumLodret()); }},
      {"AntalIalt", [&](bool nyt) { felter.SetAntalIalt(nyt ? felter.AntalIalt() + 1 : felter.AntalIalt()); }},
  };
  for (const auto& [navn, saet] : saettere) {
    SCOPED_TRACE(navn);
    // The row before left the layout cleared and a repaint pending, so both are settled here
    // before the next setting is tried.
    felter.Repaint();
    ASSERT_TRUE(felter.FelterBeregnet());
    saet(false);
    EXPECT_TRUE(felter.FelterBeregnet());
    EXPECT_FALSE(felter.Ugyldig()) << "the same value repaints nothing";
    saet(true);
    EXPECT_FALSE(felter.FelterBeregnet());
    EXPECT_TRUE(felter.Ugyldig());
  }
}

// With AutoDim off the field takes the size it is given and the space left over is not shared out:
// 10 × 10 starts at (1, 1) and ends at 11. A new size is stored and asks for a repaint, but that
// paint reuses the layout it finds valid.
TEST(PropVar, FieldSizeRepaintsButCountsFromTheNextLayoutAndReactionsOnlyStore) {
  Kit::TFelter felter;
  felter.SetAutoDim(false);
  felter.SetAntalVandret(1);
  felter.SetAntalLodret(1);
  felter.SetAntalFelter(1);
  felter.SetFeltBredde(10);
  felter.SetFeltHojde(10);
  felter.Repaint();
  ASSERT_EQ(felter.Felt()[0].YR, Rect(1, 1, 11, 11));
  felter.SetFeltBredde(20);
  EXPECT_TRUE(felter.FelterBeregnet());
  EXPECT_TRUE(felter.Ugyldig());
  felter.Repaint();
  EXPECT_EQ(felter.Felt()[0].YR, Rect(1, 1, 11, 11)) << "the layout is still valid";

  felter.SetReaktion(rtInd);
  felter.SetOverReaktion(rtUd);
  felter.SetEnFunktionel(true);
  felter.SetRulFunktion(true);
  EXPECT_FALSE(felter.Ugyldig());
  EXPECT_TRUE(felter.FelterBeregnet());
}

}  // namespace
