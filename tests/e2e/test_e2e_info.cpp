// The two information windows in real windows: opened from the insert
// dialog's buttons, centred over the main window, their panels drawn with a
// sunken frame, lime spacing and tooltip-coloured fields holding text, and
// closed again with "Luk".

#include "tests/e2e/RigtigtVindue.h"

#include "platform/TColor.h"

#include <vector>

namespace {

using Informationsvinduer = RigtigtVindue;

// Without a window manager the insert dialog opens at 8, 8; its two
// information buttons sit at the left of its button bar.
const QPoint Indsaet(8, 8);
const QPoint InfoLittKnap = Indsaet + QPoint(14, 566);
const QPoint InfoKnap = Indsaet + QPoint(40, 566);

struct Vindue {
  QPoint knap;
  int hojde;
  std::vector<std::pair<int, int>> paneler;  // top and height of each panel, top to bottom
};

QRgb Rgb(TColor farve) { return ColorToRGB(farve) | 0xFF000000u; }

// Dark pixels, the text's, in a rectangle of the screen.
int Skrift(const QImage& skaerm, const QRect& r) {
  int antal = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) antal += qGray(skaerm.pixel(x, y)) < 100;
  return antal;
}

TEST_F(Informationsvinduer, BothOpenFromTheInsertDialogCentredWithTheirPanelsAndCloseWithLuk) {
  Start();
  Taster(QStringLiteral("i"));
  ASSERT_FALSE(FindVindue(QStringLiteral("Indsæt struktur")).isEmpty());

  const Vindue vinduer[] = {
      {InfoLittKnap, 322, {{3, 46}, {55, 26}, {87, 90}, {183, 90}}},
      {InfoKnap, 337, {{3, 134}, {162, 127}}},
  };
  for (const Vindue& v : vinduer) {
    SCOPED_TRACE(v.hojde);
    KlikSkaerm(v.knap);
    const QString id = FindVindue(QStringLiteral("^Information$"));
    ASSERT_FALSE(id.isEmpty());
    const QPoint p = VinduesPosition(id);
    EXPECT_EQ(p, Klient() + QPoint((724 - 376) / 2, (561 - v.hojde) / 2)) << "centred over the main window";
    EXPECT_TRUE(Xkoer(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_ICON")})
                    .contains(QLatin1String("Icon (32 x 32)")))
        << "the program's icon";

    // Waits until the window is drawn: the first panel's lime spacing shows.
    const QImage skaerm = VentPaaSkaerm(
        [&](const QImage& s) { return (s.pixel(p + QPoint(5, 20)) | 0xFF000000u) == Rgb(clLime); }, 5000);

    for (const auto& [top, hojde] : v.paneler) {
      SCOPED_TRACE(top);
      const QPoint panel = p + QPoint(3, top);
      const int midt = hojde / 2;
      const auto farve = [&](int x, int y) { return skaerm.pixel(panel + QPoint(x, y)) | 0xFF000000u; };
      EXPECT_EQ(farve(0, midt), Rgb(clBtnShadow)) << "sunken frame, left";
      EXPECT_EQ(farve(369, midt), Rgb(clBtnHighlight)) << "sunken frame, right";
      for (int x : {1, 4, 365, 368}) EXPECT_EQ(farve(x, midt), Rgb(clLime)) << x;
      for (int x : {5, 12, 363}) EXPECT_EQ(farve(x, midt), Rgb(clInfoBk)) << x;
      EXPECT_GT(Skrift(skaerm, QRect(panel + QPoint(13, 1), QSize(351, hojde - 2))), 30) << "text in the fields";
    }
    const QPoint bar = p + QPoint(0, v.hojde - 44);
    EXPECT_GT(Skrift(skaerm, QRect(bar + QPoint(48, 3), QSize(122, 40))), 30) << "Celvaria version 1.0";

    // "Luk" hides the window.
    KlikSkaerm(bar + QPoint(294 + 37, 7 + 15));
    EXPECT_TRUE(VentSkjult(QStringLiteral("^Information$")));
  }
  EXPECT_TRUE(Koerer());
  LukRent();
}

}  // namespace
