// The real program at twice the resolution (QT_SCALE_FACTOR=2): cells of
// 16 logical pixels are 32 device pixels, drawn at the screen's resolution,
// and a click on any device pixel of a cell edits that cell.

#include "tests/e2e/RigtigtVindue.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <vector>

namespace {

class Skala : public RigtigtVindue {
 protected:
  // The device pixels of cell (i, j) of the client area at ratio 2: the
  // universe starts at logical y = 32.
  static QRect Celle(int i, int j) { return QRect((i - 1) * 32, 64 + (j - 1) * 32, 32, 32); }
};

TEST_F(Skala, AtTwoTheCellsAreDrawnAtTheScreensResolutionAndClicksHitTheirCell) {
  // Circles for living cells, from the options file.
  QDir(Hjem()).mkpath(QStringLiteral("Documents"));
  {
    QFile optioner(Hjem() + QStringLiteral("/Documents/Celvaria.txt"));
    ASSERT_TRUE(optioner.open(QIODevice::WriteOnly));
    optioner.write("0\r\n1\r\n0\r\n0\r\n17\r\n2\r\n");
  }
  SaetMiljoe(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
  Start();
  // The window is twice its size: its left part fits on the screen.
  FlytVindue(QPoint(0, 0));

  // The middle of one cell, the last device pixel of another and the first
  // of a third.
  Klik(Celle(3, 2).center());
  Klik(Celle(6, 4).bottomRight());
  Klik(Celle(8, 6).topLeft());
  const std::vector<QPoint> levende{{3, 2}, {6, 4}, {8, 6}};
  const auto vist = [&](const QImage& skaerm) {
    for (int i = 1; i <= 10; ++i)
      for (int j = 1; j <= 8; ++j) {
        const bool skal = std::find(levende.begin(), levende.end(), QPoint(i, j)) != levende.end();
        if ((Farve(skaerm, Celle(i, j).center()) == Pengegroen) != skal) return false;
      }
    return true;
  };
  const QImage skaerm = VentPaaSkaerm(vist, 10000);
  ASSERT_TRUE(vist(skaerm)) << "cells 3,2, 6,4 and 8,6 alive, no other";

  // An empty cell: its outline two device pixels of grey, black inside.
  const QRect tom = Celle(2, 2);
  EXPECT_EQ(Farve(skaerm, tom.topLeft() + QPoint(0, 16)), Graa);
  EXPECT_EQ(Farve(skaerm, tom.topLeft() + QPoint(1, 16)), Graa);
  EXPECT_EQ(Farve(skaerm, tom.topLeft() + QPoint(2, 16)), Sort);
  EXPECT_EQ(Farve(skaerm, tom.topLeft() + QPoint(31, 16)), Graa);
  EXPECT_EQ(Farve(skaerm, tom.topLeft() + QPoint(29, 16)), Sort);
  // A circle drawn at the device resolution, not a 16-pixel circle
  // stretched: its edge has steps of single device pixels.
  const QRect r = Celle(3, 2);
  bool enkelt = false;
  for (int y = r.top(); y < r.bottom(); y += 2)
    for (int x = r.left(); x < r.right(); x += 2) {
      const QRgb p = Farve(skaerm, {x, y});
      if (p != Farve(skaerm, {x + 1, y}) || p != Farve(skaerm, {x, y + 1})) enkelt = true;
    }
  EXPECT_TRUE(enkelt);

  LukRent();
}

}  // namespace
