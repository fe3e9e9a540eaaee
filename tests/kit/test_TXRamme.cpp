// The frame painter, pixel by pixel on small images.

#include "kit/TXRamme.h"
#include "tests/TestHjaelp.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>
#include <vector>

namespace {

// Frames are drawn on small images and read back as letters, one per pixel, so that the expected
// picture stands in the test as text. RammeTest holds the image, the canvas and a frame with a
// distinct colour for each role, and Vis turns the result into those letters. The order of raised,
// sunk and flat rings is checked both on drawn pixels and directly through RingArt. Later tests
// cover huge widths and rectangles, which setters call OnChange, what Assign copies, and drawing
// at a device pixel ratio of 2.
constexpr QRgb Bund = qRgb(255, 255, 255);

class RammeTest : public testing::Test {
 protected:
  // The colours must all differ from each other and from the background, or Vis could not tell
  // which part of the frame painted a pixel. The image is filled because a new QImage has
  // undefined contents.
  RammeTest() : billede(9, 8, QImage::Format_RGB32), can(&billede) {
    billede.fill(Bund);
    ramme.SetFarveLys(clYellow);
    ramme.SetFarveSkygge(clNavy);
    ramme.SetFarve(clRed);
    ramme.SetFeltFarve(clBlue);
    ramme.SetAktivFarve(clLime);
    ramme.SetOverFarve(clFuchsia);
  }

  void NytBillede(int bredde, int hojde) {
    billede = QImage(bredde, hojde, QImage::Format_RGB32);
    billede.fill(Bund);
    // The address is the same as before, but the size and the pixels behind it are new, so the
    // canvas is given the image again.
    can.SetBillede(&billede);
  }

  // L light, S shadow, F Farve, B fill, A AktivFarve, O OverFarve, K black, f button face.
  QString Vis() const {
    return Tegning(billede, billede.rect(),
                   {{Bund, '.'}, {qRgb(255, 255, 0), 'L'}, {qRgb(0, 0, 128), 'S'}, {qRgb(255, 0, 0), 'F'},
                    {qRgb(0, 0, 255), 'B'}, {qRgb(0, 255, 0), 'A'}, {qRgb(255, 0, 255), 'O'}, {qRgb(0, 0, 0), 'K'},
                    {ColorToRGB(clBtnFace), 'f'}});
  }

