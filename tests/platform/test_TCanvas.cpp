// The canvas's pixel rules, checked pixel by pixel on small images.

#include "platform/TCanvas.h"
#include "tests/TestHjaelp.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <climits>
#include <cstdlib>

namespace {

// These match clWhite's, clRed's and clBlue's pixels in an RGB32 image: qRgb gives full alpha, as
// QImage::pixel does for that format, so the values can be compared directly.
constexpr QRgb Bund = qRgb(255, 255, 255);
constexpr QRgb PenFarve = qRgb(255, 0, 0);
constexpr QRgb Fyld = qRgb(0, 0, 255);

// A small white image with a red pen and a blue brush, so that outline, fill and untouched ground
// can be told apart in every test.
class CanvasTest : public testing::Test {
 protected:
  CanvasTest() : billede(10, 8, QImage::Format_RGB32), can(&billede) {
    billede.fill(Bund);
    can.Pen().Color = clRed;
    can.Brush().Color = clBlue;
  }

  // Writes the image as text, one character per pixel, so that a whole picture is compared at once
  // and a failure can be read as a drawing.
  QString Vis() const { return Tegning(billede, billede.rect(), {{Bund, '.'}, {PenFarve, 'P'}, {Fyld, 'B'}}); }

  // Has to be declared before the canvas: members are built in this order, and the canvas is given
  // the image's address.
  QImage billede;
  TCanvas can;
};

TEST_F(CanvasTest, LineToStopsBeforeItsEndPoint) {
  // The first line colours x 1 to 5 only. The corner at 6, 1 comes from the second line, which
  // starts there and stops before 6, 5. The slanted line likewise leaves 4, 3 blank.
  can.MoveTo(1, 1);
  can.LineTo(6, 1);
  can.LineTo(6, 5);
  can.MoveTo(0, 7);
  can.LineTo(4, 3);
  EXPECT_EQ(Vis(), Linjer({
                       "..........",
                       ".PPPPPP...",
                       "......P...",
                       "......P...",
                       "...P..P...",
                       "..P.......",
                       ".P........",
                       "P.........",
                   }));
  // The pen stands on the end point although it is not drawn; that is what lets a chain of lines
  // meet without gaps.
  EXPECT_EQ(can.PenPos(), (TPoint{4, 3}));
}

TEST_F(CanvasTest, LineToWithClearPenOnlyMoves) {
  can.Pen().Style = psClear;
  can.MoveTo(0, 0);
  can.LineTo(9, 0);
  EXPECT_EQ(billede.pixel(0, 0), Bund);
  EXPECT_EQ(can.PenPos(), (TPoint{9, 0}));
}

TEST_F(CanvasTest, FillRectLeavesTheRightColumnAndBottomRow) {
  // Right and bottom are exclusive: this colours x 1 to 3 and y 1 to 2.
  can.FillRect(TRect{1, 1, 4, 3});
  can.FillRect(TRect{6, 5, 6, 7});  // empty: nothing
  can.FillRect(TRect{8, 6, 7, 7});  // reversed: nothing
  EXPECT_EQ(Vis(), Linjer({
                       "..........",
                       ".BBB......",
                       ".BBB......",
                       "..........",
                       "..........",
                       "..........",
                       "..........",
                       "..........",
                   }));
}

TEST_F(CanvasTest, RectangleOutlinesUpToOneLessAndFillsInside) {
  can.Rectangle(1, 1, 6, 5);
  can.Brush().Style = bsClear;
  // With the clear brush only the outline is drawn. The box covers x 6 to 9 and y 4 to 7, starting
  // just right of the first box, whose last column is 5.
  can.Rectangle(6, 4, 10, 8);
  EXPECT_EQ(Vis(), Linjer({
                       "..........",
                       ".PPPPP....",
                       ".PBBBP....",
                       ".PBBBP....",
                       ".PPPPPPPPP",
                       "......P..P",
                       "......P..P",
                       "......PPPP",
                   }));
}

// Boxes are written line by line in blocks of 16 pixels where the image's
// lines allow; whatever the start and width, the rule holds to the pixel.
TEST(CanvasLinjer, RectanglesOfEveryStartAndWidthOutlineAndFillExactlyTheirBox) {
  // The widths lie on and beside multiples of 16, and the starts run through more than one block,
  // so every alignment of a block's beginning and end is met. The widest box ends at 319, well
  // inside the 400 pixels.
  for (const int bredde : {1, 2, 3, 4, 5, 15, 16, 17, 18, 31, 32, 33, 47, 63, 64, 65, 100, 255, 256, 257, 300})
    for (int start = 0; start < 20; ++start) {
      QImage billede(400, 5, QImage::Format_RGB32);
      billede.fill(Bund);
      TCanvas can(&billede);
      can.Pen().Color = clRed;
      can.Brush().Color = clBlue;
      can.Rectangle(start, 1, start + bredde, 4);
      for (int y = 0; y < billede.height(); ++y)
        for (int x = 0; x < billede.width(); ++x) {
          const bool inde = x >= start && x < start + bredde && y >= 1 && y < 4;
          // Widths 1 and 2 are all outline. The box is three lines high, so only its middle line
          // can show the fill.
          const bool kant = inde && (x == start || x == start + bredde - 1 || y == 1 || y == 3);
          const QRgb ventet = !inde ? Bund : kant ? PenFarve : Fyld;
          ASSERT_EQ(billede.pixel(x, y), ventet)
              << "box from " << start << ", " << bredde << " wide: pixel " << x << "," << y;
        }
    }
}

TEST_F(CanvasTest, RectangleWithoutPenFillsOnePixelLess) {
  can.Pen().Style = psClear;
  // With a pen this box would cover x 1 to 4 and y 1 to 3. Without one the last column and row are
  // left out as well, giving 3 x 2 pixels.
  can.Rectangle(1, 1, 5, 4);
  EXPECT_EQ(Vis(), Linjer({
                       "..........",
                       ".BBB......",
                       ".BBB......",
                       "..........",
                       "..........",
                       "..........",
                       "..........",
                       "..........",
                   }));
}

TEST_F(CanvasTest, EllipseStaysInsideItsBoxAndTouchesEverySide) {
  QImage stor(40, 30, QImage::Format_RGB32);
  stor.fill(Bund);
  // The pen and brush of the fixture carry over to the new image.
  can.SetBillede(&stor);
  const TRect boks{5, 4, 25, 20};
  can.Ellipse(boks);
  QRect tegnet;
  for (int y = 0; y < stor.height(); ++y)
    for (int x = 0; x < stor.width(); ++x)
      if (stor.pixel(x, y) != Bund) tegnet |= QRect(x, y, 1, 1);
  // Equality with the box proves both halves of the rule: a pixel outside would make the rectangle
  // larger, an untouched side would make it smaller.
  EXPECT_EQ(tegnet, boks.ToQRect());
  EXPECT_EQ(stor.pixel(15, 12), Fyld);
  EXPECT_EQ(stor.pixel(5, 12), PenFarve);
  EXPECT_EQ(stor.pixel(24, 12), PenFarve);
  EXPECT_EQ(stor.pixel(15, 4), PenFarve);
  EXPECT_EQ(stor.pixel(15, 19), PenFarve);
  EXPECT_EQ(stor.pixel(5, 4), Bund);  // corners stay free
}

TEST_F(CanvasTest, PolygonIsFilledAndOutlined) {
  // The first point is given again at the end, so the outline is closed by the list itself.
  const TPoint trekant[] = {{1, 6}, {8, 6}, {4, 1}, {1, 6}};
  can.Polygon(trekant);
  EXPECT_EQ(billede.pixel(1, 6), PenFarve);
  EXPECT_EQ(billede.pixel(8, 6), PenFarve);
  EXPECT_EQ(billede.pixel(4, 1), PenFarve);
  EXPECT_EQ(billede.pixel(4, 5), Fyld);
  EXPECT_EQ(billede.pixel(4, 7), Bund);
  EXPECT_EQ(billede.pixel(0, 0), Bund);
}

TEST_F(CanvasTest, TextOutPutsTheTextCellsTopLeftCornerAtThePoint) {
  QImage stor(120, 40, QImage::Format_RGB32);
  stor.fill(Bund);
  can.SetBillede(&stor);
  can.Font() = TFont(QStringLiteral("Tahoma"), -13, clBlack);
  const int x = 7, y = 5;
  // The text cell is defined by these two measures; the fill must cover exactly that, with its
  // last pixel at x + w - 1, y + h - 1.
  const int w = can.TextWidth(QStringLiteral("Hj")), h = can.TextHeight(QStringLiteral("Hj"));
  can.TextOut(x, y, QStringLiteral("Hj"));
  // With a solid brush the whole text cell is filled first.
  EXPECT_EQ(stor.pixel(x, y), Fyld);
  EXPECT_EQ(stor.pixel(x + w - 1, y + h - 1), Fyld);
  EXPECT_EQ(stor.pixel(x - 1, y), Bund);
  EXPECT_EQ(stor.pixel(x, y - 1), Bund);
  EXPECT_EQ(stor.pixel(x + w, y + h), Bund);

  stor.fill(Bund);
  // Without the cell's fill only the glyphs remain on white, and a grey below 128 counts a pixel
  // as ink, leaving out the faint edges of smoothed glyphs.
  can.Brush().Style = bsClear;
  can.TextOut(x, y, QStringLiteral("Hj"));
  QRect blaek;
  for (int yy = 0; yy < stor.height(); ++yy)
    for (int xx = 0; xx < stor.width(); ++xx)
      if (qGray(stor.pixel(xx, yy)) < 128) blaek |= QRect(xx, yy, 1, 1);
  ASSERT_FALSE(blaek.isEmpty());
  EXPECT_TRUE(QRect(x, y, w, h).contains(blaek)) << blaek.x() << "," << blaek.y();
  EXPECT_LE(blaek.top() - y, h / 3) << "the capital's top sits near the cell's top";
}

TEST_F(CanvasTest, DrawingOutsideTheImageIsClipped) {
  can.FillRect(TRect{-5, -5, 100, 100});
  can.Rectangle(-20, -20, 50, 50);
  can.Ellipse(-20, -20, 50, 50);
  can.MoveTo(-100, -50);
  can.LineTo(100, 60);
  can.SetPixel(10, 8, clRed);
  // The image ends at 9, 7, so 10, 8 is just outside: writing there did nothing, and reading it
  // gives clNone.
  EXPECT_EQ(can.Pixel(10, 8), clNone);
  // The outlines of the box and the ellipse lie outside the image and the line leaves through the
  // bottom edge before x 9, so the corner keeps its fill.
  EXPECT_EQ(billede.pixel(9, 7), Fyld);
}

// The line algorithm step by step over every pixel of the line, clipped per
// pixel: what the canvas must match, however it skips the steps outside.
void LinjeTrinForTrin(QImage& billede, int x0, int y0, int x1, int y1, QRgb farve) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  // The error term decides which way to step. From 0, 0 to 4, 2 it starts at 4 - 2 = 2, and the
  // pixels are 0,0 then 1,1 then 2,1 then 3,2; the end point is left out, as in LineTo.
  int fejl = dx + dy;
  while (x0 != x1 || y0 != y1) {
    // Only the drawing is skipped outside the image. The steps must still be taken, or the line
    // would enter the image at another place.
    if (billede.rect().contains(x0, y0)) billede.setPixel(x0, y0, farve);
    const int e2 = 2 * fejl;
    // Both conditions may hold in the same round, which gives a diagonal step. Both use e2 from
    // before either change.
    if (e2 >= dy) {
      fejl += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      fejl += dx;
      y0 += sy;
    }
  }
}

