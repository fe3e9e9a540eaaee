// The universe control on its backing image: size, cell pixels, drawing only
// what changes, editing with the mouse, the appearance setters, the stored
// copy and shifting.

#include "tests/motor/GitterHjaelp.h"
#include "universe/TGrundElement.h"
#include "tests/TestHjaelp.h"

#include <gtest/gtest.h>

#include <QScreen>
#include <random>
#include <vector>

namespace {

// Drives the universe control inside a real window and judges it by the cells in its grid, the
// pixels in its backing image and the texts it sends through OnFeltInfo. Most tests call Repaint
// first, since that paints the image and gives the cells the rectangles the mouse lookup needs.
// They then edit, step or change a setting. A pixel painted in an odd colour serves as a mark: if
// it survives, that spot was not drawn again. The parameterised tests reuse the same fixture for
// clicks and cell sizes.
const QRgb Sort = qRgb(0, 0, 0);
const QRgb Graa = qRgb(128, 128, 128);
// The colour of living cells until a test sets another; it equals clMoneyGreen.
const QRgb Pengegroen = qRgb(192, 220, 192);

// The middle of cell (i, j) of 16 pixels.
QPoint Midt(int i, int j) { return {(i - 1) * 16 + 8, (j - 1) * 16 + 8}; }

class GrundElementTest : public testing::Test {
 protected:
  GrundElementTest() {
    // The control takes the full width and the height less 62 pixels, 32 of them above it: 561 -
    // 62 = 499. With cells of 16 pixels that gives 724 / 16 = 45 columns and 499 / 16 = 31 rows,
    // rounded down.
    hovedvindue.resize(724, 561);
    univers = new TGrundElement(&hovedvindue);
    univers->OnFeltInfo = [this](int i, int j) { feltInfo.push_back(QStringLiteral("%1,%2").arg(i).arg(j)); };
  }

  const QImage& Billede() { return univers->Billede(); }
  bool Lever(int i, int j) { return univers->Gitter().Lever(i, j); }

  void Tryk(Qt::MouseButton knap, QPoint p) { SendMus(univers, QEvent::MouseButtonPress, knap, p); }
  void Flyt(Qt::MouseButton holdt, QPoint p) { SendMus(univers, QEvent::MouseMove, holdt, p); }
  void Slip(Qt::MouseButton knap, QPoint p) { SendMus(univers, QEvent::MouseButtonRelease, knap, p); }
  // Pressed at the first point, moved to each further one, released at the last.
  void Traek(Qt::MouseButton knap, const std::vector<QPoint>& vej) {
    // The path needs at least one point, because front() and back() are undefined on an empty
    // vector. With a single point this is a plain click without a move.
    Tryk(knap, vej.front());
    for (std::size_t n = 1; n < vej.size(); ++n) Flyt(knap, vej[n]);
    Slip(knap, vej.back());
  }

  // Declared before the window so that it is destroyed after it; the control's callback writes
  // here for as long as the control exists.
  QStringList feltInfo;

