// The universe control on its backing image: size, cell pixels, and drawing
// only what changes.

#include "GitterHjaelp.h"
#include "TGrundElement.h"
#include "TestHjaelp.h"

#include <gtest/gtest.h>

namespace {

const QRgb Sort = qRgb(0, 0, 0);
const QRgb Graa = qRgb(128, 128, 128);
const QRgb Pengegroen = qRgb(192, 220, 192);

class GrundElementTest : public testing::Test {
 protected:
  GrundElementTest() {
    hovedvindue.resize(724, 561);
    univers = new TGrundElement(&hovedvindue);
  }

  const QImage& Billede() { return univers->Billede(); }

  QWidget hovedvindue;
  TGrundElement* univers;
};

TEST_F(GrundElementTest, FillsTheClientAreaBetweenTheBarsWith45By31CellsOf16Pixels) {
  EXPECT_EQ(univers->geometry(), QRect(0, 32, 724, 499));
  EXPECT_EQ(univers->Gitter().AntalVandret(), 45);
  EXPECT_EQ(univers->Gitter().AntalLodret(), 31);
  EXPECT_EQ(univers->getGenerationsNo(), QStringLiteral("-1"));
  EXPECT_EQ(univers->cursor().shape(), Qt::PointingHandCursor);

  univers->Repaint();
  // The four columns right of the last cell and the three rows below the
  // last row show only the background.
  for (int y = 0; y < 499; y += 7)
    for (int x = 720; x < 724; ++x) ASSERT_EQ(Billede().pixel(x, y), Sort) << x << "," << y;
  for (int x = 0; x < 724; x += 5)
    for (int y = 496; y < 499; ++y) ASSERT_EQ(Billede().pixel(x, y), Sort) << x << "," << y;
  EXPECT_EQ(Billede().pixel(719, 495), Graa) << "the last cell's corner";
}

TEST_F(GrundElementTest, EmptyAndLivingCellsAreOutlinedInGreyAndFilled) {
  univers->Repaint();
  univers->saetFelt(2, 1, true);
  const QString forventet = Linjer({
      "GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG",
      "G..............GGPPPPPPPPPPPPPPG",
      "G..............GGPPPPPPPPPPPPPPG",
  });
  EXPECT_EQ(Tegning(Billede(), QRect(0, 0, 32, 3), {{Sort, '.'}, {Graa, 'G'}, {Pengegroen, 'P'}}), forventet);
  EXPECT_EQ(Billede().pixel(16, 15), Graa);
  EXPECT_EQ(Billede().pixel(31, 15), Graa);
  EXPECT_EQ(Billede().pixel(24, 8), Pengegroen);
  EXPECT_EQ(univers->Gitter().GenerationsNo(), 0);
}

TEST_F(GrundElementTest, AStepRedrawsTheCellsThatChangedAndNoOthers) {
  univers->Repaint();
  for (int j = 2; j <= 4; ++j) univers->saetFelt(3, j, true);
  // A mark in a cell that will not change must survive the step.
  univers->Canvas().SetPixel(100, 100, clRed);
  ASSERT_TRUE(univers->generationGo());
  EXPECT_EQ(Billede().pixel(100, 100), qRgb(255, 0, 0));
  EXPECT_EQ(Billede().pixel(2 * 16 + 8, 1 * 16 + 8), Sort) << "(3,2) died";
  EXPECT_EQ(Billede().pixel(1 * 16 + 8, 2 * 16 + 8), Pengegroen) << "(2,3) was born";
  EXPECT_EQ(Billede().pixel(2 * 16 + 8, 2 * 16 + 8), Pengegroen) << "(3,3) lives on";
  EXPECT_EQ(univers->getGenerationsNo(), QStringLiteral("1"));
}

TEST_F(GrundElementTest, KeepsItsSizeWhenTheWindowChangesUntilInitFelter) {
  hovedvindue.resize(900, 700);
  EXPECT_EQ(univers->geometry(), QRect(0, 32, 724, 499));
  EXPECT_EQ(univers->Gitter().AntalVandret(), 45);
  univers->initFelter();
  EXPECT_EQ(univers->geometry(), QRect(0, 32, 900, 638));
  EXPECT_EQ(univers->Gitter().AntalVandret(), 56);
  EXPECT_EQ(univers->Gitter().AntalLodret(), 39);
}

TEST_F(GrundElementTest, AWindowSmallerThanOneCellGivesAnEmptyGrid) {
  hovedvindue.resize(10, 70);
  univers->initFelter();
  EXPECT_EQ(univers->Gitter().AntalVandret(), 0);
  EXPECT_EQ(univers->Gitter().AntalLodret(), 0);
  univers->Repaint();
  EXPECT_FALSE(univers->generationGo());
}

TEST_F(GrundElementTest, ChangesReachTheScreenAsOneRectanglePerBatch) {
  hovedvindue.show();
  univers->Repaint();
  QCoreApplication::processEvents();
  univers->saetFelt(1, 1, true);
  univers->saetFelt(10, 5, true);
  // Drawn into the backing image at once, shown at the next turn of the loop.
  EXPECT_EQ(Billede().pixel(8, 8), Pengegroen);
  EXPECT_EQ(univers->Canvas().TagAendret(), QRect(QPoint(0, 0), QPoint(159, 79)));
}

}  // namespace