  // Must stay before can, whose constructor takes its address, so that it is built first and
  // destroyed last.
  QImage billede;
  TCanvas can;
  TXRamme ramme;
};

TEST_F(RammeTest, RaisedFrameWithSunkInnerRingFillAndOutline) {
  ramme.SetArt(rtUd);
  ramme.SetBredde(2);
  // Width 2 with depth 1 leaves no room for a flat ring: the outer one is raised, the inner one
  // sunk. The light right and bottom edges of the sunk ring, column 6 and row 5, are wholly
  // covered by the outline.
  ramme.SetDybde(1);
  ramme.SetFarveFelt(true);
  ramme.SetOmrids(true);
  ramme.MakeRamme(can, Rect(0, 0, 7, 6));
  // The outline lies on the outer ring at the left and top and one pixel
  // inside it at the right and bottom; the fill reaches the innermost ring.
  EXPECT_EQ(Vis(), Linjer({
                       "FFFFFFFS.",
                       "FSSSSSFS.",
                       "FSBBBBFS.",
                       "FSBBBBFS.",
                       "FSBBBBFS.",
                       "FFFFFFFS.",
                       "LSSSSSSS.",
                       ".........",
                   }));
  // The painter leaves the canvas as its last step set it.
  EXPECT_EQ(can.Pen().Color, clRed);
  EXPECT_EQ(can.Brush().Color, clBlue);
  EXPECT_EQ(can.Brush().Style, bsSolid);
}

TEST_F(RammeTest, RingColoursTakeTheBottomLeftAndTopRightCorners) {
  ramme.SetArt(rtInd);
  ramme.SetBredde(1);
  // Right and Bottom are inclusive for rings: the frame covers columns 1 to 5 and rows 1 to 4. The
  // first colour, S, owns the corner at (1, 4), and the second, L, the one at (5, 1).
  ramme.MakeRamme(can, Rect(1, 1, 5, 4));
  EXPECT_EQ(Vis(), Linjer({
                       ".........",
                       ".SSSSL...",
                       ".S...L...",
                       ".S...L...",
                       ".SLLLL...",
                       ".........",
                       ".........",
                       ".........",
                   }));
  // The second colour of a ring is drawn last and stays on the pen. For a sunk ring that is the
  // light one.
  EXPECT_EQ(can.Pen().Color, clYellow);
}

TEST_F(RammeTest, WidthZeroFillsWithoutTheLastColumnAndRowAndDrawsNoOutline) {
  ramme.SetArt(rtUd);
  ramme.SetFarveFelt(true);
  ramme.SetOmrids(true);
  // With no ring the rectangle counts as exclusive: the fill takes columns 1 to 4 and rows 1 to 3,
  // and leaves out Right 5 and Bottom 4.
  ramme.MakeRamme(can, Rect(1, 1, 5, 4));
  EXPECT_EQ(Vis(), Linjer({
                       ".........",
                       ".BBBB....",
                       ".BBBB....",
                       ".BBBB....",
                       ".........",
                       ".........",
                       ".........",
                       ".........",
                   }));
}

TEST_F(RammeTest, NegativeWidthDrawsNoRingButFillsAndOutlines) {
  ramme.SetBredde(-3);
  ramme.SetFarveFelt(true);
  ramme.SetOmrids(true);
  // Unlike width 0, a negative width fills the rectangle up to and including Right 4 and Bottom 3.
  // The outline still ends one pixel before them.
  ramme.MakeRamme(can, Rect(0, 0, 4, 3));
  EXPECT_EQ(Vis(), Linjer({
                       "FFFFB....",
                       "FBBFB....",
                       "FFFFB....",
                       "BBBBB....",
                       ".........",
                       ".........",
                       ".........",
                       ".........",
                   }));
}

TEST_F(RammeTest, ArtWithOutlineFlagAddsARingFillsAndOutlinesInFarve) {
  ramme.SetAnvendOmrids(true);
  ramme.SetFarveFelt(true);
  ramme.SetArt(rtUd);
  // The width is still 0, so the one ring seen here is the ring that AnvendOmrids adds. It is sunk
  // as the argument says, not raised as Art says, and Art is unchanged afterwards.
  ramme.MakeRammeArt(can, Rect(0, 0, 5, 4), rtInd);
  EXPECT_EQ(Vis(), Linjer({
                       "FFFFFL...",
                       "FBBBFL...",
                       "FBBBFL...",
                       "FFFFFL...",
                       "SLLLLL...",
                       ".........",
                       ".........",
                       ".........",
                   }));
  EXPECT_EQ(ramme.Art(), rtUd);
}

TEST_F(RammeTest, FlatRingsPreferTheActiveColourAndTheOutlineKeepsFarve) {
  ramme.SetBredde(1);
  ramme.SetOmrids(true);
  ramme.SetFarveOver(true);
  // Only FarveOver is set here, giving O. The second frame has both flags and comes out in A, so
  // the active colour wins over the hover colour.
  ramme.MakeRamme(can, Rect(0, 0, 4, 3));
  ramme.SetFarveAktiv(true);
  ramme.MakeRamme(can, Rect(5, 0, 8, 3));
  EXPECT_EQ(Vis(), Linjer({
                       "FFFFOFFFA",
                       "F..FOF.FA",
                       "FFFFOFFFA",
                       "OOOOOAAAA",
                       ".........",
                       ".........",
                       ".........",
                       ".........",
                   }));
}

TEST_F(RammeTest, StandardFrameIgnoresTheFramesOwnSettings) {
  NytBillede(9, 9);
  // The standard frame ends before Right and Bottom: a rectangle of 7 by 7 paints columns and rows
  // 0 to 6. Its edge is black and its middle the button face, although Farve is red and FeltFarve
  // blue.
  ramme.MakeStandard(can, Rect(0, 0, 7, 7), rrUd);
  const QString standard = Vis();
  EXPECT_EQ(standard, Linjer({
                          "KKKKKKK..",
                          "KLLLLLK..",
                          "KLLLLSK..",
                          "KLLffSK..",
                          "KLLffSK..",
                          "KLLSSSK..",
                          "KKKKKKK..",
                          ".........",
                          ".........",
                      }));
  ramme.SetBredde(4);
  ramme.SetArt(rtRiflet);
  ramme.SetDybde(1);
  ramme.SetOmrids(true);
  ramme.SetFarveFelt(true);
  billede.fill(Bund);
  // Width, kind, depth, outline and fill now all differ from the first drawing, yet the picture
  // must be the same. The light and shadow colours do still come from the frame.
  ramme.MakeStandard(can, Rect(0, 0, 7, 7), rrUd);
  EXPECT_EQ(Vis(), standard);

  billede.fill(Bund);
  // Without a direction the light and shadow bands both turn to Farve, while the black edge and
  // the button-face middle stay.
  ramme.MakeStandard(can, Rect(0, 0, 7, 7), rrIngen);
  EXPECT_EQ(Vis(), Linjer({
                       "KKKKKKK..",
                       "KFFFFFK..",
                       "KFFFFFK..",
                       "KFFffFK..",
                       "KFFffFK..",
                       "KFFFFFK..",
                       "KKKKKKK..",
                       ".........",
                       ".........",
                   }));
}

// The kind of every ring of a frame on (0, 0, 19, 19), read from the top row
// (first colour) and right column (second colour) of each ring: U raised,
// I sunk, F flat.
struct Ringe {
  const char* navn;
  TRammeType art;
  // Passed to SetBredde, SetDybde and SetRifleBredde: the number of rings, the rings in one raised
  // or sunk band, and the flat rings of a ridge.
  int bredde, dybde, rifle;
  // One letter per ring from the outside in, so its length must equal bredde.
  const char* forventet;
};

inline void PrintTo(const Ringe& p, std::ostream* os) { *os << p.navn; }

class RingeTest : public RammeTest, public testing::WithParamInterface<Ringe> {};

TEST_P(RingeTest, GiveTheirSequenceOfRaisedSunkAndFlatRings) {
  const Ringe& r = GetParam();
  // An image of 20 by 20 just holds the rectangle up to its inclusive edge at 19. The rings must
  // stay clear of each other to be read separately, and the widest in the table, 8, does.
  NytBillede(20, 20);
  ramme.SetArt(r.art);
  ramme.SetBredde(r.bredde);
  ramme.SetDybde(r.dybde);
  ramme.SetRifleBredde(r.rifle);
  ramme.MakeRamme(can, Rect(0, 0, 19, 19));
  QString arter;
  for (int i = 0; i < r.bredde; ++i) {
    // Ring i lies i pixels inside the rectangle. Both samples sit one pixel from its top right
    // corner, because the corner itself shows only the second colour.
    const TColor foerste = can.Pixel(i + 1, i), anden = can.Pixel(19 - i, i + 1);
    if (foerste == clYellow && anden == clNavy) arter += QLatin1Char('U');
    else if (foerste == clNavy && anden == clYellow) arter += QLatin1Char('I');
    else if (foerste == clRed && anden == clRed) arter += QLatin1Char('F');
    else arter += QLatin1Char('?');
  }
  EXPECT_EQ(arter, QLatin1String(r.forventet));
}

// A ridge repeats raised, flat, sunk, with the flat band only on the way from raised to sunk:
// depth 2 and flat width 1 give UU F II UU F. A plain frame has its main kind in the outer depth
// rings, the opposite in the inner ones and flat between. Depth 0 or a depth of at least the width
// makes all rings the main kind, and a negative depth makes them flat.
const Ringe RingeTabel[] = {
    {"RidgedOneOne4", rtRiflet, 4, 1, 1, "UFIU"},
    {"RidgedOneOne6", rtRiflet, 6, 1, 1, "UFIUFI"},
    {"RidgedTwoOne8", rtRiflet, 8, 2, 1, "UUFIIUUF"},
    {"RidgedNoFlatBand", rtRiflet, 5, 1, 0, "UIUIU"},
    {"RidgedDepthZero", rtRiflet, 3, 0, 2, "UUU"},
    {"RaisedDepthOne", rtUd, 4, 1, 0, "UFFI"},
    {"SunkDepthOne", rtInd, 2, 1, 0, "IU"},
    {"RaisedDepthZero", rtUd, 3, 0, 0, "UUU"},
    {"SunkDepthZero", rtInd, 3, 0, 0, "III"},
    {"FlatWhateverDepth", rtIngen, 3, 2, 0, "FFF"},
    {"DepthAtLeastWidth", rtUd, 3, 5, 0, "UUU"},
    {"NegativeDepth", rtInd, 3, -1, 0, "FFF"},
};

INSTANTIATE_TEST_SUITE_P(Ramme, RingeTest, testing::ValuesIn(RingeTabel),
                         [](const testing::TestParamInfo<Ringe>& p) { return p.param.navn; });

// The ridge pattern as a counter and a limit walk it ring by ring.
std::vector<TRammeRetning> RifletTrinForTrin(int N, int D, int W) {
  std::vector<TRammeRetning> arter;
  long long d1 = D, d2 = static_cast<long long>(D) + W;
  TRammeRetning c = rrUd;
  for (long long i = 1; i <= N; ++i) {
    arter.push_back(i <= d1 ? c : rrIngen);
    if (i == d2) {
      c = c == rrUd ? rrInd : rrUd;
      d1 = i + D;
      // Both limits count from the ring just reached. A sunk band gets only D because no flat
      // rings follow it, while a raised one gets D + W.
      d2 += c == rrInd ? D : static_cast<long long>(D) + W;
    }
  }
  return arter;
}

TEST(RingArt, RidgesFollowTheCounterAndLimitForEveryDepthAndWidth) {
  for (int D = -3; D <= 6; ++D) {
    // For depth 0 the walk above would call each ring flat, which is not what RingArt gives, so
    // that depth is left to the table.
    if (D == 0) continue;  // depth 0 makes every ring the main kind
    // A negative flat width cuts the raised band short. With D 3 and W -1 the turn comes at ring
    // 2, so two raised rings are followed by three sunk ones.
    for (int W = -8; W <= 6; ++W) {
      const std::vector<TRammeRetning> forventet = RifletTrinForTrin(40, D, W);
      for (int i = 1; i <= 40; ++i)
        ASSERT_EQ(TXRamme::RingArt(rtRiflet, 40, D, W, i), forventet[i - 1]) << "D " << D << ", W " << W << ", ring " << i;
    }
  }
}

TEST_F(RammeTest, RingsPastTheCanvasAreSkippedWithoutChangingThePicture) {
  // Rings crossing each other grow outward again; on a small canvas only the
  // first few can show, and drawing stops there.
  ramme.SetArt(rtRiflet);
  ramme.SetBredde(40);
  ramme.SetDybde(2);
  ramme.SetRifleBredde(1);
  ramme.SetFarveFelt(true);
  // The reference needs a canvas that cuts nothing off at the right or bottom. Ring 40 has moved
  // 39 pixels, so its left edge is at 2 + 39 = 41 and its top at 42, well inside 200.
  NytBillede(200, 200);
  ramme.MakeRamme(can, Rect(2, 3, 6, 5));
  // Only the part that the small canvas can hold is compared. A ring skipped too early there would
  // be missing from the second picture.
  const QImage stor = billede.copy(0, 0, 9, 8);
  NytBillede(9, 8);
  ramme.MakeRamme(can, Rect(2, 3, 6, 5));
  EXPECT_EQ(billede, stor);
}

TEST_F(RammeTest, AFrameFarWiderThanItsRectangleStillShowsItsFarRings) {
  // Ring 1000 and its neighbours come back onto the canvas after crossing.
  ramme.SetArt(rtUd);
  ramme.SetBredde(1010);
  ramme.SetDybde(1004);
  NytBillede(20, 20);
  // Ring i, counted from 0, has its left edge at -995 + i and its right edge at 1000 - i. The
  // right edge enters the canvas at i = 981 and the left at i = 995. They have crossed by i = 998,
  // where left is 3 and right is 2.
  ramme.MakeRamme(can, Rect(-995, -995, 1000, 1000));
  const QImage alle = billede;
  billede.fill(Bund);
  // The same frame is built from 1010 frames of width 1, each one pixel further in. Depth 1004
  // makes the first 1004 rings raised and the last six sunk, and the order must be kept because
  // later rings paint over earlier ones.
  for (int i = 0; i < 1010; ++i) {
    TXRamme en;
    en.SetFarveLys(clYellow);
    en.SetFarveSkygge(clNavy);
    en.SetFarve(clRed);
    en.SetArt(i < 1004 ? rtUd : rtInd);
    en.SetBredde(1);
    en.MakeRamme(can, Rect(-995 + i, -995 + i, 1000 - i, 1000 - i));
  }
  EXPECT_EQ(billede, alle);
  int malede = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) malede += billede.pixel(x, y) != Bund;
  // Guards against two blank images being equal: more than 100 of the 400 pixels must carry a
  // ring.
  EXPECT_GT(malede, 100);
}