  QWidget hovedvindue;
  // A child of hovedvindue, which deletes it; the fixture must not.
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
  // Drawn after the full paint, so the pixels checked below come from the drawing of a single
  // cell.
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
  // The edit itself moves the counter from -1 to 0; no generation has run.
  EXPECT_EQ(univers->Gitter().GenerationsNo(), 0);
}

TEST_F(GrundElementTest, AStepRedrawsTheCellsThatChangedAndNoOthers) {
  univers->Repaint();
  // A vertical line in column 3. The step kills (3,2) and (3,4) and gives birth to (2,3) and
  // (4,3). Pixel (100,100) lies in cell (7,7), out of reach of all of them.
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
  // 900 / 16 gives 56 columns, and 700 - 62 = 638 pixels of height give 39 rows.
  univers->initFelter();
  EXPECT_EQ(univers->geometry(), QRect(0, 32, 900, 638));
  EXPECT_EQ(univers->Gitter().AntalVandret(), 56);
  EXPECT_EQ(univers->Gitter().AntalLodret(), 39);
}

TEST_F(GrundElementTest, AWindowSmallerThanOneCellGivesAnEmptyGrid) {
  // 10 pixels of width and 70 - 62 = 8 of height are both less than one cell, so both counts round
  // down to zero. Painting and stepping must cope with having no cells.
  hovedvindue.resize(10, 70);
  univers->initFelter();
  EXPECT_EQ(univers->Gitter().AntalVandret(), 0);
  EXPECT_EQ(univers->Gitter().AntalLodret(), 0);
  univers->Repaint();
  EXPECT_FALSE(univers->generationGo());
}

TEST_F(GrundElementTest, TheWindowIsToldOfTheInsidesOfTheChangedCellsNotTheirBoundingBox) {
  hovedvindue.show();
  univers->Repaint();
  QCoreApplication::processEvents();
  univers->saetFelt(1, 1, true);
  univers->saetFelt(40, 5, true);
  // Drawn into the backing image at once, shown at the next turn of the loop.
  EXPECT_EQ(Billede().pixel(8, 8), Pengegroen);
  // A square cell's outline stays: its rows inside the outline, whole across.
  EXPECT_EQ(univers->Canvas().TagAendret(), (std::vector<QRect>{QRect(0, 1, 16, 14), QRect(624, 65, 16, 14)}));
  // The first cell is listed again and the fortieth column is not, because TagAendret hands over
  // the collected rectangles and starts a new list.
  univers->saetFelt(1, 1, false);
  EXPECT_EQ(univers->Canvas().TagAendret(), std::vector<QRect>{QRect(0, 1, 16, 14)});
  // Cells of 24 pixels are tiles of 24.
  univers->setFeltDim(2);
  // Discards what the repaint after the size change collected, so that the next check sees a
  // single cell.
  univers->Canvas().TagAendret();
  univers->saetFelt(3, 2, true);
  // Column 3 starts at 2 * 24 = 48 and row 2 at 24. Leaving out the outline rows at top and bottom
  // gives y = 25 and a height of 22.
  EXPECT_EQ(univers->Canvas().TagAendret(), std::vector<QRect>{QRect(48, 25, 24, 22)});
  // A round cell reaches its outline: a cell that dies redraws it whole.
  univers->setFigur(true);
  univers->Canvas().TagAendret();
  univers->saetFelt(3, 2, false);
  EXPECT_EQ(univers->Canvas().TagAendret(), std::vector<QRect>{QRect(48, 24, 24, 24)});
}

// The first cell whose pixels on the screen differ from the backing image,
// or an empty text.
QString ForskelligCelle(const QImage& skaerm, const QImage& billede, int d = 16) {
  // Scans row by row and stops at the first difference. The alpha byte is forced to full on both
  // sides, so colour alone decides. The screen image must be at least as large as the backing
  // image. At 16 pixels per cell, x = 17 is reported as column 17 / 16 + 1 = 2.
  for (int y = 0; y < billede.height(); ++y)
    for (int x = 0; x < billede.width(); ++x)
      if ((skaerm.pixel(x, y) | 0xFF000000u) != (billede.pixel(x, y) | 0xFF000000u))
        return QStringLiteral("cell %1,%2 at pixel %3,%4").arg(x / d + 1).arg(y / d + 1).arg(x).arg(y);
  return QString();
}

TEST_F(GrundElementTest, TheWindowShowsExactlyTheBackingImageAfterEveryGeneration) {
  hovedvindue.show();
  QCoreApplication::processEvents();
  std::mt19937 tilfaeldig(5);
  for (int i = 1; i <= 45; ++i)
    for (int j = 1; j <= 31; ++j)
      if (tilfaeldig() % 10 < 3) univers->saetFelt(i, j, true);
  for (int n = 1; n <= 50; ++n) {
    // The result is ignored: a generation without changes must leave window and image equal as
    // well.
    univers->generationGo();
    // The changes reach the window through a queued call and a posted paint.
    QCoreApplication::processEvents();
    // A second round is needed because a paint posted while the first round runs may not be
    // handled in it.
    QCoreApplication::processEvents();
    const QImage skaerm =
        hovedvindue.screen()->grabWindow(hovedvindue.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    // The grab covers the whole window, so it is cut to the control's rectangle before comparing.
    // This relies on one screen pixel per logical pixel; a scaled display would shift and resize
    // the cut.
    ASSERT_EQ(ForskelligCelle(skaerm.copy(univers->geometry()), Billede()), QString()) << "generation " << n;
  }
}

const QRgb Roed = qRgb(255, 0, 0);
const QRgb Blaa = qRgb(0, 0, 255);

// The pixels of cell (i, j) of d pixels.
QString Celle(const QImage& billede, int i, int j, int d = 16) {
  // Turns the cell into text with one letter per pixel and a line break after each row, so a 16
  // pixel cell is 16 rows of 17 characters.
  return Tegning(billede, QRect((i - 1) * d, (j - 1) * d, d, d),
                 {{Sort, '.'}, {Graa, 'G'}, {Pengegroen, 'P'}, {Roed, 'R'}, {Blaa, 'B'}});
}

struct Klik {
  const char* navn;
  Qt::MouseButton knap;
  FeltNr felt;  // (5, 4) lives in a block, (8, 8) is empty
  bool levendeEfter;
};

void PrintTo(const Klik& k, std::ostream* os) { *os << k.navn; }

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class GrundElementKlik : public GrundElementTest, public testing::WithParamInterface<Klik> {};

TEST_P(GrundElementKlik, AClickWithoutMovementEditsExactlyItsCellAndSetsTheCounterToZero) {
  const Klik& k = GetParam();
  univers->Repaint();
  // Four cells form the block and three the blinker. The block alone would never change,
  // generationGo would return false, and the counter could not reach the 1 that tells a reset from
  // no reset.
  for (FeltNr f : {FeltNr{5, 4}, FeltNr{6, 4}, FeltNr{5, 5}, FeltNr{6, 5}, FeltNr{20, 10}, FeltNr{21, 10}, FeltNr{22, 10}})
    univers->saetFelt(f.i, f.j, true);
  ASSERT_TRUE(univers->generationGo());  // the blinker turns, the block stays; the counter is 1
  const QString foer = Moenster(univers->Gitter());
  // Off the centre but well inside the outline, so the mark is covered if the cell is filled
  // again.
  const QPoint p = Midt(k.felt.i, k.felt.j) + QPoint(3, -2);
  // A mark in the cell shows whether it was drawn again.
  univers->Canvas().SetPixel(p.x(), p.y(), clBlue);

  Tryk(k.knap, p);
  Slip(k.knap, p);

  QString forventet = foer;
  // Each of the 45 column rows takes 46 characters with its line break. For (8,8) the index is 7 *
  // 46 + 7 = 329.
  forventet[(k.felt.j - 1) * 46 + k.felt.i - 1] = QLatin1Char(k.levendeEfter ? 'O' : '.');
  EXPECT_EQ(Moenster(univers->Gitter()), forventet);
  EXPECT_TRUE(feltInfo.isEmpty()) << "the pointer never moved";
  if (k.knap == Qt::MiddleButton) {
    EXPECT_EQ(univers->Gitter().GenerationsNo(), 1);
    EXPECT_EQ(Billede().pixel(p), Blaa) << "not drawn";
  } else {
    EXPECT_EQ(univers->Gitter().GenerationsNo(), 0);
    // (6,4) from the block and the empty (8,9) are untouched by the click and serve as references,
    // so a leftover mark or a damaged outline shows up as a difference.
    EXPECT_EQ(Celle(Billede(), k.felt.i, k.felt.j), k.levendeEfter ? Celle(Billede(), 6, 4) : Celle(Billede(), 8, 9))
        << "drawn again, also when unchanged";
  }
}

// The rows ending in Igen ask for the state the cell already has. They must still draw the cell
// and reset the counter, unlike the middle button.
const Klik Klikkene[] = {
    {"VenstreTegner", Qt::LeftButton, {8, 8}, true},
    {"VenstreTegnerIgen", Qt::LeftButton, {5, 4}, true},
    {"HoejreVisker", Qt::RightButton, {5, 4}, false},
    {"HoejreViskerIgen", Qt::RightButton, {8, 8}, false},
    {"MidtEndrerIntetLevende", Qt::MiddleButton, {5, 4}, true},
    {"MidtEndrerIntetTomt", Qt::MiddleButton, {8, 8}, false},
};

INSTANTIATE_TEST_SUITE_P(Knapper, GrundElementKlik, testing::ValuesIn(Klikkene),
                         [](const testing::TestParamInfo<Klik>& i) { return std::string(i.param.navn); });

TEST_F(GrundElementTest, ADragEditsTheCellsUnderTheReportedPositionsAndNamesEachOne) {
  univers->Repaint();
  // Left draws along row 5, the pointer reported once in every cell (in
  // column 4 at the cell's last pixel).
  Traek(Qt::LeftButton, {Midt(2, 5) - QPoint(1, 0), Midt(2, 5), Midt(3, 5), Midt(4, 5) + QPoint(7, 7), Midt(5, 5),
                         Midt(6, 5)});
  // The point in column 4 is x = 56 + 7 = 63, y = 72 + 7 = 79, the last pixel before column 5 and
  // row 6. An error of one in the lookup would reach the next cell.
  for (int i = 2; i <= 6; ++i) EXPECT_TRUE(Lever(i, 5)) << i;
  // Five moves give five texts: neither the press nor the release sends one.
  EXPECT_EQ(feltInfo, QStringList({"2,5", "3,5", "4,5", "5,5", "6,5"}));
  EXPECT_EQ(Billede().pixel(Midt(4, 5)), Pengegroen);

  // Right erases; a fast drag skips the cells between two reports.
  feltInfo.clear();
  Traek(Qt::RightButton, {Midt(2, 5), Midt(6, 5)});
  EXPECT_TRUE(Lever(2, 5)) << "pressing alone edits nothing";
  EXPECT_TRUE(Lever(3, 5)) << "passed between two reports";
  EXPECT_FALSE(Lever(6, 5));
  EXPECT_EQ(Billede().pixel(Midt(6, 5)), Sort);
  // The press lands on column 1, so the moves reach columns 2 to 4 and erase them. Column 6 is
  // already gone, which leaves (5,5) alone in the row.
  Traek(Qt::RightButton, {Midt(1, 5), Midt(2, 5), Midt(3, 5), Midt(4, 5)});
  EXPECT_FALSE(Lever(2, 5));
  EXPECT_FALSE(Lever(4, 5));
  EXPECT_TRUE(Lever(5, 5));

  // Middle only names the cells.
  feltInfo.clear();
  // The lone cell (5,5) has no neighbours and dies, and the counter leaves zero, so a reset by the
  // middle button would be noticed.
  univers->generationGo();
  const int taeller = univers->Gitter().GenerationsNo();
  Traek(Qt::MiddleButton, {Midt(5, 3), Midt(5, 4), Midt(5, 5), Midt(5, 6)});
  EXPECT_EQ(feltInfo, QStringList({"5,4", "5,5", "5,6"}));
  EXPECT_FALSE(Lever(5, 5)) << "died in the step and stays so";
  EXPECT_EQ(univers->Gitter().GenerationsNo(), taeller);
}

TEST_F(GrundElementTest, TheBackgroundStripAndPointsBeforeTheFirstPaintMatchNoCell) {
  // Repaint is deliberately not called yet, so the lookup finds no cell for the press, the move or
  // the release.
  Tryk(Qt::LeftButton, Midt(1, 1));
  Flyt(Qt::LeftButton, Midt(2, 1));
  Slip(Qt::LeftButton, Midt(2, 1));
  EXPECT_FALSE(Lever(1, 1));
  EXPECT_FALSE(Lever(2, 1));
  EXPECT_TRUE(feltInfo.isEmpty()) << "no cell has a rectangle yet";

  univers->Repaint();
  Flyt(Qt::NoButton, {719, 495});
  EXPECT_EQ(feltInfo, QStringList{"45,31"});
  // Each point is just past the cells or at the far end of a strip: columns end at x = 719 and
  // rows at y = 495.
  for (QPoint strimmel : {QPoint(720, 10), QPoint(723, 495), QPoint(10, 496), QPoint(719, 498)}) {
    Tryk(Qt::LeftButton, strimmel);
    Flyt(Qt::LeftButton, strimmel);
    Slip(Qt::LeftButton, strimmel);
  }
  EXPECT_EQ(feltInfo, QStringList{"45,31"}) << "the strip leaves the label alone";
  EXPECT_FALSE(Lever(45, 31));
  // No edit found a cell, so the counter never left its starting value.
  EXPECT_EQ(univers->Gitter().GenerationsNo(), -1);
}

TEST_F(GrundElementTest, AReleaseOutsideEveryCellEndsTheDrag) {
  univers->Repaint();
  Tryk(Qt::LeftButton, Midt(3, 3));
  Flyt(Qt::LeftButton, {722, 30});
  Slip(Qt::LeftButton, {722, 30});
  EXPECT_FALSE(Lever(3, 3));
  // If the release in the strip had not ended the drag, this move would draw (4,3) with the left
  // button's action. The cell is still named, since naming needs no button.
  Flyt(Qt::NoButton, Midt(4, 3));
  EXPECT_FALSE(Lever(4, 3)) << "moving without a button draws nothing";
  EXPECT_EQ(feltInfo, QStringList{"4,3"});
}

TEST_F(GrundElementTest, AClickGivesTheControlTheKeyboardFocus) {
  hovedvindue.show();
  univers->Repaint();
  ASSERT_FALSE(univers->hasFocus());
  Tryk(Qt::LeftButton, Midt(2, 2));
  Slip(Qt::LeftButton, Midt(2, 2));
  QApplication::setActiveWindow(&hovedvindue);
  // Asks the window which child holds its focus rather than calling hasFocus, which also depends
  // on the platform having made the window active.
  EXPECT_EQ(hovedvindue.focusWidget(), univers);
}

// Cell sizes by code: a changed size re-measures, empties and repaints; the
// same size does nothing.
struct Stoerrelse {
  // 0, 1 and 2 stand for 16, 20 and 24 pixels; the other codes in the table, a negative one
  // included, fall back to 16.
  int kode;
  int dim;
  // Expected columns, 724 / dim rounded down: 36 for 20 pixels and 30 for 24. The rows follow from
  // 499 in the same way, 24 and 20.
  int vandret;
  int lodret;
};

void PrintTo(const Stoerrelse& s, std::ostream* os) { *os << "code " << s.kode << " -> " << s.dim << " pixels"; }

class GrundElementStoerrelse : public GrundElementTest, public testing::WithParamInterface<Stoerrelse> {};

TEST_P(GrundElementStoerrelse, SetFeltDim) {
  const Stoerrelse& s = GetParam();
  EXPECT_EQ(TGrundElement::FeltStoerrelse(s.kode), s.dim);
  univers->Repaint();
  univers->saetFelt(2, 2, true);
  univers->Canvas().SetPixel(700, 480, clRed);
  univers->setFeltDim(s.kode);
  EXPECT_EQ(univers->FeltDim(), s.dim);
  EXPECT_EQ(univers->Gitter().AntalVandret(), s.vandret);
  EXPECT_EQ(univers->Gitter().AntalLodret(), s.lodret);
  // 16 pixels is the size the control starts with, so these codes change nothing and the rest of
  // the test does not apply.
  if (s.dim == 16) {
    EXPECT_TRUE(Lever(2, 2));
    EXPECT_EQ(univers->Gitter().GenerationsNo(), 0);
    EXPECT_EQ(Billede().pixel(700, 480), Roed) << "not repainted";
    return;
  }
  EXPECT_FALSE(Lever(2, 2));
  EXPECT_EQ(univers->Gitter().GenerationsNo(), -1);
  const int d = s.dim;
  EXPECT_EQ(Billede().pixel(d + d / 2, d + d / 2), Sort) << "emptied and repainted";
  EXPECT_EQ(Billede().pixel(d, d / 2), Graa) << "the outline of column 2";
  EXPECT_EQ(Billede().pixel(d - 1, d / 2), Graa) << "the outline of column 1";
  EXPECT_EQ(Billede().pixel(d / 2, d * s.lodret - 1), Graa);
  EXPECT_EQ(Billede().pixel(d / 2, d * s.lodret), Sort) << "the strip below the last row";
  EXPECT_EQ(Billede().pixel(d * s.vandret, d / 2), Sort) << "the strip right of the last column";
  // One pixel inside the top left corner of cell (3,2) in the new size, for example (41,21) at 20
  // pixels. At the old size of 16 the row would match but the column would not be certain for
  // larger cells, so the new rectangles must be in use.
  Tryk(Qt::LeftButton, {d * 2 + 1, d + 1});
  Slip(Qt::LeftButton, {d * 2 + 1, d + 1});
  EXPECT_TRUE(Lever(3, 2)) << "the mouse finds the new cells";
}

const Stoerrelse Stoerrelser[] = {
    {0, 16, 45, 31}, {1, 20, 36, 24}, {2, 24, 30, 20}, {7, 16, 45, 31}, {-1, 16, 45, 31}, {3, 16, 45, 31},
};

INSTANTIATE_TEST_SUITE_P(Koder, GrundElementStoerrelse, testing::ValuesIn(Stoerrelser),
                         [](const testing::TestParamInfo<Stoerrelse>& i) {
                           // The name uses the row's index instead of the code, since a minus sign
                           // is not allowed in a test name. Code -1 becomes Kode4Giver16.
                           return "Kode" + std::to_string(i.index) + "Giver" + std::to_string(i.param.dim);
                         });

TEST_F(GrundElementTest, TheSameSizeAgainDoesNothing) {
  univers->setFeltDim(1);
  univers->saetFelt(3, 3, true);
  univers->setFeltDim(1);
  EXPECT_TRUE(Lever(3, 3));
  EXPECT_EQ(univers->Gitter().GenerationsNo(), 0);
}

// Which setters repaint for an unchanged value: a red mark survives only
// where nothing was painted.
TEST_F(GrundElementTest, ShapeAndOutlineRepaintOnChangeColoursAlways) {
  // The rows run in order on one control and each builds on the last, so a setter called twice
  // finds its value unchanged the second time. Note the sense of setOmrids: true turns outlines
  // off.
  const struct {
    const char* navn;
    std::function<void()> saet;
    bool maler;
  } tilfaelde[] = {
      {"setFigur(false)", [this] { univers->setFigur(false); }, false},
      {"setOmrids(false)", [this] { univers->setOmrids(false); }, false},
      {"setBgFarve(sort)", [this] { univers->setBgFarve(clBlack); }, true},
      {"setAktivFarve(pengegroen)", [this] { univers->setAktivFarve(clMoneyGreen); }, true},
      {"setFigur(true)", [this] { univers->setFigur(true); }, true},
      {"setFigur(true) igen", [this] { univers->setFigur(true); }, false},
      {"setOmrids(true)", [this] { univers->setOmrids(true); }, true},
      {"setOmrids(true) igen", [this] { univers->setOmrids(true); }, false},
  };
  univers->Repaint();
  univers->saetFelt(4, 4, true);
  for (const auto& t : tilfaelde) {
    // The mark is set afresh for each row because the previous setter may have painted over it.
    univers->Canvas().SetPixel(100, 100, clRed);
    t.saet();
    EXPECT_EQ(Billede().pixel(100, 100) == Roed, !t.maler) << t.navn;
    EXPECT_TRUE(Lever(4, 4)) << t.navn << ": appearance keeps the cells";
    EXPECT_EQ(univers->Gitter().GenerationsNo(), 0) << t.navn;
  }
}

TEST_F(GrundElementTest, LivingCellsAsSquaresOrEllipsesWithAndWithoutOutline) {
  univers->Repaint();
  univers->saetFelt(2, 1, true);
  univers->setFigur(true);
  const QString ellipseMedOmrids = Celle(Billede(), 2, 1);
  EXPECT_EQ(ellipseMedOmrids, Linjer({
                                  ".....GGGGGG.....",
                                  "...GGPPPPPPGG...",
                                  "..GPPPPPPPPPPG..",
                                  ".GPPPPPPPPPPPPG.",
                                  ".GPPPPPPPPPPPPG.",
                                  "GPPPPPPPPPPPPPPG",
                                  "GPPPPPPPPPPPPPPG",
                                  "GPPPPPPPPPPPPPPG",
                                  "GPPPPPPPPPPPPPPG",
                                  "GPPPPPPPPPPPPPPG",
                                  "GPPPPPPPPPPPPPPG",
                                  ".GPPPPPPPPPPPPG.",
                                  ".GPPPPPPPPPPPPG.",
                                  "..GPPPPPPPPPPG..",
                                  "...GGPPPPPPGG...",
                                  ".....GGGGGG.....",
                              }));
  // Without outline: the same circle, its rim in the background colour, and
  // no grey anywhere; empty cells merge with the background.
  univers->setOmrids(true);
  // The expected picture is derived from the outlined one: the rim keeps its place but takes the
  // background colour, so the filled part must not grow.
  QString uden = ellipseMedOmrids;
  uden.replace(QLatin1Char('G'), QLatin1Char('.'));
  EXPECT_EQ(Celle(Billede(), 2, 1), uden);
  EXPECT_EQ(Celle(Billede(), 1, 1), QString(Linjer({"................"})).repeated(16));
  // Checking every third pixel is enough: 3 and 16 share no factor, so the samples fall on each
  // offset within a cell, outlines included.
  for (int y = 0; y < Billede().height(); y += 3)
    for (int x = 0; x < Billede().width(); x += 3) ASSERT_NE(Billede().pixel(x, y), Graa) << x << "," << y;

  // Squares without outline are filled to the background-coloured rim.
  univers->setFigur(false);
  const QString kvadrat = Celle(Billede(), 2, 1);
  // 17 characters are one row with its line break. The first row is all rim, and the second has 14
  // filled pixels between two rim pixels.
  EXPECT_EQ(kvadrat.left(17), QStringLiteral("................\n"));
  EXPECT_EQ(kvadrat.mid(17, 17), QStringLiteral(".PPPPPPPPPPPPPP.\n"));
}

TEST_F(GrundElementTest, ColoursApplyToTheBackgroundTheStripAndLivingCells) {
  univers->Repaint();
  univers->saetFelt(1, 1, true);
  univers->setBgFarve(clBlue);
  univers->setAktivFarve(clRed);
  EXPECT_EQ(Billede().pixel(Midt(1, 1)), Roed);
  EXPECT_EQ(Billede().pixel(Midt(2, 1)), Blaa);
  EXPECT_EQ(Billede().pixel(722, 10), Blaa) << "the strip";
  EXPECT_EQ(Billede().pixel(16, 5), Graa) << "outlines stay grey";
  univers->saetFelt(2, 1, true);
  EXPECT_EQ(Billede().pixel(Midt(2, 1)), Roed) << "later drawing uses the new colours";
}

TEST_F(GrundElementTest, SetValuesSetsEverythingWithoutPaintingAndTheNextPaintShowsIt) {
  univers->Repaint();
  univers->Canvas().SetPixel(5, 5, clRed);
  // In order: size code, ellipse, no outline, background colour and colour of living cells. The
  // grid is measured again at once, while the image stays as it was.
  univers->setValues(2, true, true, clBlue, clRed);
  EXPECT_EQ(Billede().pixel(5, 5), Roed) << "nothing painted";
  EXPECT_EQ(univers->FeltDim(), 24);
  EXPECT_EQ(univers->Gitter().AntalVandret(), 30);
  EXPECT_EQ(univers->Gitter().AntalLodret(), 20);
  EXPECT_TRUE(univers->AnvendEllipse());
  EXPECT_TRUE(univers->UdenOmrids());
  univers->Repaint();
  univers->saetFelt(1, 1, true);
  EXPECT_EQ(Billede().pixel(12, 12), Roed);
  EXPECT_EQ(Billede().pixel(0, 0), Blaa) << "an ellipse leaves the corner";
  EXPECT_EQ(Billede().pixel(24, 12), Blaa) << "no outline";
  EXPECT_EQ(Billede().pixel(30 * 24 + 1, 12), Blaa) << "the strip";

  // The size code is unchanged, so the living cell and the counter set by the edit above survive
  // even though the other four values change.
  univers->setValues(2, false, false, clBlack, clMoneyGreen);
  EXPECT_EQ(univers->Gitter().GenerationsNo(), 0) << "the same size keeps the grid";
  EXPECT_TRUE(Lever(1, 1));
}

TEST_F(GrundElementTest, RestoringRepaintsTheStoredCellsAndSetsTheCounterToZero) {
  univers->Repaint();
  for (int j = 2; j <= 4; ++j) univers->saetFelt(3, j, true);
  univers->gemStruktur();
  univers->saetFelt(10, 10, true);
  // The step turns the stored column into a row and kills the lone (10,10). The restore has to
  // undo the birth at (2,3) as well as bring back (3,2) and (3,4).
  univers->generationGo();
  EXPECT_EQ(univers->Gitter().GenerationsNo(), 1) << "storing changes nothing";
  univers->hentStruktur();
  EXPECT_EQ(univers->Gitter().GenerationsNo(), 0);
  EXPECT_TRUE(Lever(3, 3));
  EXPECT_FALSE(Lever(2, 3));
  EXPECT_FALSE(Lever(10, 10));
  EXPECT_EQ(Billede().pixel(Midt(3, 2)), Pengegroen);
  EXPECT_EQ(Billede().pixel(Midt(2, 3)), Sort);
  EXPECT_EQ(Billede().pixel(Midt(10, 10)), Sort);
}

TEST_F(GrundElementTest, ACopyStoredOnSmallCellsKeepsItsColumnsAndRowsOnLargeOnes) {
  univers->Repaint();
  univers->saetFelt(2, 3, true);
  univers->saetFelt(30, 20, true);
  univers->saetFelt(31, 5, true);   // beyond 30 columns of 24 pixels
  univers->saetFelt(10, 25, true);  // beyond 20 rows
  univers->gemStruktur();
  // At 24 pixels the grid is 30 by 20, and the copy is cut to that size along with it. (30,20) is
  // the last cell that still fits.
  univers->setFeltDim(2);
  EXPECT_FALSE(Lever(2, 3)) << "the size change empties the grid";
  univers->hentStruktur();
  EXPECT_TRUE(Lever(2, 3));
  EXPECT_TRUE(Lever(30, 20));
  EXPECT_EQ(Billede().pixel(24 + 12, 48 + 12), Pengegroen);
  // The copy grows back to 45 by 31, but the regained cells are blank.
  univers->setFeltDim(0);
  univers->hentStruktur();
  EXPECT_TRUE(Lever(2, 3));
  EXPECT_TRUE(Lever(30, 20));
  EXPECT_FALSE(Lever(31, 5)) << "cut from the copy for good";
  EXPECT_FALSE(Lever(10, 25));
}

TEST_F(GrundElementTest, AShiftRedrawsTheMovedCellsOnly) {
  univers->Repaint();
  for (int j = 2; j <= 4; ++j) univers->saetFelt(3, j, true);
  // The step lays the line across as (2,3) to (4,3) and brings the counter to 1, which the shift
  // must leave alone.
  univers->generationGo();
  univers->Canvas().SetPixel(200, 200, clRed);
  univers->flytStruktur(frHojre);
  EXPECT_EQ(Billede().pixel(200, 200), Roed);
  // After the shift the line covers columns 3 to 5. Columns 3 and 4 were alive before as well, so
  // they must not be left erased when their neighbours move.
  for (int i = 3; i <= 5; ++i) EXPECT_EQ(Billede().pixel(Midt(i, 3)), Pengegroen) << i;
  EXPECT_EQ(Billede().pixel(Midt(2, 3)), Sort);
  EXPECT_EQ(Celle(Billede(), 5, 3), Celle(Billede(), 4, 3)) << "a whole cell, outline included";
  EXPECT_EQ(univers->Gitter().GenerationsNo(), 1);
}

}  // namespace
