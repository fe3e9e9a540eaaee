#include "platform/TCanvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

TCanvas::TCanvas(QImage* billede) { SetBillede(billede); }

void TCanvas::SetBillede(QImage* billede) {
  FBillede = billede;
  FAendret.SetStoerrelse(billede ? billede->size() : QSize());
}

void TCanvas::Aendret(const QRect& r) {
  if (!FBillede) return;
  if (FBillede->size() != FAendret.Stoerrelse()) FAendret.SetStoerrelse(FBillede->size());
  const QRect klippet = r & FBillede->rect();
  if (klippet.isEmpty()) return;
  const bool foerste = FAendret.Tom();
  FAendret.Marker(klippet);
  if (foerste && OnAendring) OnAendring();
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
  // The pixels of the classic line algorithm in closed form: step m along
  // the major axis lies floor((2 * minor * m + major) / (2 * major)) steps
  // along the minor one. Only the steps inside the image are visited, so a
  // line far longer than the image costs no more than one across it.
  const std::int64_t dx = std::abs(std::int64_t(x1) - x0), dy = std::abs(std::int64_t(y1) - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  const bool vandret = dx >= dy;
  const std::int64_t stor = vandret ? dx : dy, lille = vandret ? dy : dx;
  const int start = vandret ? x0 : y0, retning = vandret ? sx : sy;
  const int graense = vandret ? FBillede->width() : FBillede->height();
  // Steps m in [0, stor) whose major coordinate start + retning * m is in [0, graense).
  std::int64_t fra = retning > 0 ? -std::int64_t(start) : std::int64_t(start) - (graense - 1);
  std::int64_t til = retning > 0 ? std::int64_t(graense) - start : std::int64_t(start) + 1;
  fra = std::max<std::int64_t>(fra, 0);
  til = std::min(til, stor);
  QRect tegnet;
  for (std::int64_t m = fra; m < til; ++m) {
    __extension__ using Heltal128 = __int128;
    const auto tvaers = std::int64_t((Heltal128(2) * lille * m + stor) / (Heltal128(2) * stor));
    const std::int64_t langs = std::int64_t(start) + retning * m;
    const std::int64_t x = vandret ? langs : std::int64_t(x0) + sx * tvaers;
    const std::int64_t y = vandret ? std::int64_t(y0) + sy * tvaers : langs;
    if (x < 0 || x >= FBillede->width() || y < 0 || y >= FBillede->height()) continue;
    reinterpret_cast<QRgb*>(FBillede->scanLine(int(y)))[x] = farve;
    tegnet |= QRect(int(x), int(y), 1, 1);
  }
  Aendret(tegnet);
}

void TCanvas::FillRect(const TRect& r) {
  if (!FBillede || r.Right <= r.Left || r.Bottom <= r.Top) return;
  const QRgb farve = ColorToRGB(FBrush.Color);
  const int top = std::max(r.Top, 0), bund = std::min(r.Bottom, FBillede->height());
  const int venstre = std::max(r.Left, 0), hojre = std::min(r.Right, FBillede->width());
  if (top >= bund || venstre >= hojre) return;
  uchar* bits = FBillede->bits();
  const qsizetype bpl = FBillede->bytesPerLine();
  for (int y = top; y < bund; ++y) {
    auto* linje = reinterpret_cast<QRgb*>(bits + y * bpl);
    std::fill(linje + venstre, linje + hojre, farve);
  }
  Aendret(QRect(venstre, top, hojre - venstre, bund - top));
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
  // One pass over the rows inside the image, however large the box: the
  // outline rows in the pen, the others pen, brush, pen.
  const int venstre = std::max(x1, 0), hojre = std::min(x2, FBillede->width());
  const int top = std::max(y1, 0), bund = std::min(y2, FBillede->height());
  if (venstre >= hojre || top >= bund) return;
  const QRgb pen = ColorToRGB(FPen.Color);
  const QRgb fyld = ColorToRGB(FBrush.Color);
  const bool medFyld = FBrush.Style != bsClear;
  const int indreVenstre = std::max(x1 + 1, 0), indreHojre = std::min(x2 - 1, FBillede->width());
  uchar* bits = FBillede->bits();
  const qsizetype bpl = FBillede->bytesPerLine();
  for (int y = top; y < bund; ++y) {
    auto* linje = reinterpret_cast<QRgb*>(bits + y * bpl);
    if (y == y1 || y == y2 - 1) {
      std::fill(linje + venstre, linje + hojre, pen);
      continue;
    }
    if (medFyld && indreVenstre < indreHojre) std::fill(linje + indreVenstre, linje + indreHojre, fyld);
    if (x1 >= 0) linje[x1] = pen;
    if (x2 <= FBillede->width()) linje[x2 - 1] = pen;
  }
  Aendret(QRect(venstre, top, hojre - venstre, bund - top));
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
  uchar* bits = FBillede->bits();
  const qsizetype bpl = FBillede->bytesPerLine();
  for (int y = y0; y < yslut; ++y) {
    auto* linje = reinterpret_cast<QRgb*>(bits + y * bpl);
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

namespace {

class QtTegner final : public TTekstTegner {
 public:
  int Bredde(const TFont& font, const QString& tekst) const override {
    return QFontMetrics(font.ToQFont()).horizontalAdvance(tekst);
  }
  int Hojde(const TFont& font, const QString&) const override { return QFontMetrics(font.ToQFont()).height(); }
  void Tegn(QImage& billede, int x, int y, const TFont& font, const QString& tekst) const override {
    const QFont qfont = font.ToQFont();
    QPainter p(&billede);
    p.setFont(qfont);
    p.setPen(ColorToQColor(font.Color()));
    p.drawText(x, y + QFontMetrics(qfont).ascent(), tekst);
  }
};

}  // namespace

const TTekstTegner& QtTekstTegner() {
  static const QtTegner tegner;
  return tegner;
}

void TCanvas::TextOut(int x, int y, const QString& tekst) {
  if (!FBillede || tekst.isEmpty()) return;
  const std::int64_t bredde = FTekstTegner->Bredde(FFont, tekst), hojde = FTekstTegner->Hojde(FFont, tekst);
  FPenPos = {int(std::clamp<std::int64_t>(x + bredde, INT_MIN, INT_MAX)), y};
  // Glyphs may overhang their advance a little (italics).
  const std::int64_t venstre = std::max<std::int64_t>(std::int64_t(x) - 2, 0);
  const std::int64_t hojre = std::min<std::int64_t>(std::int64_t(x) + bredde + 2, FBillede->width());
  const std::int64_t top = std::max<std::int64_t>(y, 0), bund = std::min<std::int64_t>(std::int64_t(y) + hojde, FBillede->height());
  if (venstre >= hojre || top >= bund) return;
  if (FBrush.Style != bsClear) {
    QPainter p(FBillede);
    p.fillRect(QRect(x, y, int(bredde), int(hojde)), ColorToQColor(FBrush.Color));
  }
  FTekstTegner->Tegn(*FBillede, x, y, FFont, tekst);
  Aendret(QRect(int(venstre), int(top), int(hojre - venstre), int(bund - top)));
}

int TCanvas::TextWidth(const QString& tekst) const { return FTekstTegner->Bredde(FFont, tekst); }

int TCanvas::TextHeight(const QString& tekst) const { return FTekstTegner->Hojde(FFont, tekst); }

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