TEST_F(RammeTest, ExtremeSettingsEndQuickly) {
  for (int v : {INT_MAX, INT_MIN}) {
    ramme.SetBredde(v);
    ramme.SetDybde(v);
    ramme.SetRifleBredde(v);
    ramme.SetFarveFelt(true);
    ramme.SetOmrids(true);
    // Asks MakeRammeArt for one ring more than the width, which is the edge case when the width is
    // INT_MAX.
    ramme.SetAnvendOmrids(true);
    for (TRammeType art : {rtIngen, rtUd, rtInd, rtRiflet}) {
      ramme.SetArt(art);
      ramme.MakeRamme(can, Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX));
      ramme.MakeRammeArt(can, Rect(0, 0, 5, 5), art);
      // Left is greater than Right here, so the rectangle is reversed as well as extreme.
      ramme.MakeStandard(can, Rect(INT_MAX - 1, INT_MIN, INT_MIN, INT_MAX), rrInd);
    }
  }
  // No pixels are compared. The test passes by reaching this line, so overflow shows up only in a
  // build with a sanitizer.
  SUCCEED() << "no sanitizer report and no endless loop";
}

TEST_F(RammeTest, TemporaryKindAndColourLeaveTheSettingsAndNotifyNoOne) {
  ramme.SetBredde(1);
  int kald = 0;
  ramme.OnChange = [&](TObject* afsender) {
    EXPECT_EQ(afsender, &ramme);
    ++kald;
  };
  // Kind and colour hold for this one call, while the width of 1 is the frame's own. The next call
  // uses the frame's shadow and light colours again.
  ramme.TempRammeCol(can, Rect(0, 0, 3, 2), rtIngen, clLime);
  ramme.TempRamme(can, Rect(4, 0, 7, 2), rtInd);
  EXPECT_EQ(Vis(), Linjer({
                       "AAAASSSL.",
                       "A..AS..L.",
                       "AAAASLLL.",
                       ".........",
                       ".........",
                       ".........",
                       ".........",
                       ".........",
                   }));
  EXPECT_EQ(ramme.Art(), rtIngen);
  EXPECT_EQ(ramme.Farve(), clRed);
  // Changing the settings through SetArt and SetFarve and then setting them back would have been
  // counted here, since both notify on a new value.
  EXPECT_EQ(kald, 0);
}

