// The canvas's pixel rules, checked pixel by pixel on small images.

#include "platform/TCanvas.h"
#include "tests/TestHjaelp.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

namespace {

constexpr QRgb Bund = qRgb(255, 255, 255);
constexpr QRgb PenFarve = qRgb(255, 0, 0);
constexpr QRgb Fyld = qRgb(0, 0, 255);

class CanvasTest : public testing::Test {
 protected:
  CanvasTest() : billede(10, 8, QImage::Format_RGB32), can(&billede) {
    billede.fill(Bund);
    can.Pen().Color = clRed;
    can.Brush().Color = clBlue;
  }

  QString Vis() const { return Tegning(billede, billede.rect(), {{Bund, '.'}, {PenFarve, 'P'}, {Fyld, 'B'}}); }

  QImage billede;
  TCanvas can;
};

TEST_F(CanvasTest, LineToStopsBeforeItsEndPoint) {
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

TEST_F(CanvasTest, RectangleWithoutPenFillsOnePixelLess) {
  can.Pen().Style = psClear;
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
  can.SetBillede(&stor);
  const TRect boks{5, 4, 25, 20};
  can.Ellipse(boks);
  QRect tegnet;
  for (int y = 0; y < stor.height(); ++y)
    for (int x = 0; x < stor.width(); ++x)
      if (stor.pixel(x, y) != Bund) tegnet |= QRect(x, y, 1, 1);
  EXPECT_EQ(tegnet, boks.ToQRect());
  EXPECT_EQ(stor.pixel(15, 12), Fyld);
  EXPECT_EQ(stor.pixel(5, 12), PenFarve);
  EXPECT_EQ(stor.pixel(24, 12), PenFarve);
  EXPECT_EQ(stor.pixel(15, 4), PenFarve);
  EXPECT_EQ(stor.pixel(15, 19), PenFarve);
  EXPECT_EQ(stor.pixel(5, 4), Bund);  // corners stay free
}

TEST_F(CanvasTest, PolygonIsFilledAndOutlined) {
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
  const int w = can.TextWidth(QStringLiteral("Hj")), h = can.TextHeight(QStringLiteral("Hj"));
  can.TextOut(x, y, QStringLiteral("Hj"));
  // With a solid brush the whole text cell is filled first.
  EXPECT_EQ(stor.pixel(x, y), Fyld);
  EXPECT_EQ(stor.pixel(x + w - 1, y + h - 1), Fyld);
  EXPECT_EQ(stor.pixel(x - 1, y), Bund);
  EXPECT_EQ(stor.pixel(x, y - 1), Bund);
  EXPECT_EQ(stor.pixel(x + w, y + h), Bund);

  stor.fill(Bund);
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
  EXPECT_EQ(can.Pixel(10, 8), clNone);
  EXPECT_EQ(billede.pixel(9, 7), Fyld);
}

// The line algorithm step by step over every pixel of the line, clipped per
// pixel: what the canvas must match, however it skips the steps outside.
void LinjeTrinForTrin(QImage& billede, int x0, int y0, int x1, int y1, QRgb farve) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int fejl = dx + dy;
  while (x0 != x1 || y0 != y1) {
    if (billede.rect().contains(x0, y0)) billede.setPixel(x0, y0, farve);
    const int e2 = 2 * fejl;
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
    froe = froe * 1103515245u + 12345u;
    return fra + int((froe >> 8) % unsigned(til - fra + 1));
  };
  for (int n = 0; n < 3000; ++n) {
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
  can.LineTo(INT_MAX, 3);
  can.MoveTo(INT_MIN, INT_MIN);
  can.LineTo(INT_MAX, INT_MAX);
  can.Brush().Style = bsClear;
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
  can.SetAendringsFlise(1);
  can.FillRect(TRect{1, 1, 3, 3});
  can.Rectangle(5, 4, 8, 7);
  EXPECT_EQ(varsler, 1) << "one notice per batch";
  EXPECT_EQ(can.TagAendret(), (std::vector<QRect>{QRect(1, 1, 2, 2), QRect(5, 4, 3, 3)}));
  EXPECT_TRUE(can.TagAendret().empty());
  can.SetPixel(0, 0, clRed);
  EXPECT_EQ(varsler, 2);
  // Tiles of 4: the pixel's tile, cut to the image.
  can.SetAendringsFlise(4);
  EXPECT_EQ(can.TagAendret(), std::vector<QRect>{QRect(0, 0, 10, 8)}) << "a new tile side keeps the pixel: all of it";
  can.SetPixel(9, 7, clRed);
  EXPECT_EQ(can.TagAendret(), std::vector<QRect>{QRect(8, 4, 2, 4)});
}

TEST(TColorTest, NamedColoursReadAndWriteByName) {
  EXPECT_EQ(ColorToIdent(clLime), QStringLiteral("clLime"));
  EXPECT_EQ(ColorToIdent(clInfoBk), QStringLiteral("clInfoBk"));
  EXPECT_EQ(ColorToIdent(RGBFarve(1, 2, 3)), QString());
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
  EXPECT_NE(ColorToRGB(clBtnFace), ColorToRGB(clBtnShadow));
  EXPECT_EQ(ColorToRGB(SystemFarve(9999)), qRgb(0, 0, 0));
}

}  // namespace