TEST_F(CanvasTest, LinesMatchTheStepByStepAlgorithmInEveryDirectionAndWhenClipped) {
  QImage forventet(10, 8, QImage::Format_RGB32);
  unsigned froe = 12345;
  const auto tilfaeldig = [&froe](int fra, int til) {
    // Unsigned arithmetic wraps by definition, so the same lines are drawn in every run. The
    // lowest bits of such a generator repeat quickly and are shifted away below.
    froe = froe * 1103515245u + 12345u;
    // Both ends are included: -25 to 35 has 61 values, and a remainder of 0 to 60 is added to -25.
    return fra + int((froe >> 8) % unsigned(til - fra + 1));
  };
  for (int n = 0; n < 3000; ++n) {
    // The range goes well beyond the 10 x 8 image on all sides, so lines enter it, leave it, cross
    // it or miss it.
    const int x0 = tilfaeldig(-25, 35), y0 = tilfaeldig(-25, 35), x1 = tilfaeldig(-25, 35), y1 = tilfaeldig(-25, 35);
    billede.fill(Bund);
    forventet.fill(Bund);
    can.MoveTo(x0, y0);
    can.LineTo(x1, y1);
    LinjeTrinForTrin(forventet, x0, y0, x1, y1, PenFarve);
    ASSERT_EQ(billede, forventet) << "(" << x0 << ", " << y0 << ") to (" << x1 << ", " << y1 << ")";
  }
}

