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
//
// Coordinates are logical pixels. An image with a device pixel ratio s above
// 1 (the screen's resolution) is drawn through the scale: the logical edge x
// lies at device pixel round(x * s), so a logical pixel is a block of device
// pixels and fills, boxes and straight lines keep their rules, crisp, block
// for block; ellipses, slanted lines, polygons, text and pictures are drawn
// at the device resolution. At 1 every rule above holds pixel for pixel.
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
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <tuple>
#include <vector>

// The device pixel at which logical edge x lies at a device pixel ratio.
inline std::int64_t EnhedsKant(std::int64_t x, qreal skala) {
  return skala == 1 ? x : std::int64_t(std::floor(double(x) * skala + 0.5));
}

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
  // The image's device pixel ratio and its size in logical pixels.
  qreal Skala() const { return FSkala; }
  QSize Flade() const;
  // The device pixel where logical pixel x begins, and the logical pixel
  // whose block holds device pixel d.
  std::int64_t TilEnhed(std::int64_t x) const { return EnhedsKant(x, FSkala); }
  int FraEnhed(std::int64_t d) const;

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
  // Draws what Rectangle(r) draws, over a box whose outline is already in
  // the pen (a cell drawn before): the outline's top and bottom rows are
  // left as they are and only the inside counts as changed. With a wide pen
  // or none it is Rectangle(r).
  void RectangleSammeOmrids(const TRect& r);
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
  // The rectangles are in device pixels; the tile side is logical.
  // The list lasts until the next call.
  const std::vector<QRect>& TagAendret() { return FAendret.Tag(); }
  const std::vector<QRect>& TagAendret(int gabAreal, int maksRektangler) {
    return FAendret.Tag(gabAreal, maksRektangler);
  }
  void SetAendringsFlise(int side);
  // The owner wrote these device pixels into the image itself, without the
  // canvas (a grid of small cells drawn row by row): they count as drawn.
  void Tegnet(const QRect& enheder);
  // Called when the first drawing after TagAendret happens.
  std::function<void()> OnAendring;

 private:
  struct EllipseMaske {
    int bredde = 0;
    std::vector<std::uint8_t> punkter;  // 0 outside, 1 outline, 2 inside
  };

  // An image to draw on; a new size or ratio of it is taken up first.
  bool Klar();
  void Kasse(int x1, int y1, int x2, int y2, bool omridsStaar);
  // Marks device pixels x1 <= x < x2, y1 <= y < y2 as drawn.
  void Aendret(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
  void AendretLogisk(const QRect& r);
  // Fills device pixels x1 <= x < x2, y1 <= y < y2, clipped, and marks them.
  void Fyld(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, QRgb farve);
  // The logical pixels x1 <= x < x2, y1 <= y < y2 as device blocks.
  void FyldLogisk(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, QRgb farve) {
    Fyld(TilEnhed(x1), TilEnhed(y1), TilEnhed(x2), TilEnhed(y2), farve);
  }
  // The image as device pixels, for drawing with Qt in device coordinates.
  QImage Enheder();
  // The middle of logical pixel (x, y) in device coordinates.
  QPointF Midte(int x, int y) const;
  void LinjeMedPen(int x0, int y0, int x1, int y1);
  const EllipseMaske& Maske(int bredde, int hojde, bool medPen);

  QImage* FBillede = nullptr;
  TPen FPen;
  TBrush FBrush;
  TFont FFont;
  const TTekstTegner* FTekstTegner = &QtTekstTegner();
  TPoint FPenPos;
  qreal FSkala = 1;
  int FAendringsFlise = 16;
  TAendretOmraade FAendret;
  std::map<std::tuple<int, int, bool>, EllipseMaske> FMasker;
  // A filled box's outline line and middle line, kept between boxes.
  std::vector<QRgb> FKantLinje, FMidtLinje;
};