// Which setters call OnChange, with the value held and with another one.
struct Setter {
  const char* navn;
  // With false the setter gets the value already held, with true a different one. The flag is
  // added to numbers as 0 or 1 and compared with booleans by !=, which flips them only when it is
  // true.
  std::function<void(TXRamme&, bool nyVaerdi)> saet;
  int kaldSammeVaerdi;
  int kaldNyVaerdi;
};

inline void PrintTo(const Setter& p, std::ostream* os) { *os << p.navn; }

// The counts show three kinds of setter. Most notify only on a real change; IndreFelt and
// TilpasAlign notify even for the value held; KlikType, FarveAktiv, FarveOver and AnvendOmrids
// never do. The fixed new values, such as clAqua and rtRiflet, must differ from the defaults of a
// new frame, or the second count would test nothing.
const Setter Settere[] = {
    {"Bredde", [](TXRamme& r, bool ny) { r.SetBredde(r.Bredde() + ny); }, 0, 1},
    {"AfstandVandret", [](TXRamme& r, bool ny) { r.SetAfstandVandret(r.AfstandVandret() + ny); }, 0, 1},
    {"RifleBredde", [](TXRamme& r, bool ny) { r.SetRifleBredde(r.RifleBredde() + ny); }, 0, 1},
    {"Dybde", [](TXRamme& r, bool ny) { r.SetDybde(r.Dybde() + ny); }, 0, 1},
    {"Farve", [](TXRamme& r, bool ny) { r.SetFarve(ny ? clAqua : r.Farve()); }, 0, 1},
    {"Art", [](TXRamme& r, bool ny) { r.SetArt(ny ? rtRiflet : r.Art()); }, 0, 1},
    {"AfstandLodret", [](TXRamme& r, bool ny) { r.SetAfstandLodret(r.AfstandLodret() + ny); }, 0, 1},
    {"FarveFelt", [](TXRamme& r, bool ny) { r.SetFarveFelt(r.FarveFelt() != ny); }, 0, 1},
    {"FeltFarve", [](TXRamme& r, bool ny) { r.SetFeltFarve(ny ? clAqua : r.FeltFarve()); }, 0, 1},
    {"Retning", [](TXRamme& r, bool ny) { r.SetRetning(ny ? reBegge : r.Retning()); }, 0, 1},
    {"KlikType", [](TXRamme& r, bool ny) { r.SetKlikType(ny ? ktAlle : r.KlikType()); }, 0, 0},
    {"IndreFelt", [](TXRamme& r, bool ny) { r.SetIndreFelt(r.IndreFelt() != ny); }, 1, 1},
    {"EkstraNede", [](TXRamme& r, bool ny) { r.SetEkstraNede(r.EkstraNede() + ny); }, 0, 1},
    {"EkstraHojre", [](TXRamme& r, bool ny) { r.SetEkstraHojre(r.EkstraHojre() + ny); }, 0, 1},
    {"FarveAktiv", [](TXRamme& r, bool ny) { r.SetFarveAktiv(r.FarveAktiv() != ny); }, 0, 0},
    {"AktivFarve", [](TXRamme& r, bool ny) { r.SetAktivFarve(ny ? clAqua : r.AktivFarve()); }, 0, 1},
    {"EkstraVenstre", [](TXRamme& r, bool ny) { r.SetEkstraVenstre(r.EkstraVenstre() + ny); }, 0, 1},
    {"EkstraOppe", [](TXRamme& r, bool ny) { r.SetEkstraOppe(r.EkstraOppe() + ny); }, 0, 1},
    {"FarveSkygge", [](TXRamme& r, bool ny) { r.SetFarveSkygge(ny ? clAqua : r.FarveSkygge()); }, 0, 1},
    {"FarveLys", [](TXRamme& r, bool ny) { r.SetFarveLys(ny ? clAqua : r.FarveLys()); }, 0, 1},
    {"Omrids", [](TXRamme& r, bool ny) { r.SetOmrids(r.Omrids() != ny); }, 0, 1},
    {"TilpasAlign", [](TXRamme& r, bool ny) { r.SetTilpasAlign(r.TilpasAlign() != ny); }, 1, 1},
    {"FarveOver", [](TXRamme& r, bool ny) { r.SetFarveOver(r.FarveOver() != ny); }, 0, 0},
    {"OverFarve", [](TXRamme& r, bool ny) { r.SetOverFarve(ny ? clAqua : r.OverFarve()); }, 0, 1},
    {"AnvendOmrids", [](TXRamme& r, bool ny) { r.SetAnvendOmrids(r.AnvendOmrids() != ny); }, 0, 0},
};