TEST_F(CanvasTest, LinesAndRectanglesFarLargerThanTheImageCostOnlyTheirVisiblePart) {
  can.MoveTo(INT_MIN, 3);
  // The length of this line does not fit in an int, and walking it pixel by pixel would take some
  // four billion steps.
  can.LineTo(INT_MAX, 3);
  can.MoveTo(INT_MIN, INT_MIN);
  can.LineTo(INT_MAX, INT_MAX);
  can.Brush().Style = bsClear;
  // All four sides lie outside the image and the brush is clear, so nothing of this box shows.
  can.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  can.Rectangle(-1, 1, INT_MAX, 6);
  can.Brush().Style = bsSolid;
  can.FillRect(TRect{INT_MIN, INT_MIN, INT_MAX, 0});
  EXPECT_EQ(Vis(), Linjer({
                       "P.........",
                       "PPPPPPPPPP",
                       "..P.......",
                       "PPPPPPPPPP",
                       "....P.....",
                       "PPPPPPPPPP",
                       "......P...",
                       ".......P..",
                   }));
}

TEST_F(CanvasTest, RemembersWhatWasDrawnInItsTiles) {
  int varsler = 0;
  can.OnAendring = [&varsler] { ++varsler; };
  // With tiles of one pixel the reported rectangles are exactly those drawn.
  can.SetAendringsFlise(1);
  can.FillRect(TRect{1, 1, 3, 3});
  can.Rectangle(5, 4, 8, 7);
  // The second shape gives no new notice while the first is still waiting to be taken. Taking the
  // changes arms the notice again, which is why the pixel below brings the count to 2.
  EXPECT_EQ(varsler, 1) << "one notice per batch";
  EXPECT_EQ(can.TagAendret(), (std::vector<QRect>{QRect(1, 1, 2, 2), QRect(5, 4, 3, 3)}));
  EXPECT_TRUE(can.TagAendret().empty());
  can.SetPixel(0, 0, clRed);
  EXPECT_EQ(varsler, 2);
  // Tiles of 4: the pixel's tile, cut to the image.
  can.SetAendringsFlise(4);
  EXPECT_EQ(can.TagAendret(), std::vector<QRect>{QRect(0, 0, 10, 8)}) << "a new tile side keeps the pixel: all of it";
  // The tile across starts at 8 and is cut at the image's width of 10, leaving 2 pixels.
  can.SetPixel(9, 7, clRed);
  EXPECT_EQ(can.TagAendret(), std::vector<QRect>{QRect(8, 7, 2, 1)}) << "the tile across, its row down";
}

