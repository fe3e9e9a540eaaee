// The colour picker: its palette, its hints, and the order of choosing.

#include "dialogs/TFarveBoks.h"
#include "tests/TestHjaelp.h"

#include <QFrame>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Tests the colour box and its palette: the list of entries, where the palette opens, and how a
// choice is stored and reported. Entry 0 repeats the last chosen colour and starts as black, the
// same as entry 1. Indexes run from 0 to 20, and those outside give clNone. Choosing an entry sets
// the selected colour and then sends Valgt, while setting a colour directly sends nothing.
TEST(TFarveBoksTest, OffersTheTwentyOneEntriesInOrderWithTheirHints) {
  TFarveBoks boks;
  const std::pair<int, TColor> udvalgte[] = {{0, clBlack}, {1, clBlack}, {9, clWhite}, {11, clRed}, {17, clMoneyGreen},
                                             {18, clSkyBlue}, {19, clCream}, {20, clMedGray}};
  for (const auto& [index, farve] : udvalgte) EXPECT_EQ(boks.Farve(index), farve) << index;
  EXPECT_EQ(boks.Farve(21), clNone);
  EXPECT_EQ(boks.Farve(-1), clNone);

  QWidget* valgt = Barn<QWidget>(*boks.Palette(), QStringLiteral("farve0"));
  ASSERT_NE(valgt, nullptr);
  EXPECT_EQ(valgt->toolTip(), QStringLiteral("Sidst valgte farve"));
  EXPECT_EQ(Barn<QWidget>(*boks.Palette(), QStringLiteral("farve2"))->toolTip(), QStringLiteral("Grå"));
  EXPECT_EQ(Barn<QWidget>(*boks.Palette(), QStringLiteral("farve18"))->toolTip(), QStringLiteral("Himmelblå"));
  EXPECT_EQ(Barn<QWidget>(*boks.Palette(), QStringLiteral("farve20"))->toolTip(), QStringLiteral("Lys grå"));
}

TEST(TFarveBoksTest, ThePaletteOpensBelowTheBoxAboveItWhereThereIsNoRoomAndAlwaysOnTheScreen) {
  QWidget vindue;
  // Without a frame the window's position is also that of its contents, so the box lies where the
  // window is moved.
  vindue.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  // The window owns the box and deletes it.
  auto* boks = new TFarveBoks(&vindue);
  boks->setGeometry(0, 0, 128, 33);
  vindue.resize(128, 33);
  const QRect plads = vindue.screen()->availableGeometry();
  // At the bottom the box is 33 high and starts 40 above the last row, so only 8 rows remain below
  // it. At the bottom right it also sticks out 67 columns past the edge, so the palette cannot
  // simply follow its left side.
  const struct {
    const char* hvor;
    QPoint sted;
    bool over;
  } steder[] = {{"top", plads.topLeft() + QPoint(40, 40), false}, {"bottom", plads.bottomLeft() + QPoint(40, -40), true},
                {"bottom right", plads.bottomRight() - QPoint(60, 40), true}};
  for (const auto& s : steder) {
    SCOPED_TRACE(s.hvor);
    vindue.move(s.sted);
    vindue.show();
    QCoreApplication::processEvents();
    const QRect b(boks->mapToGlobal(QPoint(0, 0)), boks->size());
    boks->VisPalet();
    const QRect palet = boks->Palette()->geometry();
    EXPECT_TRUE(plads.contains(palet));
    // QRect::bottom() is the last row inside, so + 1 puts the palette right under the box; above,
    // its last row touches the box's first.
    EXPECT_EQ(palet.top(), s.over ? b.top() - palet.height() : b.bottom() + 1);
    boks->Palette()->hide();
  }
}

TEST(TFarveBoksTest, AClickInThePaletteSetsTheColourFirstThenReportsTheIndex) {
  TFarveBoks boks;
  boks.resize(128, 33);
  boks.show();
  TColor setVedMelding = clNone;
  // A value that is neither an entry nor -1, so a signal that never came is noticed.
  int meldt = -2;
  QObject::connect(&boks, &TFarveBoks::Valgt, [&](int index) {
    meldt = index;
    // Read inside the handler, to prove that the new colour is already in place when the signal
    // arrives.
    setVedMelding = boks.SelectedColor();
  });
  QTest::mouseClick(&boks, Qt::LeftButton);
  ASSERT_TRUE(boks.Palette()->isVisible());
  QWidget* roed = Barn<QWidget>(*boks.Palette(), QStringLiteral("farve11"));
  QTest::mouseClick(roed, Qt::LeftButton);
  EXPECT_EQ(meldt, 11);
  EXPECT_EQ(setVedMelding, clRed);
  EXPECT_FALSE(boks.Palette()->isVisible());
}

TEST(TFarveBoksTest, EntryZerosColourCanBeSetAndTheSelectedColourSetsQuietly) {
  TFarveBoks boks;
  int meldinger = 0;
  QObject::connect(&boks, &TFarveBoks::Valgt, [&](int) { ++meldinger; });
  boks.SetFarve(0, clRed);
  boks.SetSelectedColor(clBlue);
  EXPECT_EQ(meldinger, 0);
  EXPECT_EQ(boks.Farve(0), clRed);
  // Takes the red stored in entry 0, replaces the blue and reports once.
  boks.Vaelg(0);
  EXPECT_EQ(boks.SelectedColor(), clRed);
  EXPECT_EQ(meldinger, 1);
}

TEST(TFarveBoksTest, TheBoxShowsTheSelectedColour) {
  TFarveBoks boks;
  boks.resize(128, 33);
  boks.SetSelectedColor(clRed);
  // grab() draws the box into an image without it being shown; row 16 is the middle of its 33.
  const QImage billede = boks.grab().toImage();
  EXPECT_EQ(billede.pixel(40, 16) | 0xFF000000u, qRgb(255, 0, 0));
}

}  // namespace
