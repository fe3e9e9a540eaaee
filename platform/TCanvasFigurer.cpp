// The canvas's curved and slanted shapes: ellipses and polygons.

#include "platform/TCanvas.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <climits>
#include <cstdint>

const TCanvas::EllipseMaske& TCanvas::Maske(int bredde, int hojde, bool medPen) {
  const auto noegle = std::make_tuple(bredde, hojde, medPen);
  auto fundet = FMasker.find(noegle);
  if (fundet != FMasker.end()) return fundet->second;

  // Rendered by Qt once per size and reused. At 1 Qt's aliased ellipse in a
  // box of bredde-1 x hojde-1 covers exactly the bredde x hojde pixels of
  // the box; through a scale the box is in device pixels and the outline one
  // logical pixel wide.
  QImage tegning(bredde, hojde, QImage::Format_RGB32);
  tegning.fill(Qt::black);
  {
    QPainter p(&tegning);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (!medPen) p.setPen(Qt::NoPen);
    else if (FSkala == 1) p.setPen(QPen(Qt::red, 0));
    else p.setPen(QPen(Qt::red, FSkala));
    p.setBrush(Qt::blue);
    if (FSkala == 1) {
      p.drawEllipse(QRect(0, 0, bredde - 1, hojde - 1));
    } else {
      const qreal kant = medPen ? FSkala / 2 : 0;
      p.drawEllipse(QRectF(kant, kant, bredde - 2 * kant, hojde - 2 * kant));
    }
  }
  EllipseMaske maske;
  maske.bredde = bredde;
  maske.punkter.resize(std::size_t(bredde) * std::size_t(hojde));
  for (int y = 0; y < hojde; ++y)
    for (int x = 0; x < bredde; ++x) {
      const QRgb p = tegning.pixel(x, y);
      maske.punkter[std::size_t(y) * std::size_t(bredde) + std::size_t(x)] =
          p == qRgb(255, 0, 0) ? 1 : p == qRgb(0, 0, 255) ? 2 : 0;
    }
  return FMasker.emplace(noegle, std::move(maske)).first->second;
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (!Klar()) return;
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  const std::int64_t X1 = TilEnhed(x1), Y1 = TilEnhed(y1), X2 = TilEnhed(x2), Y2 = TilEnhed(y2);
  const std::int64_t bredde = X2 - X1, hojde = Y2 - Y1;
  if (bredde <= 0 || hojde <= 0 || bredde > INT_MAX || hojde > INT_MAX) return;
  const bool medPen = FPen.Style != psClear;
  const bool medFyld = FBrush.Style != bsClear;
  const EllipseMaske& maske = Maske(int(bredde), int(hojde), medPen);
  const QRgb pen = ColorToRGB(FPen.Color);
  const QRgb fyld = ColorToRGB(FBrush.Color);
  const int y0 = int(std::max<std::int64_t>(Y1, 0)), yslut = int(std::min<std::int64_t>(Y2, FBillede->height()));
  const int x0 = int(std::max<std::int64_t>(X1, 0)), xslut = int(std::min<std::int64_t>(X2, FBillede->width()));
  uchar* bits = FBillede->bits();
  const qsizetype bpl = FBillede->bytesPerLine();
  for (int y = y0; y < yslut; ++y) {
    auto* linje = reinterpret_cast<QRgb*>(bits + y * bpl);
    const std::uint8_t* m = maske.punkter.data() + std::size_t(y - Y1) * std::size_t(bredde);
    for (int x = x0; x < xslut; ++x) {
      const std::uint8_t v = m[x - X1];
      if (v == 1) linje[x] = pen;
      else if (v == 2 && medFyld) linje[x] = fyld;
    }
  }
  Aendret(X1, Y1, X2, Y2);
}

void TCanvas::Polygon(std::span<const TPoint> punkter) {
  if (!Klar() || punkter.empty()) return;
  if (FSkala != 1) {
    // Through the middles of the vertices' pixels, outlined one logical
    // pixel wide, at the device resolution.
    QPolygonF polygon;
    for (const TPoint& p : punkter) polygon << Midte(p.X, p.Y);
    QImage enheder = Enheder();
    QPainter p(&enheder);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (FPen.Style == psClear) p.setPen(Qt::NoPen);
    else p.setPen(QPen(ColorToQColor(FPen.Color), FSkala, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    if (FBrush.Style == bsClear) p.setBrush(Qt::NoBrush);
    else p.setBrush(ColorToQColor(FBrush.Color));
    p.drawPolygon(polygon);
    const QRectF r = polygon.boundingRect().adjusted(-FSkala, -FSkala, FSkala + 1, FSkala + 1);
    Aendret(std::int64_t(r.left()), std::int64_t(r.top()), std::int64_t(r.right()), std::int64_t(r.bottom()));
    return;
  }
  QPolygon polygon;
  for (const TPoint& p : punkter) polygon << QPoint(p.X, p.Y);
  if (FBrush.Style != bsClear) {
    QPainter p(FBillede);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(ColorToQColor(FBrush.Color));
    p.drawPolygon(polygon);
    AendretLogisk(polygon.boundingRect());
  }
  // The outline with the canvas's own lines: every edge stops before the
  // vertex where the next one starts, so each vertex is drawn once.
  if (FPen.Style != psClear) {
    for (std::size_t k = 0; k < punkter.size(); ++k) {
      const TPoint& fra = punkter[k];
      const TPoint& til = punkter[(k + 1) % punkter.size()];
      LinjeMedPen(fra.X, fra.Y, til.X, til.Y);
    }
    if (punkter.size() == 1) SetPixel(punkter[0].X, punkter[0].Y, FPen.Color);
  }
}