TEST(TColorTest, NamedColoursReadAndWriteByName) {
  EXPECT_EQ(ColorToIdent(clLime), QStringLiteral("clLime"));
  EXPECT_EQ(ColorToIdent(clInfoBk), QStringLiteral("clInfoBk"));
  // A colour without a name gives an empty text, not a number.
  EXPECT_EQ(ColorToIdent(RGBFarve(1, 2, 3)), QString());
  // Case does not matter when reading, but the whole name must match: clLimegreen is not taken for
  // clLime.
  EXPECT_EQ(IdentToColor(QStringLiteral("clbtnface")), clBtnFace);
  EXPECT_EQ(IdentToColor(QStringLiteral("clLime")), clLime);
  EXPECT_FALSE(IdentToColor(QStringLiteral("clLimegreen")).has_value());
}

TEST(TColorTest, PlainColoursAreBlueGreenRedAndSystemColoursComeFromTheLook) {
  EXPECT_EQ(ColorToRGB(clRed), qRgb(255, 0, 0));
  EXPECT_EQ(ColorToRGB(clMoneyGreen), qRgb(192, 220, 192));
  EXPECT_EQ(ColorToRGB(clSkyBlue), qRgb(166, 202, 240));
  EXPECT_EQ(ColorToRGB(RGBFarve(1, 2, 3)), qRgb(1, 2, 3));
  EXPECT_EQ(RGBToColor(qRgb(255, 251, 240)), clCream);
  EXPECT_EQ(ColorToRGB(clBtnHighlight), qRgb(255, 255, 255));
  // These two come from the look, so they are only required to differ.
  EXPECT_NE(ColorToRGB(clBtnFace), ColorToRGB(clBtnShadow));
  // A system colour number outside the known ones gives black.
  EXPECT_EQ(ColorToRGB(SystemFarve(9999)), qRgb(0, 0, 0));
}

}  // namespace

