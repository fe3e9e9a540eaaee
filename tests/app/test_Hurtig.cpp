// The fast run: started by f or Shift and a click on Start, a step of 1 to
// 1024 generations per screen refresh with only the last drawn, exact
// counts, stopped where a generation changes nothing and by every command
// that stops the timed run, and its generations per second on a clock the
// test turns.

#include "app/TProgram.h"
#include "tests/TestHjaelp.h"
#include "tests/app/AppHjaelp.h"
#include "tests/motor/GitterHjaelp.h"
#include "motor/Katalog.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <gtest/gtest.h>

namespace {

class HurtigTest : public ProgramMedUr {
 public:
  TTimer& Hurtig() { return *Barn<TTimer>(main(), QStringLiteral("HurtigTimer")); }
  QPushButton* Start() { return Barn<QPushButton>(main(), QStringLiteral("autoKnap")); }
  QLabel* Hastighed() { return Barn<QLabel>(main(), QStringLiteral("hastighedLabel")); }
  QString Label() { return Barn<TStatusEtiket>(main(), QStringLiteral("generationsLabel"))->text(); }
  void Tast(char tegn) { QTest::keyClicks(&univers(), QString(QLatin1Char(tegn))); }
  // One refresh of the screen, as the timer gives it.
  void Tik() { Hurtig().OnTimer(&Hurtig()); }
};

TEST_F(HurtigTest, EachRefreshRunsTheChosenGenerationsAndDrawsOnlyTheLast) {
  main().makeStruktur(13);
  // The same generations stepped one by one, for comparison.
  TGitter reference;
  {
    TGitter::TAendring aendring(reference);
    reference.initFelter(45, 31);
    PlacerCeller(reference, Struktur(13)->celler);
    reference.opdaterFelter();
  }
  const auto skridt = [&reference](int antal) {
    for (int n = 0; n < antal; ++n) {
      reference.beregnNaesteGeneration();
      reference.opdaterFelter();
    }
  };

  Tast('f');
  ASSERT_TRUE(main().HurtigKoerer());
  EXPECT_EQ(Start()->text(), QStringLiteral("Stop"));
  skridt(1);  // the first step comes at once
  EXPECT_EQ(Label(), QStringLiteral("1"));
  for (const char tast : {'+', '+', '+'}) Tast(tast);
  EXPECT_EQ(main().PrBillede(), 8);
  const QImage foer = univers().Billede().copy();
  Tik();
  skridt(8);
  EXPECT_EQ(Label(), QStringLiteral("9"));
  EXPECT_EQ(Moenster(univers().Gitter()), Moenster(reference));
  EXPECT_EQ(univers().Gitter().Levende(), reference.Levende());
  EXPECT_EQ(univers().Gitter().MoensterTilstand(), reference.MoensterTilstand());
  // What is on the screen is the ninth generation, exactly as a full paint draws it.
  EXPECT_NE(univers().Billede(), foer);
  const QImage vist = univers().Billede().copy();
  univers().Repaint();
  EXPECT_EQ(univers().Billede(), vist);
  Tast('-');
  EXPECT_EQ(main().PrBillede(), 4);
}

TEST_F(HurtigTest, TheStepsPerRefreshGoFromOneTo1024) {
  univers().setFocus();
  for (int n = 0; n < 15; ++n) Tast('+');
  EXPECT_EQ(main().PrBillede(), 1024);
  for (int n = 0; n < 15; ++n) Tast('-');
  EXPECT_EQ(main().PrBillede(), 1);
}

TEST_F(HurtigTest, ItStopsWhereAGenerationChangesNothing) {
  main().makeStruktur(1);
  QTest::keyClick(Start(), Qt::Key_Space, Qt::ShiftModifier);  // Shift and Start
  Start()->click();
  EXPECT_FALSE(main().HurtigKoerer()) << "a plain click on Stop stops it";
  QTest::mouseClick(Start(), Qt::LeftButton, Qt::ShiftModifier);
  ASSERT_TRUE(main().HurtigKoerer());
  for (int n = 0; n < 10; ++n) Tast('+');
  for (int n = 0; n < 20 && main().HurtigKoerer(); ++n) Tik();
  EXPECT_FALSE(main().HurtigKoerer()) << "the structure is gone";
  EXPECT_EQ(Start()->text(), QStringLiteral("Start"));
  EXPECT_EQ(univers().Gitter().MoensterTilstand().art, maForsvandt) << "entry 1 dies out";
  EXPECT_FALSE(Hastighed()->isVisible());
}

TEST_F(HurtigTest, EveryCommandThatStopsTheTimedRunStopsItToo) {
  const std::pair<const char*, std::function<void(HurtigTest&)>> kommandoer[] = {
      {"n", [](HurtigTest& t) { t.Tast('n'); }},
      {"u", [](HurtigTest& t) { t.Tast('u'); }},
      {"f", [](HurtigTest& t) { t.Tast('f'); }},
      {"the track bar", [](HurtigTest& t) { Barn<QSlider>(t.main(), QStringLiteral("timerbar"))->setValue(5); }},
      {"undo", [](HurtigTest& t) { QTest::keyClick(&t.univers(), Qt::Key_Z, Qt::ControlModifier); }},
      {"new laws", [](HurtigTest& t) { t.main().setNaturlove(3, 2, 3); }},
  };
  for (const auto& [navn, kommando] : kommandoer) {
    SCOPED_TRACE(navn);
    main().makeStruktur(13);
    Tast('f');
    ASSERT_TRUE(main().HurtigKoerer());
    kommando(*this);
    EXPECT_FALSE(main().HurtigKoerer());
  }
}

TEST_F(HurtigTest, TheBottomBarShowsTheGenerationsPerSecond) {
  main().makeStruktur(13);
  Tast('f');
  ASSERT_TRUE(Hastighed()->isVisible());
  for (int n = 0; n < 3; ++n) Tast('+');
  // Six refreshes of eight generations over 600 ms: not yet a second.
  for (int n = 0; n < 6; ++n) {
    FUr += 100;
    Tik();
  }
  EXPECT_EQ(Hastighed()->text(), QString());
  FUr += 400;
  Tik();
  EXPECT_EQ(Hastighed()->text(), QStringLiteral("57 gen./s"));  // 1 + 7 x 8 generations in a second
  // What the pattern does keeps clear of it.
  const QLabel* moenster = main().findChild<QLabel*>(QStringLiteral("moensterLabel"));
  EXPECT_LE(moenster->x() + moenster->width(), Hastighed()->x());
  EXPECT_GT(moenster->width(), 0);
}

}  // namespace
