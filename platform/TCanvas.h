#pragma once
// A drawing surface over a QImage with the classic GDI pixel rules, which the
// universe's and the kit's pixel results rest on. Qt disagrees with them by a
// pixel here and there (drawLine includes its end point, a pen-and-brush
// drawRect covers one pixel more each way); this class is the one place that
// corrects for it:
//  - LineTo draws from the pen position up to, but not including, its end point;
//  - FillRect fills Left <= x < Right, Top <= y < Bottom and nothing for an
//    empty rectangle;
//  - Rectangle(x1, y1, x2, y2) outlines columns x1..x2-1 and rows y1..y2-1
//    with the pen and fills the inside with the brush unless it is bsClear;
//  - Ellipse is inscribed in the same box as Rectangle;
//  - TextOut(X, Y) puts the top-left corner of the text cell at (X, Y) and,
//    with a solid brush, fills the cell behind the text first; text is
//    measured and drawn by a TTekstTegner, Qt's fonts unless one is given.
// Shapes are drawn without antialiasing. Every write is clipped to the image,
// and lines, boxes and text far outside it cost only their visible part.
// The canvas remembers what it drew since that was last taken (TagAendret),
// in tiles of a side the owner chooses (a grid of cells sets its cell size),
// so that a control shows only what changed.

#include "platform/TAendretOmraade.h"
#include "platform/TColor.h"
#include "platform/TFont.h"
#include "platform/TTekstTegner.h"
#include "platform/Typer.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <tuple>
#include <vector>

enum TPenStyle : std::uint8_t { psSolid, psClear };
enum TBrushStyle : std::uint8_t { bsSolid, bsClear };

struct TPen {
  TColor Color = clBlack;
  int Width = 1;
  TPenStyle Style = psSolid;
};

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};

class TCanvas {
 public:
  // Draws into *billede, which must be of format RGB32 and outlive the canvas
  // (or be replaced with SetBillede before it goes).
  explicit TCanvas(QImage* billede = nullptr);

  void SetBillede(QImage* billede);
  QImage* Billede() const { return FBillede; }

  TPen& Pen() { return FPen; }
  const TPen& Pen() const { return FPen; }
  TBrush& Brush() { return FBrush; }
  const TBrush& Brush() const { return FBrush; }
  TFont& Font() { return FFont; }
  const TFont& Font() const { return FFont; }
  TPoint PenPos() const { return FPenPos; }

  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void FillRect(const TRect& r);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  void Ellipse(int x1, int y1, int x2, int y2);
  void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
  // Filled with the brush and outlined with the pen; the outline closes itself.
  void Polygon(std::span<const TPoint> punkter);
  void TextOut(int x, int y, const QString& tekst);
  // The drawer must outlive the canvas; nullptr goes back to Qt's fonts.
  void SetTekstTegner(const TTekstTegner* tegner) { FTekstTegner = tegner ? tegner : &QtTekstTegner(); }
  int TextWidth(const QString& tekst) const;
  int TextHeight(const QString& tekst) const;
  void Draw(int x, int y, const QImage& billede);
  void StretchDraw(const TRect& r, const QImage& billede);

  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor farve);

  // The area drawn since the last call as a few banded rectangles (see
  // TAendretOmraade), none when nothing was drawn.
  std::vector<QRect> TagAendret() { return FAendret.Tag(); }
  void SetAendringsFlise(int side) { FAendret.SetFlise(side); }
  // Called when the first drawing after TagAendret happens.
  std::function<void()> OnAendring;

 private:
  struct EllipseMaske {
    int bredde = 0;
    std::vector<std::uint8_t> punkter;  // 0 outside, 1 outline, 2 inside
  };

  void Aendret(const QRect& r);
  void LinjeMedPen(int x0, int y0, int x1, int y1);
  const EllipseMaske& Maske(int bredde, int hojde, bool medPen);

  QImage* FBillede = nullptr;
  TPen FPen;
  TBrush FBrush;
  TFont FFont;
  const TTekstTegner* FTekstTegner = &QtTekstTegner();
  TPoint FPenPos;
  TAendretOmraade FAendret;
  std::map<std::tuple<int, int, bool>, EllipseMaske> FMasker;
};
