/*
 * Draws the program's icon in memory with QPainter: a transparent square, a rounded dark plate,
 * then sixteen outlined cells from a fixed pattern.
 */
#include "dialogs/Ikon.h"

#include <QPainter>

QImage CelvariaIkon() {
  QImage ikon(32, 32, QImage::Format_ARGB32);
  ikon.fill(Qt::transparent);
  QPainter p(&ikon);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(24, 30, 44));
  p.drawRoundedRect(QRectF(0, 0, 32, 32), 5, 5);
  // Smoothing serves only the plate's round corners; off, the cell outlines stay sharp.
  p.setRenderHint(QPainter::Antialiasing, false);
  // A 4 x 4 grid of 6-pixel cells with grey outlines, as the universe draws them.
  constexpr int Start = 3, Felt = 6, Trin = 7;
  const bool glider[4][4] = {{false, true, false, false},
                             {false, false, true, false},
                             {true, true, true, false},
                             {false, false, false, false}};
  for (int r = 0; r < 4; ++r)
    for (int k = 0; k < 4; ++k) {
      // The one-pixel pen makes a 6-pixel rectangle cover 7, so column 0 fills 3 to 9 and column 1
      // starts at 10.
      const QRect celle(Start + k * Trin, Start + r * Trin, Felt, Felt);
      p.setPen(QColor(110, 116, 128));
      p.setBrush(glider[r][k] ? QColor(150, 230, 150) : QColor(24, 30, 44));
      p.drawRect(celle);
    }
  return ikon;
}
