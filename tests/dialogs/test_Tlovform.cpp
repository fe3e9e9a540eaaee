// The laws-of-nature dialog: its two buttons' states through the sequences a
// user goes through, with the idle-time update really running.

#include "platform/TAction.h"
#include "platform/TRadioGroup.h"
#include "dialogs/Tlovform.h"
#include "tests/TestHjaelp.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <tuple>

namespace {

class LovformTest : public testing::Test {
 protected:
  LovformTest() { form.show(); }

  bool Gennemfoer() { return Barn<QPushButton>(form, QStringLiteral("setKnap"))->isEnabled(); }
  // The reset button as the user sees it, after the program went idle.
  bool Oprindelige() {
    Tomgang();
    return Barn<QPushButton>(form, QStringLiteral("resetKnap"))->isEnabled();
  }
  void Klik(TRadioGroup* boks, int index) { boks->findChildren<QAbstractButton*>().at(index)->click(); }

  Tlovform form;
};

TEST_F(LovformTest, StartsAtThreeTwoThreeWithBothButtonsDisabled) {
  EXPECT_EQ(form.box1()->ItemIndex(), 2);
  EXPECT_EQ(form.box2()->ItemIndex(), 1);
  EXPECT_EQ(form.box3()->ItemIndex(), 2);
  EXPECT_EQ(form.box1()->findChildren<QAbstractButton*>().at(0)->text(), QStringLiteral("1 nabo"));
  EXPECT_EQ(form.box3()->findChildren<QAbstractButton*>().at(7)->text(), QStringLiteral("8 naboer"));
  EXPECT_FALSE(Gennemfoer());
  EXPECT_FALSE(Oprindelige());
  EXPECT_EQ(Barn<QPushButton>(form, QStringLiteral("resetKnap"))->text(), QStringLiteral("Oprindelige værdier"));
}

TEST_F(LovformTest, ChangeApplyAndResetLeaveTheButtonsAsTheUserExpects) {
  QSignalSpy love(&form, &Tlovform::setNaturlove);
  Klik(form.box1(), 3);
  EXPECT_TRUE(Gennemfoer());
  EXPECT_TRUE(Oprindelige());
  EXPECT_EQ(love.count(), 0) << "nothing applies before Gennemfør";

  Barn<QPushButton>(form, QStringLiteral("setKnap"))->click();
  ASSERT_EQ(love.count(), 1);
  EXPECT_EQ(love[0], (QList<QVariant>{4, 2, 3}));
  EXPECT_FALSE(Gennemfoer());
  EXPECT_TRUE(Oprindelige());

  Barn<QPushButton>(form, QStringLiteral("resetKnap"))->click();
  ASSERT_EQ(love.count(), 2);
  EXPECT_EQ(love[1], (QList<QVariant>{3, 2, 3}));
  EXPECT_EQ(form.box1()->ItemIndex(), 2);
  EXPECT_FALSE(Gennemfoer());
  EXPECT_FALSE(Oprindelige());
}

TEST_F(LovformTest, ChangingAndChangingBackDisablesResetButNotGennemfoer) {
  QSignalSpy love(&form, &Tlovform::setNaturlove);
  Klik(form.box1(), 3);
  Klik(form.box1(), 2);
  EXPECT_FALSE(Oprindelige());
  EXPECT_TRUE(Gennemfoer());
  EXPECT_EQ(love.count(), 0);
}

TEST_F(LovformTest, BothSurvivalCountsCanBeTheSame) {
  QSignalSpy love(&form, &Tlovform::setNaturlove);
  Klik(form.box3(), 1);
  Barn<QPushButton>(form, QStringLiteral("setKnap"))->click();
  ASSERT_EQ(love.count(), 1);
  EXPECT_EQ(love[0], (QList<QVariant>{3, 2, 2}));
}

TEST_F(LovformTest, LawsShownFromElsewhereSelectTheGroupsAsIfConfirmed) {
  QSignalSpy love(&form, &Tlovform::setNaturlove);
  Klik(form.box2(), 6);  // a change the user has not applied
  ASSERT_TRUE(Gennemfoer());

  form.VisNaturlove(4, 3, 4);
  EXPECT_EQ(form.box1()->ItemIndex(), 3);
  EXPECT_EQ(form.box2()->ItemIndex(), 2);
  EXPECT_EQ(form.box3()->ItemIndex(), 3);
  EXPECT_FALSE(Gennemfoer()) << "the laws shown are the laws in force";
  EXPECT_TRUE(Oprindelige());
  EXPECT_EQ(love.count(), 0) << "the laws are already applied";

  Barn<QPushButton>(form, QStringLiteral("resetKnap"))->click();
  ASSERT_EQ(love.count(), 1);
  EXPECT_EQ(love[0], (QList<QVariant>{3, 2, 3}));

  form.VisNaturlove(3, 2, 2);
  form.VisNaturlove(3, 2, 3);
  EXPECT_FALSE(Gennemfoer());
  EXPECT_FALSE(Oprindelige()) << "the defaults again";

  for (const auto& [a, b, c] : {std::tuple{0, 2, 3}, {3, 9, 3}, {3, 2, -1}}) {
    form.VisNaturlove(a, b, c);
    EXPECT_EQ(form.box1()->ItemIndex(), 2);
    EXPECT_EQ(form.box2()->ItemIndex(), 1);
    EXPECT_EQ(form.box3()->ItemIndex(), 2) << "a count the dialog does not offer changes nothing";
  }
  EXPECT_EQ(love.count(), 1);
}

}  // namespace
