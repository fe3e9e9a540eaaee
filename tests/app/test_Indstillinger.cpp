// What Celvaria keeps in its own settings file: the zoom and the edges,
// through the keys and the laws-of-nature dialog, kept over a restart while
// the options file stays as it was.

#include "app/TProgram.h"
#include "tests/TestHjaelp.h"
#include "tests/app/AppHjaelp.h"
#include "universe/RleFil.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

class IndstillingerTest : public testing::Test {
 protected:
  std::unique_ptr<TProgram> Start() {
    auto program = std::make_unique<TProgram>(dokumenter.Miljoe());
    program->mainform.show();
    program->mainform.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&program->mainform));
    return program;
  }
  static void Tast(TProgram& p, int tast) {
    QTest::keyClick(p.mainform.Univers(), Qt::Key(tast & ~Qt::KeyboardModifierMask),
                    Qt::KeyboardModifiers(tast & Qt::KeyboardModifierMask));
  }
  static QByteArray Laes(const QString& sti) {
    QFile fil(sti);
    return fil.open(QIODevice::ReadOnly) ? fil.readAll() : QByteArray("(mangler)");
  }

  Dokumenter dokumenter;
};

TEST_F(IndstillingerTest, TheZoomKeysStepTheSizeAndCtrlZeroGoesBackToTheDialogsSize) {
  auto p = Start();
  TGrundElement& u = *p->mainform.Univers();
  p->mainform.makeStruktur(1);
  const int levende = u.Gitter().Levende();
  Tast(*p, Qt::CTRL | Qt::Key_Minus);
  EXPECT_EQ(u.FeltDim(), 8);
  Tast(*p, Qt::CTRL | Qt::Key_Minus);
  EXPECT_EQ(u.FeltDim(), 4);
  Tast(*p, Qt::CTRL | Qt::Key_Plus);
  EXPECT_EQ(u.FeltDim(), 8);
  Tast(*p, Qt::CTRL | Qt::Key_Equal);
  EXPECT_EQ(u.FeltDim(), 16);
  Tast(*p, Qt::CTRL | Qt::Key_Equal);
  EXPECT_EQ(u.FeltDim(), 20);
  Tast(*p, Qt::CTRL | Qt::Key_0);
  EXPECT_EQ(u.FeltDim(), 16);
  EXPECT_EQ(u.Gitter().Levende(), levende) << "entry 1 throughout";
  // Ctrl+Z takes the steps back one by one.
  for (const int dim : {20, 16, 8, 4, 8, 16}) {
    Tast(*p, Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(u.FeltDim(), dim);
  }
}

TEST_F(IndstillingerTest, TheZoomAndTheEdgesSurviveARestartAndTheOptionsFileStaysAsItWas) {
  QByteArray optioner;
  {
    auto p = Start();
    p->mainform.close();
    optioner = Laes(dokumenter.Optionsfil());
  }
  {
    auto p = Start();
    Tast(*p, Qt::CTRL | Qt::Key_Minus);
    Tast(*p, Qt::CTRL | Qt::Key_Minus);
    p->lovform.kanterBoks()->click();
    EXPECT_TRUE(p->mainform.Univers()->Torus());
    p->mainform.close();
  }
  EXPECT_EQ(Laes(dokumenter.Optionsfil()), optioner);
  auto p = Start();
  EXPECT_EQ(p->mainform.Univers()->FeltDim(), 4);
  EXPECT_EQ(p->mainform.Univers()->Gitter().AntalVandret(), 724 / 4);
  EXPECT_TRUE(p->mainform.Univers()->Torus());
  EXPECT_TRUE(p->lovform.kanterBoks()->isChecked());
  EXPECT_FALSE(p->mainform.Univers()->Gitter().Historik().KanFortryde()) << "the start is no change";
}

TEST_F(IndstillingerTest, AZoomMadeFromAnotherDialogSizeIsNotTakenOver) {
  {
    auto p = Start();
    Tast(*p, Qt::CTRL | Qt::Key_Minus);
    p->mainform.close();
  }
  // The options file now names 24 pixels, chosen by hand meanwhile.
  QFile fil(dokumenter.Optionsfil());
  ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
  fil.write("2\r\n0\r\n0\r\n0\r\n17\r\n2\r\n");
  fil.close();
  auto p = Start();
  EXPECT_EQ(p->mainform.Univers()->FeltDim(), 24);
}

TEST_F(IndstillingerTest, TheEdgesCheckBoxJoinsThemAtOnceAndAPatternOnATorusTicksIt) {
  auto p = Start();
  QCheckBox* boks = p->lovform.kanterBoks();
  EXPECT_FALSE(boks->isChecked()) << "dead edges by default";
  EXPECT_EQ(boks->text(), QStringLiteral("Kanterne hænger sammen"));
  boks->click();
  EXPECT_TRUE(p->mainform.Univers()->Torus());
  boks->click();
  EXPECT_FALSE(p->mainform.Univers()->Torus());

  QGuiApplication::clipboard()->setText(QStringLiteral("x = 3, y = 3, rule = B3/S23:T20,12\nbo$2bo$3o!\n"));
  Tast(*p, Qt::CTRL | Qt::Key_V);
  EXPECT_TRUE(p->mainform.Univers()->Torus());
  EXPECT_TRUE(boks->isChecked());
  EXPECT_EQ(p->mainform.Univers()->Gitter().AntalVandret(), 20);
  EXPECT_EQ(p->mainform.Univers()->Gitter().AntalLodret(), 12);
}

}  // namespace
