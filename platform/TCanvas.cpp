#include "TCanvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cstdlib>

TCanvas::TCanvas(QImage* billede) : FBillede(billede) {}

void TCanvas::SetBillede(QImage* billede) {
  FBillede = billede;
  FAendret = QRect();
}

QRect TCanvas::TagAendret() {
  const QRect r = FAendret;
  FAendret = QRect();
  return r;
}

void TCanvas::Aendret(const QRect& r) {
  if (!FBillede) return;
  const QRect klippet = r & FBillede->rect();
  if (klippet.isEmpty()) return;
  const bool foerste = FAendret.isEmpty();
  FAendret |= klippet;
  if (foerste && OnAendring) OnAendring();
}

void TCanvas::FyldSpan(int y, int x1, int x2, QRgb farve) {
  if (y < 0 || y >= FBillede->height()) return;
  x1 = std::max(x1, 0);
  x2 = std::min(x2, FBillede->width());
  if (x1 >= x2) return;
  auto* linje = reinterpret_cast<QRgb*>(FBillede->scanLine(y));
  std::fill(linje + x1, linje + x2, farve);
}

void TCanvas::MoveTo(int x, int y) { FPenPos = {x, y}; }

void TCanvas::LineTo(int x, int y) {
  if (FBillede && FPen.Style != psClear) LinjeMedPen(FPenPos.X, FPenPos.Y, x, y);
  FPenPos = {x, y};
}