class SetterTest : public testing::TestWithParam<Setter> {};

TEST_P(SetterTest, NotifiesAsItsKindSays) {
  TXRamme ramme;
  int kald = 0;
  ramme.OnChange = [&](TObject*) { ++kald; };
  GetParam().saet(ramme, false);
  EXPECT_EQ(kald, GetParam().kaldSammeVaerdi) << "the value held";
  // Reset so that the second count stands alone and does not include the call for the value held.
  kald = 0;
  GetParam().saet(ramme, true);
  EXPECT_EQ(kald, GetParam().kaldNyVaerdi) << "another value";
}

INSTANTIATE_TEST_SUITE_P(Ramme, SetterTest, testing::ValuesIn(Settere),
                         [](const testing::TestParamInfo<Setter>& p) { return p.param.navn; });

TEST(RammeIndstillinger, StartWithTheirDefaults) {
  TXRamme r;
  // With width 0 a frame draws no ring until it is given a width, so tests that expect rings set
  // one first.
  EXPECT_EQ(r.Bredde(), 0);
  EXPECT_EQ(r.Farve(), clBlack);
  EXPECT_EQ(r.Art(), rtIngen);
  EXPECT_EQ(r.FeltFarve(), clBlack);
  EXPECT_EQ(r.Retning(), reLodret);
  EXPECT_EQ(r.KlikType(), ktLodret);
  EXPECT_EQ(r.FarveSkygge(), clBtnShadow);
  EXPECT_EQ(r.FarveLys(), clBtnHighlight);
  EXPECT_EQ(r.AktivFarve(), clBlack);
  EXPECT_EQ(r.OverFarve(), clBlack);
  EXPECT_FALSE(r.FarveFelt() || r.Omrids() || r.AnvendOmrids() || r.TilpasAlign() || r.IndreFelt());
  EXPECT_FALSE(TXCompoRamme().NytClientRekt());
}

