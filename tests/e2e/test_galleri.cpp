// The kit gallery in a real window: the screen shows exactly the picture the
// kit drew, its scroll bars answer the mouse, and its paged grid turns a
// page when its scroll bar is clicked.

#include "tests/e2e/RigtigtVindue.h"
#include "platform/TColor.h"

#include <QProcess>

namespace {

using Galleri = RigtigtVindue;

TEST_F(Galleri, ShowsTheKitAsDrawnAndItsScrollBarsAnswerTheMouse) {
  // The same picture, drawn without a screen.
  const QString fil = Hjem() + QStringLiteral("/galleri.png");
  QProcess tegning;
  QProcessEnvironment miljoe = QProcessEnvironment::systemEnvironment();
  miljoe.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  tegning.setProcessEnvironment(miljoe);
  tegning.start(QStringLiteral(CELVARIA_GALLERI), {QStringLiteral("--gem"), fil});
  ASSERT_TRUE(tegning.waitForFinished(60000));
  ASSERT_EQ(tegning.exitCode(), 0);
  const QImage tegnet = QImage(fil).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(tegnet.size(), QSize(1000, 940));

  Start(QStringLiteral(CELVARIA_GALLERI), QStringLiteral("^Komponentgalleri$"));
  const auto forskellige = [&](const QImage& s) {
    int antal = 0;
    for (int y = 0; y < tegnet.height(); ++y)
      for (int x = 0; x < tegnet.width(); ++x) antal += Farve(s, {x, y}) != (tegnet.pixel(x, y) | 0xFF000000u);
    return antal;
  };
  // A busy machine shows the window a while before it is drawn.
  QImage skaerm = VentPaaSkaerm([&](const QImage& s) { return forskellige(s) == 0; }, 10000);
  EXPECT_EQ(forskellige(skaerm), 0) << "pixels on the screen that differ from the kit's drawing";

  // The first bar (rbType1, 10 steps of 15.2 pixels from y = 444) stands at
  // step 2; a click on its lower button moves the knob to step 3.
  const QRgb lys = ColorToRGB(clBtnHighlight), baand = qRgb(224, 224, 224);
  EXPECT_EQ(Farve(skaerm, {36, 474}), lys) << "the knob's top edge at step 2";
  Klik({36, 620});
  skaerm = Skaermbillede();
  EXPECT_EQ(Farve(skaerm, {36, 474}), baand);
  EXPECT_EQ(Farve(skaerm, {36, 489}), lys) << "the knob's top edge at step 3";

  // The paged text grid at (12, 708) shows items 5 to 10; its bar's knob
  // (14 steps of 129 / 14 pixels from y = 22 in the grid) stands at step 4.
  // A click on the lower button turns one page: new texts, the knob at step 5.
  const QRect foersteFelt(12 + 8, 708 + 8, 100, 50);
  const QImage foer = skaerm.copy(foersteFelt.translated(Klient()));
  EXPECT_EQ(Farve(skaerm, {12 + 244, 708 + 58}), lys) << "the grid's knob at step 4";
  Klik({12 + 244, 708 + 175});
  skaerm = Skaermbillede();
  EXPECT_EQ(Farve(skaerm, {12 + 244, 708 + 58}), baand);
  EXPECT_EQ(Farve(skaerm, {12 + 244, 708 + 68}), lys) << "the grid's knob at step 5";
  EXPECT_NE(skaerm.copy(foersteFelt.translated(Klient())), foer) << "the first field shows the next item";

  LukRent();
}

}  // namespace
