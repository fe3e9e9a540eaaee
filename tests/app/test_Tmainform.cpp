// The main window: its commands, keys and the generation label, and the path
// without a universe.

#include "Fildialoger.h"
#include "TGrundElement.h"
#include "TProgram.h"
#include "TestHjaelp.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TMiljoe Miljoe(const QString& navn, const QString& mappe) {
  return TMiljoe{[navn] { return navn; }, [mappe] { return mappe; }};
}

class MainformTest : public testing::Test {
 protected:
  MainformTest() : program(Miljoe(QStringLiteral("bruger"), QDir::tempPath())) {
    program.mainform.show();
  }

  Tmainform& main() { return program.mainform; }
  TGrundElement& univers() { return *main().Univers(); }
  QString Label() { return main().findChild<QLabel*>(QStringLiteral("generationsLabel"))->text(); }
  QPushButton* Knap(const char* navn) { return main().findChild<QPushButton*>(QString::fromLatin1(navn)); }
  void Blinker() {
    for (int j = 2; j <= 4; ++j) univers().saetFelt(3, j, true);
  }

  TProgram program;
};

TEST_F(MainformTest, OpensWithTheDesignedClientAreaAndTheUserInTheTitle) {
  EXPECT_EQ(main().size(), QSize(724, 561));
  EXPECT_EQ(main().windowTitle(), QStringLiteral("bruger: Celvaria"));
  EXPECT_EQ(main().OptFilnavn(), QDir(QDir::tempPath()).filePath(QStringLiteral("Celvaria.txt")));
  EXPECT_EQ(univers().Gitter().AntalVandret(), 45);
  EXPECT_EQ(univers().Gitter().AntalLodret(), 31);
  EXPECT_EQ(main().AktivIndex(), 17);
  EXPECT_EQ(main().BgIndex(), 0);
}

TEST_F(MainformTest, TheLabelShowsTheCounterOnlyAfterTheCommandsThatRefreshIt) {
  EXPECT_EQ(Label(), QStringLiteral("0")) << "the counter is -1, the label not yet refreshed";
  Knap("generationsKnap")->click();
  EXPECT_EQ(Label(), QStringLiteral("-1"));

  Blinker();
  EXPECT_EQ(univers().getGenerationsNo(), QStringLiteral("0"));
  EXPECT_EQ(Label(), QStringLiteral("-1")) << "editing does not refresh the label";
  Knap("generationsKnap")->click();
  Knap("generationsKnap")->click();
  EXPECT_EQ(Label(), QStringLiteral("2"));
  Knap("gemKnap")->click();
  Knap("knapOp")->click();
  EXPECT_EQ(Label(), QStringLiteral("2"));

  Knap("nytKnap")->click();
  EXPECT_EQ(Label(), QStringLiteral("-1"));
  EXPECT_FALSE(univers().Gitter().Lever(3, 3));
}

TEST_F(MainformTest, LowerCaseKeysRunTheirCommandsWhateverHasTheFocus) {
  Blinker();
  QPushButton* knap = Knap("insertKnap");
  knap->setFocus();
  QTest::keyClick(knap, 'N', Qt::ShiftModifier);
  EXPECT_EQ(Label(), QStringLiteral("0")) << "upper-case N does nothing";
  EXPECT_TRUE(univers().Gitter().Lever(3, 2));

  QTest::keyClick(knap, 'n');
  EXPECT_EQ(Label(), QStringLiteral("1"));
  EXPECT_TRUE(univers().Gitter().Lever(2, 3));

  univers().setFocus();
  QTest::keyClick(&univers(), 'n');
  EXPECT_EQ(Label(), QStringLiteral("2"));

  QTest::keyClick(&univers(), 'u');
  EXPECT_EQ(Label(), QStringLiteral("-1"));
  EXPECT_FALSE(univers().Gitter().Lever(3, 3));

  QTest::keyClick(&univers(), 'i');
  EXPECT_TRUE(program.strukturform.isVisible());
}

TEST_F(MainformTest, NytUniversAfterEnlargingTheWindowFillsTheNewClientArea) {
  main().resize(900, 700);
  Blinker();
  EXPECT_EQ(univers().width(), 724);
  Knap("nytKnap")->click();
  EXPECT_EQ(univers().geometry(), QRect(0, 32, 900, 638));
  EXPECT_EQ(univers().Gitter().AntalVandret(), 56);
  EXPECT_EQ(univers().Gitter().AntalLodret(), 39);
  EXPECT_FALSE(univers().Gitter().Lever(3, 3));
}

TEST_F(MainformTest, ClosingDestroysTheUniverseAndTellsTheProgram) {
  bool lukket = false;
  QObject::connect(&main(), &Tmainform::Lukket, [&lukket] { lukket = true; });
  main().close();
  EXPECT_TRUE(lukket);
  EXPECT_EQ(main().Univers(), nullptr);
}

TEST(MainformUdenUnivers, AMissingDocumentsFolderLeavesTheWindowWithoutAUniverseUntilACommandMakesOne) {
  ModalBokse bokse;
  TProgram program(Miljoe(QStringLiteral("bruger"), QString()));
  Tmainform& main = program.mainform;
  ASSERT_EQ(bokse.Tekster(), QStringList{QStringLiteral("Kunne ikke finde dokumentmappen.")});
  EXPECT_EQ(bokse.Ikoner().value(0), QMessageBox::Critical);
  EXPECT_EQ(main.Univers(), nullptr);
  EXPECT_EQ(main.windowTitle(), QStringLiteral("bruger: Celvaria"));
  EXPECT_EQ(main.OptFilnavn(), QString());
  EXPECT_EQ(main.size(), QSize(724, 361)) << "the designed size";
  main.show();

  auto* label = main.findChild<QLabel*>(QStringLiteral("generationsLabel"));
  auto* naeste = main.findChild<QPushButton*>(QStringLiteral("generationsKnap"));
  naeste->click();
  EXPECT_TRUE(program.infoform.isVisible());
  ASSERT_NE(main.Univers(), nullptr);
  EXPECT_EQ(label->text(), QStringLiteral("0")) << "no generation until the next click";
  naeste->click();
  EXPECT_EQ(label->text(), QStringLiteral("-1"));
}

TEST(MainformUdenUnivers, SavingWithoutAUniverseSaysSoAndLoadingCreatesOne) {
  ModalBokse bokse;
  TProgram program(Miljoe(QStringLiteral("bruger"), QString()));
  Tmainform& main = program.mainform;
  main.findChild<QPushButton*>(QStringLiteral("opstillingGemKnap"))->click();
  EXPECT_EQ(bokse.Tekster().value(1), QStringLiteral("Der er ikke noget univers at gemme."));
  EXPECT_EQ(bokse.Titler().value(1), QStringLiteral("Information"));
  EXPECT_EQ(main.Univers(), nullptr);
  EXPECT_FALSE(program.infoform.isVisible());
  Fildialoger dialoger({QString()});
  main.findChild<QPushButton*>(QStringLiteral("opstillingHentKnap"))->click();
  EXPECT_NE(main.Univers(), nullptr);
  EXPECT_EQ(dialoger.Opsaetninger().size(), 1) << "then the open dialog";
}

TEST(MainformUdenBruger, WithoutAUserNameTheTitleStaysAndNoOptionsFileIsUsed) {
  TProgram program(Miljoe(QString(), QDir::tempPath()));
  EXPECT_EQ(program.mainform.windowTitle(), QStringLiteral("Celvaria"));
  EXPECT_EQ(program.mainform.OptFilnavn(), QString());
  EXPECT_NE(program.mainform.Univers(), nullptr);
}

}  // namespace
