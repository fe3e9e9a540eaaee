// The insert-structure dialog: the list, the triggers of an insert, the
// colour steps, the size and shape choices.

#include "dialogs/TFarveBoks.h"
#include "platform/TImageList.h"
#include "platform/TRadioGroup.h"
#include "dialogs/Tstrukturform.h"
#include "tests/TestHjaelp.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Drives the insert-structure dialog with mouse, keys and direct calls, and checks what it reports
// through its signals. Each test gets a new form built on an image list that is filled before the
// form is shown. Liste and Knap look widgets up by object name, VaelgRaekke selects a row without
// any mouse or key event, and QSignalSpy objects record the signals, so the tests need no main
// window.
class StrukturformTest : public testing::Test {
 protected:
  StrukturformTest() : billeder(16, 16), form(billeder) {
    for (int i = 0; i < 9; ++i) billeder.Add(QImage(16, 16, QImage::Format_ARGB32));
    form.show();
  }

  QTableWidget* Liste() { return Barn<QTableWidget>(form, QStringLiteral("strukturListe")); }
  QPushButton* Knap(const char* navn) { return Barn<QPushButton>(form, QString::fromLatin1(navn)); }
  void VaelgRaekke(int raekke) { Liste()->selectRow(raekke); }

  // Declared before form: members are constructed in this order, and form's constructor is passed
  // this list.
  TImageList billeder;
  Tstrukturform form;
};

TEST_F(StrukturformTest, ListsTheFourteenStructuresWithNoRowSelected) {
  QTableWidget* liste = Liste();
  ASSERT_EQ(liste->rowCount(), 14);
  ASSERT_EQ(liste->columnCount(), 4);
  EXPECT_EQ(liste->horizontalHeaderItem(3)->text(), QStringLiteral("Levetid"));
  EXPECT_EQ(liste->columnWidth(0), 60);
  EXPECT_EQ(liste->columnWidth(1), 120);
  EXPECT_EQ(liste->columnWidth(2), 132);
  EXPECT_EQ(liste->item(0, 1)->text(), QStringLiteral("Stationære strukturer"));
  EXPECT_EQ(liste->item(7, 2)->text(), QStringLiteral("Vender tilbage for evigt"));
  EXPECT_EQ(liste->item(11, 3)->text(), QStringLiteral("(4) 19+"));
  EXPECT_EQ(liste->item(13, 0)->text(), QStringLiteral("Kompleks"));
  // -1 means that no row is selected; row 0 is a real structure.
  EXPECT_EQ(form.ValgtRaekke(), -1);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Indsæt struktur"));
  EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(Barn<QLabel>(form, QStringLiteral("Label1"))->isEnabled());
  EXPECT_FALSE(Barn<QPlainTextEdit>(form, QStringLiteral("Memo1"))->isEnabled());
  EXPECT_EQ(Knap("lovKnap")->toolTip(), QStringLiteral("Klik her for at ændre naturlove"));
}

TEST_F(StrukturformTest, TheLevetidHeaderIsShownWhole) {
  // Lets pending layout events run, so that the header's sizes below are the final ones.
  QCoreApplication::processEvents();
  const QHeaderView* hoved = Liste()->horizontalHeader();
  const int venstre = hoved->sectionViewportPosition(3);
  // The part of the section inside the viewport. With a left edge at 312, a section 80 wide and a
  // viewport 380 wide, it is min(392, 380) - 312 = 68.
  const int synlig = std::min(venstre + hoved->sectionSize(3), Liste()->viewport()->width()) - venstre;
  // The text's own width plus the style's header margin on both sides.
  const int behov = hoved->fontMetrics().horizontalAdvance(QStringLiteral("Levetid")) +
                    2 * hoved->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, hoved);
  EXPECT_GE(synlig, behov);
  EXPECT_LE(venstre + hoved->sectionSize(3), Liste()->viewport()->width()) << "the last column ends inside the list";
}

TEST_F(StrukturformTest, WithoutASelectedRowNothingIsInsertedAndVaelgOgLukOnlyCloses) {
  QSignalSpy indsat(&form, &Tstrukturform::makeStruktur);
  // Near the bottom of the viewport, below the last row, where a click hits no item and so selects
  // nothing.
  const QPoint underRaekkerne(5, Liste()->viewport()->height() - 3);
  QTest::mouseClick(Liste()->viewport(), Qt::LeftButton, {}, underRaekkerne);
  QTest::mouseDClick(Liste()->viewport(), Qt::LeftButton, {}, underRaekkerne);
  Liste()->setFocus();
  QTest::keyClick(Liste(), Qt::Key_Return);
  Knap("loadKnap")->click();
  EXPECT_EQ(indsat.count(), 0);
  // Closing must not depend on an insert having happened: with no row chosen this button still
  // hides the form.
  Knap("loadLukKnap")->click();
  EXPECT_EQ(indsat.count(), 0);
  EXPECT_FALSE(form.isVisible());
}

