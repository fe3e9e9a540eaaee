// Key preview: the form sees typed characters first, the focused control
// still gets them.

#include "platform/TForm.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class Lytter : public TForm {
 public:
  QString set;

 protected:
  void FormKeyPress(QChar tegn) override { set += tegn; }
};

TEST(TFormTest, KeyPreviewSeesEveryCharacterOnceAndTheControlStillGetsIt) {
  Lytter form;
  auto* felt = new QLineEdit(&form);
  auto* knap = new QPushButton(&form);
  form.show();
  felt->setFocus();

  QTest::keyClicks(felt, QStringLiteral("nu"));
  EXPECT_EQ(form.set, QString()) << "no preview until it is switched on";

  form.SetKeyPreview(true);
  QTest::keyClicks(felt, QStringLiteral("gN"));
  EXPECT_EQ(form.set, QStringLiteral("gN"));
  EXPECT_EQ(felt->text(), QStringLiteral("nugN"));

  // A button ignores letters, so the event travels on to the form itself;
  // it must still count once.
  knap->setFocus();
  QTest::keyClick(knap, 'h');
  EXPECT_EQ(form.set, QStringLiteral("gNh"));

  Lytter anden;
  anden.SetKeyPreview(true);
  QTest::keyClicks(felt, QStringLiteral("x"));
  EXPECT_EQ(anden.set, QString()) << "another window's keys are not ours";
}

TEST(TFormTest, ALetterTypedWithCtrlArrivesAsItsControlCharacter) {
  Lytter form;
  auto* felt = new QLineEdit(&form);
  form.show();
  felt->setFocus();
  form.SetKeyPreview(true);

  QTest::keyClick(felt, 'g', Qt::ControlModifier);
  QTest::keyClick(felt, 'N', Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(form.set, QStringLiteral("\x07\x0e"));
  // AltGr, which some systems report as Ctrl+Alt, types characters.
  QTest::keyClick(felt, 'n', Qt::ControlModifier | Qt::AltModifier);
  QTest::keyClick(felt, 'n');
  EXPECT_EQ(form.set, QStringLiteral("\x07\x0enn"));
}

TEST(TFormTest, AHiddenWindowOpensCentredOverAnotherAndOnItsScreenAVisibleOneStaysPut) {
  QWidget hoved;
  hoved.setGeometry(100, 50, 400, 300);
  hoved.show();
  TForm form;
  form.SetFastDialog(200, 100);

  form.VisCentreret(&hoved);
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.geometry(), QRect(200, 150, 200, 100)) << "client area centred over client area";

  form.move(5, 5);
  form.VisCentreret(&hoved);
  EXPECT_EQ(form.pos(), QPoint(5, 5)) << "where the user left it";

  // Over a main window hanging off the screen's lower left corner.
  form.hide();
  const QRect plads = hoved.screen()->availableGeometry();
  hoved.move(plads.left() - 150, plads.bottom() - 100);
  form.VisCentreret(&hoved);
  EXPECT_EQ(form.frameGeometry().topLeft(), QPoint(plads.left(), plads.bottom() + 1 - form.frameGeometry().height()));
}

}  // namespace

namespace {

// A main window with its windows: the topmost one owned by it, the
// ordinary one only belonging to it.
class EjerTest : public testing::Test {
 protected:
  EjerTest() {
    hoved.setGeometry(100, 50, 400, 300);
    hoved.show();
    overst.SetFastDialog(150, 100);
    overst.SetTopmost(true);
    overst.move(10, 10);
    almindelig.SetFastDialog(150, 100);
    for (TForm* f : {&overst, &almindelig}) f->SetEjer(&hoved);
  }

  TForm hoved;
  TForm overst;
  TForm almindelig;
};

TEST_F(EjerTest, ATopmostWindowIsOwnedAsADialogAnOrdinaryOneStaysAPlainWindow) {
  EXPECT_EQ(overst.parentWidget(), &hoved);
  EXPECT_EQ(overst.windowType(), Qt::Dialog);
  EXPECT_TRUE(overst.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(overst.pos(), QPoint(10, 10)) << "owning keeps its place";
  EXPECT_EQ(almindelig.parentWidget(), nullptr);
  EXPECT_EQ(almindelig.windowType(), Qt::Window);
  for (const TForm* f : {&overst, &almindelig}) {
    EXPECT_FALSE(f->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint));
    EXPECT_EQ(f->minimumSize(), f->maximumSize()) << "fixed size";
  }
}

TEST_F(EjerTest, AModalWindowOpensInFrontOfTheTopmostOneWhichIsTopmostAgainAfterIt) {
  overst.show();
  QDialog boks(&hoved);
  boks.setModal(true);
  boks.show();
  EXPECT_FALSE(overst.windowFlags() & Qt::WindowStaysOnTopHint) << "while the modal window is open";
  EXPECT_TRUE(overst.isVisible());
  QDialog indre(&boks);
  indre.setModal(true);
  indre.show();
  indre.hide();
  QCoreApplication::processEvents();
  EXPECT_FALSE(overst.windowFlags() & Qt::WindowStaysOnTopHint) << "the outer modal window is still open";
  boks.hide();
  QCoreApplication::processEvents();
  EXPECT_TRUE(overst.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(overst.isVisible());
}

TEST_F(EjerTest, MinimisingTheOwnerHidesItsWindowsAndBringingItBackShowsThoseThatWereOpen) {
  overst.show();
  hoved.showMinimized();
  EXPECT_FALSE(overst.isVisible());
  EXPECT_FALSE(almindelig.isVisible());
  hoved.showNormal();
  EXPECT_TRUE(overst.isVisible());
  EXPECT_FALSE(overst.isMinimized());
  EXPECT_FALSE(almindelig.isVisible()) << "it was not open";
}

TEST_F(EjerTest, AWindowThatClosesWhileActiveHandsTheKeysBackToItsOwner) {
  almindelig.Vis();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&almindelig));
  almindelig.close();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&hoved));

  // One closed while another window has the keys leaves them there.
  overst.Vis();
  almindelig.Vis();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&almindelig));
  overst.close();
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), &almindelig);
}

TEST_F(EjerTest, AWindowOpensInsideTheScreenAndAnOrdinaryOneClearOfTheTopmost) {
  const QRect plads = hoved.screen()->availableGeometry();
  almindelig.move(plads.right() - 20, plads.bottom() - 20);
  almindelig.show();
  EXPECT_TRUE(plads.contains(almindelig.frameGeometry()));
  almindelig.hide();

  overst.move(plads.left(), plads.top());
  overst.show();
  almindelig.move(plads.left() + 120, plads.top() + 20);
  almindelig.show();
  EXPECT_FALSE(almindelig.frameGeometry().intersects(overst.frameGeometry()));
  EXPECT_TRUE(plads.contains(almindelig.frameGeometry()));
  EXPECT_EQ(almindelig.y(), plads.top() + 20) << "beside it, as near its own place as there is room";

  // A topmost window keeps a place that fits, whatever it covers.
  overst.hide();
  overst.move(almindelig.pos());
  overst.show();
  EXPECT_EQ(overst.pos(), almindelig.pos());
}

}  // namespace