TEST(RammeIndstillinger, TakingOverCopiesEverySettingAndNotifiesOnce) {
  TXCompoRamme kilde, maal;
  // Each value differs from its default, so a setting that is not copied shows up. The numbers 3
  // to 11 and the colours also differ from each other, which reveals two settings copied
  // crosswise.
  kilde.SetBredde(3);
  kilde.SetAfstandVandret(4);
  kilde.SetRifleBredde(5);
  kilde.SetDybde(6);
  kilde.SetFarve(clAqua);
  kilde.SetArt(rtRiflet);
  kilde.SetAfstandLodret(7);
  kilde.SetFarveFelt(true);
  kilde.SetFeltFarve(clTeal);
  kilde.SetRetning(reIngen);
  kilde.SetKlikType(ktIndre);
  kilde.SetIndreFelt(true);
  kilde.SetEkstraNede(8);
  kilde.SetEkstraHojre(9);
  kilde.SetFarveAktiv(true);
  kilde.SetAktivFarve(clOlive);
  kilde.SetEkstraVenstre(10);
  kilde.SetEkstraOppe(11);
  kilde.SetFarveSkygge(clMaroon);
  kilde.SetFarveLys(clCream);
  kilde.SetOmrids(true);
  kilde.SetTilpasAlign(true);
  kilde.SetFarveOver(true);
  kilde.SetOverFarve(clPurple);
  kilde.SetAnvendOmrids(true);
  kilde.SetNytClientRekt(true);
  int kildeKald = 0, maalKald = 0;
  // Attached only after the settings are made, so the counters see nothing but the calls to
  // Assign.
  kilde.OnChange = [&](TObject*) { ++kildeKald; };
  maal.OnChange = [&](TObject*) { ++maalKald; };

  maal.Assign(kilde);
  EXPECT_EQ(maalKald, 1);
  EXPECT_EQ(kildeKald, 0);
  // OnChange is not one of the copied settings. Had it been copied, a change in the target would
  // be counted in kildeKald.
  ASSERT_TRUE(maal.OnChange) << "the target keeps its own notification";
  EXPECT_EQ(maal.Bredde(), 3);
  EXPECT_EQ(maal.AfstandVandret(), 4);
  EXPECT_EQ(maal.RifleBredde(), 5);
  EXPECT_EQ(maal.Dybde(), 6);
  EXPECT_EQ(maal.Farve(), clAqua);
  EXPECT_EQ(maal.Art(), rtRiflet);
  EXPECT_EQ(maal.AfstandLodret(), 7);
  EXPECT_TRUE(maal.FarveFelt());
  EXPECT_EQ(maal.FeltFarve(), clTeal);
  EXPECT_EQ(maal.Retning(), reIngen);
  EXPECT_EQ(maal.KlikType(), ktIndre);
  EXPECT_TRUE(maal.IndreFelt());
  EXPECT_EQ(maal.EkstraNede(), 8);
  EXPECT_EQ(maal.EkstraHojre(), 9);
  EXPECT_TRUE(maal.FarveAktiv());
  EXPECT_EQ(maal.AktivFarve(), clOlive);
  EXPECT_EQ(maal.EkstraVenstre(), 10);
  EXPECT_EQ(maal.EkstraOppe(), 11);
  EXPECT_EQ(maal.FarveSkygge(), clMaroon);
  EXPECT_EQ(maal.FarveLys(), clCream);
  EXPECT_TRUE(maal.Omrids());
  EXPECT_TRUE(maal.TilpasAlign());
  EXPECT_TRUE(maal.FarveOver());
  EXPECT_EQ(maal.OverFarve(), clPurple);
  EXPECT_TRUE(maal.AnvendOmrids());
  EXPECT_TRUE(maal.NytClientRekt());

  // Equal settings cause no notification, even though SetIndreFelt and SetTilpasAlign called on
  // their own notify for the value held.
  maal.Assign(kilde);
  EXPECT_EQ(maalKald, 1) << "nothing changed the second time";
  // A difference in this one setting of TXCompoRamme must be enough for Assign to copy it and
  // notify once.
  kilde.SetNytClientRekt(false);
  maal.Assign(kilde);
  EXPECT_EQ(maalKald, 2);
  EXPECT_FALSE(maal.NytClientRekt());
}

}  // namespace