void TCanvas::LinjeMedPen(int x0, int y0, int x1, int y1) {
  const QRgb farve = ColorToRGB(FPen.Color);
  if (FPen.Width > 1) {
    // Wide pens are rare here; Qt's flat-capped line stops at the end point.
    QPainter p(FBillede);
    p.setPen(QPen(QColor::fromRgb(farve), FPen.Width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(x0, y0, x1, y1);
    const int w = FPen.Width;
    Aendret(QRect(QPoint(std::min(x0, x1) - w, std::min(y0, y1) - w),
                  QPoint(std::max(x0, x1) + w, std::max(y0, y1) + w)));
    return;
  }
  if (x0 == x1 && y0 == y1) return;
  Aendret(QRect(QPoint(std::min(x0, x1), std::min(y0, y1)), QPoint(std::max(x0, x1), std::max(y0, y1))));
  const int bredde = FBillede->width();
  const int hojde = FBillede->height();
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int fejl = dx + dy;
  while (x0 != x1 || y0 != y1) {
    if (x0 >= 0 && x0 < bredde && y0 >= 0 && y0 < hojde)
      reinterpret_cast<QRgb*>(FBillede->scanLine(y0))[x0] = farve;
    const int e2 = 2 * fejl;
    if (e2 >= dy) {
      fejl += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      fejl += dx;
      y0 += sy;
    }
  }
}

void TCanvas::FillRect(const TRect& r) {
  if (!FBillede || r.Right <= r.Left || r.Bottom <= r.Top) return;
  const QRgb farve = ColorToRGB(FBrush.Color);
  for (int y = std::max(r.Top, 0); y < std::min(r.Bottom, FBillede->height()); ++y)
    FyldSpan(y, r.Left, r.Right, farve);
  Aendret(r.ToQRect());
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (!FBillede) return;
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (x1 == x2 || y1 == y2) return;
  if (FPen.Style == psClear) {
    // Without a pen the filled area is one pixel smaller each way.
    if (FBrush.Style != bsClear) FillRect(TRect{x1, y1, x2 - 1, y2 - 1});
    return;
  }
  if (FPen.Width > 1) {
    QPainter p(FBillede);
    p.setPen(QPen(ColorToQColor(FPen.Color), FPen.Width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    if (FBrush.Style == bsClear) p.setBrush(Qt::NoBrush);
    else p.setBrush(ColorToQColor(FBrush.Color));
    p.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    Aendret(QRect(x1, y1, x2 - x1, y2 - y1).adjusted(-FPen.Width, -FPen.Width, FPen.Width, FPen.Width));
    return;
  }
  if (FBrush.Style != bsClear) {
    const QRgb fyld = ColorToRGB(FBrush.Color);
    for (int y = y1 + 1; y < y2 - 1; ++y) FyldSpan(y, x1 + 1, x2 - 1, fyld);
  }
  const QRgb pen = ColorToRGB(FPen.Color);
  FyldSpan(y1, x1, x2, pen);
  FyldSpan(y2 - 1, x1, x2, pen);
  for (int y = y1 + 1; y < y2 - 1; ++y) {
    FyldSpan(y, x1, x1 + 1, pen);
    FyldSpan(y, x2 - 1, x2, pen);
  }
  Aendret(QRect(x1, y1, x2 - x1, y2 - y1));
}

const TCanvas::EllipseMaske& TCanvas::Maske(int bredde, int hojde, bool medPen) {
  const auto noegle = std::make_tuple(bredde, hojde, medPen);
  auto fundet = FMasker.find(noegle);
  if (fundet != FMasker.end()) return fundet->second;

  // Qt's aliased ellipse in a box of bredde-1 x hojde-1 covers exactly the
  // bredde x hojde pixels of the box; render it once per size and reuse it.
  QImage tegning(bredde, hojde, QImage::Format_RGB32);
  tegning.fill(Qt::black);
  {
    QPainter p(&tegning);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (medPen) p.setPen(QPen(Qt::red, 0));
    else p.setPen(Qt::NoPen);
    p.setBrush(Qt::blue);
    p.drawEllipse(QRect(0, 0, bredde - 1, hojde - 1));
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
  if (!FBillede) return;
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  const int bredde = x2 - x1, hojde = y2 - y1;
  if (bredde <= 0 || hojde <= 0) return;
  const bool medPen = FPen.Style != psClear;
  const bool medFyld = FBrush.Style != bsClear;
  const EllipseMaske& maske = Maske(bredde, hojde, medPen);
  const QRgb pen = ColorToRGB(FPen.Color);
  const QRgb fyld = ColorToRGB(FBrush.Color);
  const int y0 = std::max(y1, 0), yslut = std::min(y2, FBillede->height());
  const int x0 = std::max(x1, 0), xslut = std::min(x2, FBillede->width());
  for (int y = y0; y < yslut; ++y) {
    auto* linje = reinterpret_cast<QRgb*>(FBillede->scanLine(y));
    const std::uint8_t* m = maske.punkter.data() + std::size_t(y - y1) * std::size_t(bredde);
    for (int x = x0; x < xslut; ++x) {
      const std::uint8_t v = m[x - x1];
      if (v == 1) linje[x] = pen;
      else if (v == 2 && medFyld) linje[x] = fyld;
    }
  }
  Aendret(QRect(x1, y1, bredde, hojde));
}

void TCanvas::Polygon(std::span<const TPoint> punkter) {
  if (!FBillede || punkter.empty()) return;
  QPolygon polygon;
  for (const TPoint& p : punkter) polygon << QPoint(p.X, p.Y);
  if (FBrush.Style != bsClear) {
    QPainter p(FBillede);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(ColorToQColor(FBrush.Color));
    p.drawPolygon(polygon);
    Aendret(polygon.boundingRect());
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

void TCanvas::TextOut(int x, int y, const QString& tekst) {
  if (!FBillede || tekst.isEmpty()) return;
  const QFont font = FFont.ToQFont();
  const QFontMetrics metrik(font);
  const QRect celle(x, y, metrik.horizontalAdvance(tekst), metrik.height());
  {
    QPainter p(FBillede);
    if (FBrush.Style != bsClear) p.fillRect(celle, ColorToQColor(FBrush.Color));
    p.setFont(font);
    p.setPen(ColorToQColor(FFont.Color()));
    p.drawText(x, y + metrik.ascent(), tekst);
  }
  // Glyphs may overhang their advance a little (italics).
  Aendret(celle.adjusted(-2, 0, 2, 0));
  FPenPos = {x + celle.width(), y};
}

int TCanvas::TextWidth(const QString& tekst) const {
  return QFontMetrics(FFont.ToQFont()).horizontalAdvance(tekst);
}

int TCanvas::TextHeight(const QString&) const { return QFontMetrics(FFont.ToQFont()).height(); }

void TCanvas::Draw(int x, int y, const QImage& billede) {
  if (!FBillede || billede.isNull()) return;
  {
    QPainter p(FBillede);
    p.drawImage(x, y, billede);
  }
  Aendret(QRect(QPoint(x, y), billede.size()));
}

void TCanvas::StretchDraw(const TRect& r, const QImage& billede) {
  if (!FBillede || billede.isNull() || r.Width() <= 0 || r.Height() <= 0) return;
  {
    QPainter p(FBillede);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(r.ToQRect(), billede);
  }
  Aendret(r.ToQRect());
}

TColor TCanvas::Pixel(int x, int y) const {
  if (!FBillede || !FBillede->rect().contains(x, y)) return clNone;
  return RGBToColor(FBillede->pixel(x, y));
}

void TCanvas::SetPixel(int x, int y, TColor farve) {
  if (!FBillede || !FBillede->rect().contains(x, y)) return;
  reinterpret_cast<QRgb*>(FBillede->scanLine(y))[x] = ColorToRGB(farve);
  Aendret(QRect(x, y, 1, 1));
}