namespace {

// A canvas over an image of w x h logical pixels at a device pixel ratio.
struct Skaleret {
  // The image gets the device pixels that w x h logical pixels take up, for instance 20 x 24 for
  // 10 x 12 at a ratio of 2.
  Skaleret(int w, int h, qreal skala)
      : billede(int(EnhedsKant(w, skala)), int(EnhedsKant(h, skala)), QImage::Format_RGB32), can(&billede) {
    billede.setDevicePixelRatio(skala);
    billede.fill(Bund);
    // Given again because the canvas was built on the image while its ratio was still 1.
    can.SetBillede(&billede);
    can.Pen().Color = clRed;
    can.Brush().Color = clBlue;
  }
  QImage billede;
  TCanvas can;
};

// Fills, boxes, straight lines and single pixels: what a canvas at 1 draws.
void TegnLige(TCanvas& c) {
  // Only shapes with level and upright edges are used here. Slanted lines and curves are left out,
  // as the comparison needs pictures that are pure enlargements of each other.
  c.FillRect(TRect{1, 1, 4, 3});
  c.Rectangle(5, 1, 9, 6);
  c.Brush().Style = bsClear;
  c.Rectangle(0, 4, 3, 8);
  c.Brush().Style = bsSolid;
  c.MoveTo(2, 9);
  c.LineTo(9, 9);
  c.LineTo(9, 6);
  c.MoveTo(0, 10);
  c.LineTo(0, 12);
  c.SetPixel(4, 11, clLime);
}

// The parameter is the device pixel ratio.
class SkaleretCanvas : public testing::TestWithParam<qreal> {};

TEST_P(SkaleretCanvas, FillsBoxesAndStraightLinesAreTheirLogicalPixelsAsDeviceBlocks) {
  const qreal skala = GetParam();
  Skaleret en(10, 12, 1), s(10, 12, skala);
  TegnLige(en.can);
  TegnLige(s.can);
  // The canvas reports its size in logical pixels, whatever the image holds.
  ASSERT_EQ(s.can.Flade(), QSize(10, 12));
  // Every device pixel shows the 1x pixel of the logical pixel whose block it lies in.
  for (int y = 0; y < s.billede.height(); ++y)
    for (int x = 0; x < s.billede.width(); ++x)
      ASSERT_EQ(s.billede.pixel(x, y), en.billede.pixel(s.can.FraEnhed(x), s.can.FraEnhed(y)))
          << "device pixel " << x << "," << y << " at " << skala;
  EXPECT_EQ(s.can.Pixel(4, 11), clLime);
}

TEST_P(SkaleretCanvas, LogicalPixelsAreBlocksThatTileTheDevicePixels) {
  Skaleret s(4, 4, GetParam());
  // Negative places are tried too: at 2, logical -1 is device -2 and -1, and a division that
  // rounds towards zero would put device -1 in logical 0.
  for (int x = -50; x < 50; ++x) {
    // Strictly rising edges give each logical pixel at least one device pixel, and since a block
    // ends where the next begins, there is neither gap nor overlap.
    ASSERT_LT(s.can.TilEnhed(x), s.can.TilEnhed(x + 1)) << x;
    for (std::int64_t d = s.can.TilEnhed(x); d < s.can.TilEnhed(x + 1); ++d) ASSERT_EQ(s.can.FraEnhed(d), x) << d;
  }
}

TEST_P(SkaleretCanvas, TheWindowIsToldOfDevicePixelsInTilesOfLogicalSize) {
  const qreal skala = GetParam();
  Skaleret s(40, 40, skala);
  // Taken and dropped, so that nothing marked during the set-up counts. It must happen before the
  // tile side changes, which would turn a waiting mark into the whole image.
  s.can.TagAendret();
  s.can.SetAendringsFlise(8);
  // One logical pixel, in the tile from 8 to 16. At 2 the window is told of QRect(16, 18, 16, 2):
  // the whole tile across, but only the pixel's own two lines down.
  s.can.FillRect(TRect{9, 9, 10, 10});
  const int flise = int(EnhedsKant(8, skala));
  const int top = int(EnhedsKant(9, skala)), bund = int(EnhedsKant(10, skala));
  EXPECT_EQ(s.can.TagAendret(), std::vector<QRect>{QRect(flise, top, flise, bund - top)});
}

// A cell drawn again in another colour over its own outline: the same
// pixels as a box, but only its inside is news to the window.
TEST(SkaleretCanvas, ABoxOverItsOwnOutlineDrawsTheBoxAndTellsOnlyItsInside) {
  for (const qreal skala : {1.0, 1.5, 2.0}) {
    Skaleret kasse(24, 24, skala), igen(24, 24, skala);
    // Both canvases get the same first box, and only the brush changes afterwards, so the outline
    // already there is the right one for the second drawing.
    for (Skaleret* s : {&kasse, &igen}) {
      s->can.SetAendringsFlise(8);
      s->can.Rectangle(TRect{8, 8, 16, 16});
      s->can.TagAendret();
      s->can.Brush().Color = clLime;
    }
    kasse.can.Rectangle(TRect{8, 8, 16, 16});
    igen.can.RectangleSammeOmrids(TRect{8, 8, 16, 16});
    EXPECT_EQ(igen.billede, kasse.billede) << skala;
    const int flise = int(EnhedsKant(8, skala));
    const int top = int(EnhedsKant(9, skala)), bund = int(EnhedsKant(15, skala));
    EXPECT_EQ(igen.can.TagAendret(), std::vector<QRect>{QRect(flise, top, flise, bund - top)}) << skala;
    EXPECT_EQ(kasse.can.TagAendret(), std::vector<QRect>{QRect(flise, flise, flise, flise)}) << skala;
  }
}

INSTANTIATE_TEST_SUITE_P(Skalaer, SkaleretCanvas, testing::Values(1.25, 1.5, 2.0, 3.0),
                         [](const testing::TestParamInfo<qreal>& p) {
                           // Test names may hold only letters, digits and underscores, so 1.25
                           // becomes Skala125.
                           return "Skala" + std::to_string(int(p.param * 100));
                         });

// The 1x picture with every pixel a k x k block.
QImage Forstoerret(const QImage& en, int k) {
  // The fast transformation repeats pixels without blending, so a whole factor gives clean blocks.
  QImage stor = en.scaled(en.width() * k, en.height() * k, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  stor.setDevicePixelRatio(k);
  return stor;
}

TEST(SkaleretCanvas, AnEllipseAtTwoIsDrawnAtTheDeviceResolutionNotStretched) {
  Skaleret en(16, 16, 1), to(16, 16, 2);
  for (TCanvas* c : {&en.can, &to.can}) c->Ellipse(0, 0, 16, 16);
  const QImage& b = to.billede;
  EXPECT_NE(b, Forstoerret(en.billede, 2));
  // Round and whole: symmetric both ways, the corners left alone, the
  // outline two device pixels thick at the top and the left, filled inside.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      // The image is 32 device pixels each way, so 31 - x mirrors a column.
      ASSERT_EQ(b.pixel(x, y), b.pixel(31 - x, y)) << x << "," << y;
      ASSERT_EQ(b.pixel(x, y), b.pixel(x, 31 - y)) << x << "," << y;
    }
  EXPECT_EQ(b.pixel(0, 0), Bund);
  EXPECT_EQ(b.pixel(2, 2), Bund);
  EXPECT_EQ(b.pixel(15, 0), PenFarve);
  EXPECT_EQ(b.pixel(15, 1), PenFarve);
  EXPECT_EQ(b.pixel(15, 2), Fyld);
  EXPECT_EQ(b.pixel(0, 16), PenFarve);
  EXPECT_EQ(b.pixel(1, 16), PenFarve);
  EXPECT_EQ(b.pixel(16, 16), Fyld);
  // Steps of a single device pixel somewhere along the curve.
  bool enkelt = false;
  // Each round looks at one 2 x 2 block. A stretched picture has one colour in every such block,
  // so a single mixed block proves that the curve was drawn finer.
  for (int y = 0; y < 32; y += 2)
    for (int x = 0; x < 32; x += 2)
      if (b.pixel(x, y) != b.pixel(x + 1, y) || b.pixel(x, y) != b.pixel(x, y + 1)) enkelt = true;
  EXPECT_TRUE(enkelt);
}

// The rectangle holding every pixel that is not the background.
QRect Blaek(const QImage& b) {
  // Starts as a null rectangle, which takes on the first one joined to it; an image of pure
  // background thus gives an empty result.
  QRect r;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x)
      if (b.pixel(x, y) != Bund) r |= QRect(x, y, 1, 1);
  return r;
}