namespace {

// Frames at the screen's resolution: at a device pixel ratio of 2 every
// ring is two device pixels wide and two long per logical pixel, so the
// frame is the 1x frame with each pixel a 2 x 2 block, kind by kind.
TEST(RammeSkala, AtTwoEveryPixelOfTheFrameIsATwoByTwoBlockOfTheOneTimesFrame) {
  struct Maade {
    const char* navn;
    // Draws one pattern in logical coordinates. It runs once for each image with the same
    // rectangle and must not depend on the scale.
    std::function<void(TXRamme&, TCanvas&)> tegn;
  };
  const std::vector<Maade> maader{
      {"haevet med fyld og omrids",
       [](TXRamme& r, TCanvas& c) {
         r.SetArt(rtUd);
         r.SetBredde(3);
         r.SetDybde(1);
         r.SetFarveFelt(true);
         r.SetOmrids(true);
         r.MakeRamme(c, Rect(1, 1, 13, 10));
       }},
      {"riflet",
       [](TXRamme& r, TCanvas& c) {
         r.SetArt(rtRiflet);
         r.SetBredde(6);
         r.SetDybde(1);
         r.SetRifleBredde(1);
         r.MakeRamme(c, Rect(0, 0, 15, 11));
       }},
      {"standard", [](TXRamme& r, TCanvas& c) { r.MakeStandard(c, Rect(2, 1, 12, 11), rrInd); }},
  };
  for (const Maade& m : maader) {
    QImage en(16, 12, QImage::Format_RGB32), to(32, 24, QImage::Format_RGB32);
    // At ratio 2 the 32 by 24 device pixels are 16 by 12 logical ones, the size of the other
    // image, so the same rectangles fit both.
    to.setDevicePixelRatio(2);
    for (QImage* b : {&en, &to}) {
      b->fill(Bund);
      // Canvas and frame are made anew for each image, so no pen, brush or setting carries over
      // from one scale to the other.
      TCanvas can(b);
      TXRamme ramme;
      ramme.SetFarveLys(clYellow);
      ramme.SetFarveSkygge(clNavy);
      ramme.SetFarve(clRed);
      ramme.SetFeltFarve(clBlue);
      m.tegn(ramme, can);
    }
    // Walks the device pixels of the large image. Integer division leads each back to its logical
    // pixel: (5, 3) is compared with (2, 1), as are (4, 2), (5, 2) and (4, 3).
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 32; ++x) ASSERT_EQ(to.pixel(x, y), en.pixel(x / 2, y / 2)) << m.navn << " at " << x << "," << y;
  }
}

}  // namespace
