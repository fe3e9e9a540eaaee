// The dialogs at work through the main window: colours, size, shape and
// outlines from the insert-structure dialog, the laws from the laws dialog.

#include "tests/app/AppHjaelp.h"
#include "dialogs/TFarveBoks.h"
#include "universe/TGrundElement.h"
#include "app/TProgram.h"
#include "platform/TRadioGroup.h"
#include "tests/TestHjaelp.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Choices are made in the dialogs' own controls and their effect is read from the universe behind
// the main window, so a test covers the whole way between them.
class KontrolpanelTest : public ProgramTest {
 protected:
  KontrolpanelTest() { program.strukturform.show(); }

  Tstrukturform& dialog() { return program.strukturform; }
  // qRgb() gives an opaque colour, so the alpha bits are set here to let the comparison depend on
  // red, green and blue alone.
  QRgb Pixel(int x, int y) { return univers().Billede().pixel(x, y) | 0xFF000000u; }
};

TEST_F(KontrolpanelTest, RedBackgroundPaintsTheUniverseStoresIndex11AndTurnsValgtFarveRed) {
  dialog().farveBoksBg()->Vaelg(11);
  EXPECT_EQ(main().BgIndex(), 11);
  // With cells of 16 pixels, (8, 8) is the middle of the first cell, while x = 0 lies on its
  // outline.
  EXPECT_EQ(Pixel(8, 8), qRgb(255, 0, 0));
  EXPECT_EQ(Pixel(0, 8), qRgb(128, 128, 128)) << "outlines stay grey";
  EXPECT_EQ(dialog().farveBoksBg()->Farve(0), clRed);
  EXPECT_EQ(dialog().farveBoksFelt()->Farve(0), clBlack);
  EXPECT_EQ(main().AktivIndex(), 17);

  univers().saetFelt(2, 2, true);
  dialog().farveBoksFelt()->Vaelg(15);
  EXPECT_EQ(main().AktivIndex(), 15);
  // Cells count from 1, so cell (2, 2) begins at pixel 16 and has its middle at 24.
  EXPECT_EQ(Pixel(16 + 8, 16 + 8), qRgb(0, 0, 255));
}

TEST_F(KontrolpanelTest, StorStartsANewUniverseOf24PixelCellsAndStorAgainDoesNothing) {
  QAbstractButton* stor = dialog().sizeBox()->findChildren<QAbstractButton*>().at(2);
  stor->click();
  EXPECT_EQ(univers().FeltDim(), 24);
  // The division drops the remainder: 724 / 24 gives 30 columns.
  EXPECT_EQ(univers().Gitter().AntalVandret(), 724 / 24);
  EXPECT_EQ(univers().getGenerationsNo(), QStringLiteral("-1"));
  // This living cell is a marker: it would be gone if the second click started a new universe.
  univers().saetFelt(1, 1, true);
  stor->click();
  EXPECT_TRUE(univers().Gitter().Lever(1, 1)) << "the same size changes nothing";
}

TEST_F(KontrolpanelTest, ShapeAndOutlineBoxesReachTheUniverse) {
  dialog().figurBox()->click();
  dialog().omridsBox()->click();
  EXPECT_TRUE(univers().AnvendEllipse());
  EXPECT_TRUE(univers().UdenOmrids());
  // The same pixel is grey while outlines are drawn; without them the black background shows
  // through.
  EXPECT_EQ(Pixel(0, 8), qRgb(0, 0, 0)) << "no outlines";
}

TEST_F(KontrolpanelTest, TheLawsDialogChangesTheUniversesRuleOnlyWhenApplied) {
  Tlovform& lov = program.lovform;
  // The fourth button stands for 4, but the universe keeps 3 until setKnap is clicked.
  lov.box1()->findChildren<QAbstractButton*>().at(3)->click();
  EXPECT_EQ(univers().Gitter().opstaarAntal(), 3);
  Barn<QPushButton>(lov, QStringLiteral("setKnap"))->click();
  EXPECT_EQ(univers().Gitter().opstaarAntal(), 4);
  EXPECT_EQ(univers().Gitter().bevar1(), 2);
  EXPECT_EQ(univers().Gitter().bevar2(), 3);
  Tomgang();
  Barn<QPushButton>(lov, QStringLiteral("resetKnap"))->click();
  EXPECT_EQ(univers().Gitter().opstaarAntal(), 3);
}

TEST_F(KontrolpanelTest, TheDialogsRequestsStopARun) {
  // Three cells in a row flip between upright and flat for ever under the starting laws, so the
  // run cannot end because the pattern died or stood still.
  for (int j = 2; j <= 4; ++j) univers().saetFelt(3, j, true);
  auto* start = Barn<QPushButton>(main(), QStringLiteral("autoKnap"));
  start->click();
  ASSERT_EQ(start->text(), QStringLiteral("Stop"));
  Barn<QPushButton>(main(), QStringLiteral("insertKnap"))->click();
  EXPECT_EQ(start->text(), QStringLiteral("Stop")) << "showing the dialog leaves the run going";
  // Choosing a colour changes the universe, and that is what stops the run; merely opening the
  // dialog did not.
  dialog().farveBoksBg()->Vaelg(9);
  EXPECT_EQ(start->text(), QStringLiteral("Start"));
}

}  // namespace