TEST(SkaleretCanvas, TextAtTwoHasTheDevicePixelsOfTwiceTheFontNotTheStretchedGlyphs) {
  Skaleret en(60, 20, 1), to(60, 20, 2);
  for (TCanvas* c : {&en.can, &to.can}) {
    c->Font() = TFont(QStringLiteral("DejaVu Sans"), -11, clBlack);
    // A solid brush would fill the text cell, and Blaek would then measure the cell instead of the
    // glyphs.
    c->Brush().Style = bsClear;
    c->TextOut(2, 2, QStringLiteral("Celler"));
  }
  const QRect r1 = Blaek(en.billede), r2 = Blaek(to.billede);
  ASSERT_FALSE(r1.isEmpty());
  // A few device pixels are allowed, since glyph edges are rounded separately at each size.
  EXPECT_NEAR(r2.width(), 2 * r1.width(), 3);
  EXPECT_NEAR(r2.height(), 2 * r1.height(), 3);
  EXPECT_NE(to.billede, Forstoerret(en.billede, 2));
  EXPECT_EQ(to.can.TextWidth(QStringLiteral("Celler")), en.can.TextWidth(QStringLiteral("Celler"))) << "logical";
}

TEST(SkaleretCanvas, PicturesGoOnPixelForPixelAtTheirOwnRatioAndAreScaledOtherwise) {
  Skaleret to(8, 8, 2);
  QImage skarp(8, 8, QImage::Format_RGB32);
  skarp.setDevicePixelRatio(2);
  skarp.fill(Qt::white);
  skarp.setPixel(1, 0, qRgb(255, 0, 0));
  // Logical 1, 1 is device 2, 2, so the picture's red pixel at 1, 0 must land on 3, 2.
  to.can.Draw(1, 1, skarp);
  EXPECT_EQ(to.billede.pixel(3, 2), qRgb(255, 0, 0)) << "one device pixel";
  EXPECT_EQ(to.billede.pixel(2, 2), qRgb(255, 255, 255));
  QImage grov(2, 2, QImage::Format_RGB32);
  grov.fill(qRgb(0, 0, 255));
  to.can.Draw(5, 5, grov);
  // The copy starts at device 8, 8 and the picture at 10, 10, hence 2, 2. The sharp picture
  // reaches into this part, but it is white there and counts as background.
  EXPECT_EQ(Blaek(to.billede.copy(8, 8, 8, 8)), QRect(2, 2, 4, 4)) << "2 logical pixels, 4 device pixels";
}

TEST(SkaleretCanvas, APicturePartlyOutsideTheImageIsCutAtItsEdges) {
  QImage billede(5, 4, QImage::Format_RGB32);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x) billede.setPixel(x % 5, y % 4, qRgb(40 * x, 50 * y, 0));
  // On the 6 x 5 image these cut the picture at the left and top, cut it at the right and bottom,
  // miss the image altogether, and fit exactly.
  for (const QPoint hjoerne : {QPoint(-2, -1), QPoint(3, 2), QPoint(-6, 0), QPoint(1, 1)}) {
    Skaleret en(6, 5, 1);
    QImage forventet = en.billede;
    // Painting separates the copy from en.billede, which stays blank for Draw. The painter is a
    // temporary and has finished before the images are compared.
    QPainter(&forventet).drawImage(hjoerne, billede);
    en.can.Draw(hjoerne.x(), hjoerne.y(), billede);
    EXPECT_EQ(en.billede, forventet) << hjoerne.x() << "," << hjoerne.y();
  }
}

}  // namespace