TEST_F(StrukturformTest, DoubleClickEnterVaelgAndVaelgOgLukInsertTheSelectedRow) {
  QSignalSpy indsat(&form, &Tstrukturform::makeStruktur);
  // Item views take mouse events in the viewport's coordinates, so the click point comes from the
  // cell's rectangle there.
  const QRect raekke5 = Liste()->visualRect(Liste()->model()->index(5, 1));
  QTest::mouseClick(Liste()->viewport(), Qt::LeftButton, {}, raekke5.center());
  QTest::mouseDClick(Liste()->viewport(), Qt::LeftButton, {}, raekke5.center());
  VaelgRaekke(2);
  QTest::keyClick(Liste(), Qt::Key_Return);
  // Row 2 is still selected here, so an insert on any key would show up as an extra signal in the
  // count below.
  QTest::keyClick(Liste(), Qt::Key_A);  // other keys do nothing
  VaelgRaekke(7);
  Knap("loadKnap")->click();
  EXPECT_TRUE(form.isVisible());
  VaelgRaekke(13);
  Knap("loadLukKnap")->click();
  EXPECT_FALSE(form.isVisible());
  // One insert for each trigger: the double click, Return, loadKnap and loadLukKnap. The single
  // click before the double click adds none.
  ASSERT_EQ(indsat.count(), 4);
  EXPECT_EQ(indsat[0][0].toInt(), 5);
  EXPECT_EQ(indsat[1][0].toInt(), 2);
  EXPECT_EQ(indsat[2][0].toInt(), 7);
  EXPECT_EQ(indsat[3][0].toInt(), 13);
}

// Entry 0 of a picker holds the last chosen colour, and the other entries are the palette.
// Choosing entry 11 copies red into entry 0 and reports 11; choosing entry 0 afterwards reports 11
// again, not 0. Only a picker with no earlier choice reports index 0. The two pickers keep
// separate state and emit separate signals.
TEST_F(StrukturformTest, ChoosingAColourCopiesItIntoValgtFarveAndReportsIndexAndColour) {
  QSignalSpy bg(&form, &Tstrukturform::bgFarveValgt);
  QSignalSpy felt(&form, &Tstrukturform::aktivFarveValgt);
  form.farveBoksBg()->Vaelg(11);
  ASSERT_EQ(bg.count(), 1);
  EXPECT_EQ(bg[0][0].toInt(), 11);
  EXPECT_EQ(bg[0][1].value<TColor>(), clRed);
  EXPECT_EQ(form.farveBoksBg()->Farve(0), clRed);
  EXPECT_EQ(form.farveBoksFelt()->Farve(0), clBlack) << "the other picker is untouched";
  EXPECT_EQ(felt.count(), 0);

  // Entry 0 applies the last colour again, with the index it came from.
  form.farveBoksBg()->Vaelg(0);
  ASSERT_EQ(bg.count(), 2);
  EXPECT_EQ(bg[1][0].toInt(), 11);
  EXPECT_EQ(bg[1][1].value<TColor>(), clRed);
  EXPECT_EQ(form.farveBoksBg()->Farve(0), clRed);

  // Before any other choice it shows its starting black, as entry 0.
  form.farveBoksFelt()->Vaelg(0);
  ASSERT_EQ(felt.count(), 1);
  EXPECT_EQ(felt[0][0].toInt(), 0);
  EXPECT_EQ(felt[0][1].value<TColor>(), clBlack);

  // An ignored choice leaves the selection as it was, and no signal goes out.
  form.farveBoksFelt()->Vaelg(-1);
  EXPECT_EQ(felt.count(), 1) << "a colour not from the palette is ignored";
  EXPECT_EQ(form.farveBoksFelt()->SelectedColor(), clBlack);
}

TEST_F(StrukturformTest, SizeShapeAndOutlineChoicesAreReportedAlsoWhenTheProgramMakesThem) {
  QSignalSpy dim(&form, &Tstrukturform::setFeltDim);
  QSignalSpy figur(&form, &Tstrukturform::setFigurer);
  QSignalSpy omrids(&form, &Tstrukturform::setOmrids);
  EXPECT_EQ(form.sizeBox()->ItemIndex(), 0);
  EXPECT_EQ(form.sizeBox()->toolTip(), QStringLiteral("Gem eventuelt eksisterende struktur før ændring af feltstørrelse"));
  form.sizeBox()->findChildren<QAbstractButton*>().at(2)->click();
  form.figurBox()->click();
  // setChecked emits no clicked signal, so the report must come from the change of state; the two
  // choices above are made by clicks.
  form.omridsBox()->setChecked(true);
  ASSERT_EQ(dim.count(), 1);
  EXPECT_EQ(dim[0][0].toInt(), 2);
  ASSERT_EQ(figur.count(), 1);
  EXPECT_TRUE(figur[0][0].toBool());
  ASSERT_EQ(omrids.count(), 1);
  EXPECT_TRUE(omrids[0][0].toBool());
}

TEST_F(StrukturformTest, InfoButtonsAskTheMainWindowAndLovKnapShowsTheLawsDialog) {
  // Any TForm will do here, since the test only looks at whether lovKnap makes it visible.
  TForm lovform;
  form.KendLovform(&lovform);
  QSignalSpy info(&form, &Tstrukturform::info);
  QSignalSpy infoLitt(&form, &Tstrukturform::infoLitt);
  Knap("infoknap")->click();
  Knap("infoLittKnap")->click();
  Knap("lovKnap")->click();
  // The two info buttons only emit their own signal; showing the information is left to whoever is
  // connected.
  EXPECT_EQ(info.count(), 1);
  EXPECT_EQ(infoLitt.count(), 1);
  EXPECT_TRUE(lovform.isVisible());
  Knap("lukKnap")->click();
  EXPECT_FALSE(form.isVisible());
}

}  // namespace
