// Key preview: the form sees typed characters first, the focused control
// still gets them.

#include "platform/TForm.h"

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
