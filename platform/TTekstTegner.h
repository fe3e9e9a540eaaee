#pragma once
// How a canvas measures and draws text. The canvas uses Qt's fonts unless it
// is given another drawer; tests give it one with fixed metrics, so text
// placements can be checked to the pixel whatever fonts are installed.

#include "platform/TFont.h"

#include <QImage>
#include <QString>

class TTekstTegner {
 public:
  virtual ~TTekstTegner() = default;

  // The advance of the text in pixels.
  virtual int Bredde(const TFont& font, const QString& tekst) const = 0;
  // The height of the text cell in pixels.
  virtual int Hojde(const TFont& font, const QString& tekst) const = 0;
  // Draws the glyphs only (no background) with the top-left of the text cell
  // at (x, y), in the font's colour.
  virtual void Tegn(QImage& billede, int x, int y, const TFont& font, const QString& tekst) const = 0;
};

// The drawer every canvas starts with: Qt's fonts, without antialiasing tricks.
const TTekstTegner& QtTekstTegner();
