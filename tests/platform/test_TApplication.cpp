// An error raised in a handler ends that handler, is shown in the error box,
// and the program goes on.

#include "platform/EFejl.h"
#include "platform/Haandter.h"
#include "platform/TApplication.h"
#include "platform/TTimer.h"
#include "tests/TestHjaelp.h"

#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The boxes are caught by bokse, which has to exist before anything can open one; the checks read
// it afterwards.
TEST(TApplicationTest, AnErrorInAHandlerEndsItIsShownAndTheProgramGoesOn) {
  ModalBokse bokse;
  QPushButton knap;
  int klik = 0, helt = 0;
  QObject::connect(&knap, &QPushButton::clicked, [&] {
    // KoerHaandter stands inside the slot because an exception must not pass out through Qt's
    // signal delivery.
    KoerHaandter([&] {
      // The throw comes before helt is counted, so two clicks leave klik at 2 and helt at 1.
      if (++klik == 1) throw EFejl(QStringLiteral("Filen \"x.clv\" kunne ikke læses."));
      ++helt;
    });
  });
  knap.show();

  QTest::mouseClick(&knap, Qt::LeftButton);
  QTest::mouseClick(&knap, Qt::LeftButton);
  EXPECT_EQ(klik, 2);
  EXPECT_EQ(helt, 1) << "only the first click ended early";
  EXPECT_EQ(bokse.Tekster(), QStringList{QStringLiteral("Filen \"x.clv\" kunne ikke læses.")});
  EXPECT_EQ(bokse.Ikoner().value(0), QMessageBox::Critical);
}

TEST(TApplicationTest, ATimerWhoseHandlerFailsKeepsTicking) {
  ModalBokse bokse;
  TTimer timer;
  timer.SetInterval(10);
  int tik = 0;
  timer.OnTimer = [&tik](TObject*) {
    // Not an EFejl: other standard exceptions are shown too, with their what() as the text.
    if (++tik == 1) throw std::runtime_error("tik");
  };
  // Three ticks mean at least two after the one that failed.
  EXPECT_TRUE(QTest::qWaitFor([&tik] { return tik >= 3; }, 5000));
  EXPECT_EQ(bokse.Tekster().value(0), QStringLiteral("tik"));
  timer.SetEnabled(false);
  const int stoppet = tik;
  // Long enough for several ticks of 10 ms, had the timer still been running.
  QTest::qWait(50);
  EXPECT_EQ(tik, stoppet) << "a disabled timer does not tick";
}

TEST(TApplicationTest, RunningOutOfMemoryIsToldInDanish) {
  ModalBokse bokse;
  KoerHaandter([] { throw std::bad_alloc(); });
  // The text is the program's own, not what() of bad_alloc.
  EXPECT_EQ(bokse.Tekster(), QStringList{QStringLiteral("Der er ikke hukommelse nok til at gøre handlingen færdig.")});
}

TEST(TApplicationTest, TheInformationBoxHasOneOkButtonAndTheStandardTitle) {
  ModalBokse bokse;
  VisInformation(QStringLiteral("Der er ikke felter nok til strukturen."));
  EXPECT_EQ(bokse.Tekster(), QStringList{QStringLiteral("Der er ikke felter nok til strukturen.")});
  EXPECT_EQ(bokse.Titler(), QStringList{QStringLiteral("Information")});
  EXPECT_EQ(bokse.Ikoner().value(0), QMessageBox::Information);
}

// Without an owner a box is transient for Qt's hidden leader window, and a
// task list shows it as a second program.
TEST(TApplicationTest, ABoxBelongsToTheActiveWindowElseToTheMainWindow) {
  QWidget hoved;
  TApplication::SetMainForm(&hoved);
  ModalBokse bokse;
  VisInformation(QStringLiteral("Der er ikke noget univers at gemme."));
  EXPECT_EQ(bokse.Ejere().value(0), &hoved) << "no window of the program is active";

  QWidget dialog;
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  VisInformation(QStringLiteral("Der er ikke felter nok til strukturen."));
  // Activated again, so that the dialog is the active window whatever the first box did to the
  // focus.
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  KoerHaandter([] { throw EFejl(QStringLiteral("Kunne ikke finde dokumentmappen.")); });
  EXPECT_EQ(bokse.Ejere().value(1), &dialog);
  EXPECT_EQ(bokse.Ejere().value(2), &dialog) << "the error box too";
  EXPECT_EQ(bokse.Tekster().size(), 3);
  // The main form is set on the class and outlives the test, while hoved is a local; later tests
  // must not find it.
  TApplication::SetMainForm(nullptr);
}

}  // namespace
