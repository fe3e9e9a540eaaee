#pragma once
// Text with fixed metrics for the kit's layout tests: every character is a
// block in the font's colour, as wide as its advance less one pixel and as
// high as the font's pixel height, and the drawer remembers every text drawn,
// so placements can be checked exactly whatever fonts are installed.
//
// Advances: space 3, "i" 2, "W" 8, "&" 4, any other character 5.
// Cell height: the font's Height without sign.

#include "platform/TTekstTegner.h"

#include <QPainter>
#include <cstdlib>
#include <ostream>
#include <vector>

// One text drawn: where, what, in which font colour, underlined or not.
struct Tegnet {
  int X;
  int Y;
  QString Tekst;
  TColor Farve;
  bool Understreget = false;
  friend bool operator==(const Tegnet&, const Tegnet&) = default;
};

inline void PrintTo(const Tegnet& t, std::ostream* os) {
  *os << "(" << t.X << ", " << t.Y << ", '" << t.Tekst.toStdString() << "', " << ColorToIdent(t.Farve).toStdString()
      << (t.Understreget ? ", underlined" : "") << ")";
}

class FastSkrift : public TTekstTegner {
 public:
  static int Fremfoering(QChar c) {
    switch (c.unicode()) {
      case ' ': return 3;
      case 'i': return 2;
      case 'W': return 8;
      case '&': return 4;
      default: return 5;
    }
  }

  int Bredde(const TFont&, const QString& tekst) const override {
    int b = 0;
    for (QChar c : tekst) b += Fremfoering(c);
    return b;
  }
  int Hojde(const TFont& font, const QString&) const override { return std::abs(font.Height()); }
  void Tegn(QImage& billede, int x, int y, const TFont& font, const QString& tekst) const override {
    Log.push_back({x, y, tekst, font.Color(), font.Style().testFlag(fsUnderline)});
    QPainter p(&billede);
    for (QChar c : tekst) {
      p.fillRect(x, y, Fremfoering(c) - 1, Hojde(font, tekst), ColorToQColor(font.Color()));
      x += Fremfoering(c);
    }
  }

  mutable std::vector<Tegnet> Log;
};
