#include "platform/TCanvas.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

TCanvas::TCanvas(QImage* billede) { SetBillede(billede); }

void TCanvas::SetBillede(QImage* billede) {
  FBillede = billede;
  const qreal skala = billede ? billede->devicePixelRatio() : 1;
  if (skala != FSkala) FMasker.clear();
  FSkala = skala;
  FAendret.SetStoerrelse(billede ? billede->size() : QSize());
  FAendret.SetFlise(int(std::max<std::int64_t>(TilEnhed(FAendringsFlise), 1)));
}

bool TCanvas::Klar() {
  if (!FBillede) return false;
  if (FBillede->size() != FAendret.Stoerrelse() || FBillede->devicePixelRatio() != FSkala) SetBillede(FBillede);
  return true;
}

void TCanvas::SetAendringsFlise(int side) {
  FAendringsFlise = std::max(side, 1);
  FAendret.SetFlise(int(std::max<std::int64_t>(TilEnhed(FAendringsFlise), 1)));
}

QSize TCanvas::Flade() const {
  if (!FBillede) return {};
  return QSize(FraEnhed(FBillede->width() - 1) + 1, FraEnhed(FBillede->height() - 1) + 1);
}

int TCanvas::FraEnhed(std::int64_t d) const {
  if (FSkala == 1) return int(std::clamp<std::int64_t>(d, INT_MIN, INT_MAX));
  // The last x whose block starts at or before d.
  auto x = std::int64_t(std::ceil((double(d) + 0.5) / FSkala)) - 1;
  while (TilEnhed(x + 1) <= d) ++x;
  while (TilEnhed(x) > d) --x;
  return int(std::clamp<std::int64_t>(x, INT_MIN, INT_MAX));
}

QPointF TCanvas::Midte(int x, int y) const {
  return QPointF(double(TilEnhed(x) + TilEnhed(std::int64_t(x) + 1)) / 2, double(TilEnhed(y) + TilEnhed(std::int64_t(y) + 1)) / 2);
}

QImage TCanvas::Enheder() {
  return QImage(FBillede->bits(), FBillede->width(), FBillede->height(), FBillede->bytesPerLine(), FBillede->format());
}

void TCanvas::Aendret(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
  x1 = std::max<std::int64_t>(x1, 0);
  y1 = std::max<std::int64_t>(y1, 0);
  x2 = std::min<std::int64_t>(x2, FBillede->width());
  y2 = std::min<std::int64_t>(y2, FBillede->height());
  if (x1 >= x2 || y1 >= y2) return;
  const bool foerste = FAendret.Tom();
  FAendret.Marker(QRect(int(x1), int(y1), int(x2 - x1), int(y2 - y1)));
  if (foerste && OnAendring) OnAendring();
}

void TCanvas::Tegnet(const QRect& enheder) {
  if (Klar() && !enheder.isEmpty())
    Aendret(enheder.left(), enheder.top(), std::int64_t(enheder.right()) + 1, std::int64_t(enheder.bottom()) + 1);
}

void TCanvas::AendretLogisk(const QRect& r) {
  if (r.isEmpty()) return;
  Aendret(TilEnhed(r.left()), TilEnhed(r.top()), TilEnhed(std::int64_t(r.right()) + 1), TilEnhed(std::int64_t(r.bottom()) + 1));
}

void TCanvas::Fyld(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, QRgb farve) {
  const int venstre = int(std::max<std::int64_t>(x1, 0)), hojre = int(std::min<std::int64_t>(x2, FBillede->width()));
  const int top = int(std::max<std::int64_t>(y1, 0)), bund = int(std::min<std::int64_t>(y2, FBillede->height()));
  if (venstre >= hojre || top >= bund) return;
  uchar* bits = FBillede->bits();
  const qsizetype bpl = FBillede->bytesPerLine();
  for (int y = top; y < bund; ++y) {
    auto* linje = reinterpret_cast<QRgb*>(bits + y * bpl);
    std::fill(linje + venstre, linje + hojre, farve);
  }
  Aendret(venstre, top, hojre, bund);
}

void TCanvas::MoveTo(int x, int y) { FPenPos = {x, y}; }

void TCanvas::LineTo(int x, int y) {
  if (Klar() && FPen.Style != psClear) LinjeMedPen(FPenPos.X, FPenPos.Y, x, y);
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
    AendretLogisk(QRect(QPoint(std::min(x0, x1) - w, std::min(y0, y1) - w),
                        QPoint(std::max(x0, x1) + w, std::max(y0, y1) + w)));
    return;
  }
  if (x0 == x1 && y0 == y1) return;
  if (FSkala != 1 && (x0 == x1 || y0 == y1)) {
    // Straight across or down: the blocks of its pixels, the end excluded.
    const std::int64_t fraX = x1 < x0 ? std::int64_t(x1) + 1 : x0, tilX = x1 < x0 ? std::int64_t(x0) + 1 : std::max(x1, x0 + 1);
    const std::int64_t fraY = y1 < y0 ? std::int64_t(y1) + 1 : y0, tilY = y1 < y0 ? std::int64_t(y0) + 1 : std::max(y1, y0 + 1);
    FyldLogisk(fraX, fraY, tilX, tilY, farve);
    return;
  }
  // The pixels of the classic line algorithm in closed form: step m along
  // the major axis lies floor((2 * minor * m + major) / (2 * major)) steps
  // along the minor one. Only the steps inside the image are visited, so a
  // line far longer than the image costs no more than one across it.
  const std::int64_t dx = std::abs(std::int64_t(x1) - x0), dy = std::abs(std::int64_t(y1) - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  const bool vandret = dx >= dy;
  const std::int64_t stor = vandret ? dx : dy, lille = vandret ? dy : dx;
  __extension__ using Heltal128 = __int128;
  const auto tvaers = [&](std::int64_t m) {
    return std::int64_t((Heltal128(2) * lille * m + stor) / (Heltal128(2) * stor));
  };
  if (FSkala != 1) {
    // Slanted, at the device resolution: from the middle of its first pixel
    // to the middle of its last, one logical pixel wide.
    const std::int64_t sidst = stor - 1;
    const std::int64_t xs = vandret ? std::int64_t(x0) + sx * sidst : std::int64_t(x0) + sx * tvaers(sidst);
    const std::int64_t ys = vandret ? std::int64_t(y0) + sy * tvaers(sidst) : std::int64_t(y0) + sy * sidst;
    const QPointF a = Midte(x0, y0), b = Midte(int(xs), int(ys));
    QImage enheder = Enheder();
    QPainter p(&enheder);
    p.setPen(QPen(QColor::fromRgb(farve), FSkala, Qt::SolidLine, Qt::SquareCap));
    p.drawLine(a, b);
    Aendret(std::int64_t(std::min(a.x(), b.x()) - FSkala), std::int64_t(std::min(a.y(), b.y()) - FSkala),
            std::int64_t(std::max(a.x(), b.x()) + FSkala) + 1, std::int64_t(std::max(a.y(), b.y()) + FSkala) + 1);
    return;
  }
  const int start = vandret ? x0 : y0, retning = vandret ? sx : sy;
  const int graense = vandret ? FBillede->width() : FBillede->height();
  // Steps m in [0, stor) whose major coordinate start + retning * m is in [0, graense).
  std::int64_t fra = retning > 0 ? -std::int64_t(start) : std::int64_t(start) - (graense - 1);
  std::int64_t til = retning > 0 ? std::int64_t(graense) - start : std::int64_t(start) + 1;
  fra = std::max<std::int64_t>(fra, 0);
  til = std::min(til, stor);
  QRect tegnet;
  for (std::int64_t m = fra; m < til; ++m) {
    const std::int64_t langs = std::int64_t(start) + retning * m;
    const std::int64_t x = vandret ? langs : std::int64_t(x0) + sx * tvaers(m);
    const std::int64_t y = vandret ? std::int64_t(y0) + sy * tvaers(m) : langs;
    if (x < 0 || x >= FBillede->width() || y < 0 || y >= FBillede->height()) continue;
    reinterpret_cast<QRgb*>(FBillede->scanLine(int(y)))[x] = farve;
    tegnet |= QRect(int(x), int(y), 1, 1);
  }
  if (!tegnet.isEmpty()) Aendret(tegnet.left(), tegnet.top(), tegnet.right() + 1, tegnet.bottom() + 1);
}

void TCanvas::FillRect(const TRect& r) {
  if (!Klar() || r.Right <= r.Left || r.Bottom <= r.Top) return;
  FyldLogisk(r.Left, r.Top, r.Right, r.Bottom, ColorToRGB(FBrush.Color));
}

namespace {

// Copies n pixels. Whole 64-byte lines of the image are written past the
// cache: a cached write would first read each line from memory, and a grid
// of cells writes lines all over a large image. Lines written in part stay
// cached, since a partial line past the cache costs more. X11Flade makes
// the writes visible to the X server before it reads them.
void StroemLinje(QRgb* maal, const QRgb* kilde, int n) {
  int i = 0;
#ifdef __SSE2__
  while (i < n && (reinterpret_cast<std::uintptr_t>(maal + i) & 63) != 0) {
    maal[i] = kilde[i];
    ++i;
  }
  for (; i + 16 <= n; i += 16)
    for (int k = 0; k < 16; k += 4)
      _mm_stream_si128(reinterpret_cast<__m128i*>(maal + i + k),
                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(kilde + i + k)));
#endif
  for (; i < n; ++i) maal[i] = kilde[i];
}

}  // namespace

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) { Kasse(x1, y1, x2, y2, false); }

void TCanvas::RectangleSammeOmrids(const TRect& r) { Kasse(r.Left, r.Top, r.Right, r.Bottom, true); }

void TCanvas::Kasse(int x1, int y1, int x2, int y2, bool omridsStaar) {
  if (!Klar()) return;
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
    AendretLogisk(QRect(x1, y1, x2 - x1, y2 - y1).adjusted(-FPen.Width, -FPen.Width, FPen.Width, FPen.Width));
    return;
  }
  // One pass over the device rows inside the image, however large the box:
  // the outline's rows in the pen, the others pen, brush, pen. The outline
  // is the box's first and last logical pixel each way.
  const std::int64_t X1 = TilEnhed(x1), X1i = TilEnhed(std::int64_t(x1) + 1);
  const std::int64_t X2i = TilEnhed(std::int64_t(x2) - 1), X2 = TilEnhed(x2);
  const std::int64_t Y1 = TilEnhed(y1), Y1i = TilEnhed(std::int64_t(y1) + 1);
  const std::int64_t Y2i = TilEnhed(std::int64_t(y2) - 1), Y2 = TilEnhed(y2);
  const std::int64_t w = FBillede->width();
  const auto klip = [w](std::int64_t x) { return int(std::clamp<std::int64_t>(x, 0, w)); };
  const int venstre = klip(X1), indreVenstre = klip(X1i), indreHojre = klip(X2i), hojre = klip(X2);
  const int top = int(std::max<std::int64_t>(Y1, 0)), bund = int(std::min<std::int64_t>(Y2, FBillede->height()));
  if (venstre >= hojre || top >= bund) return;
  const QRgb pen = ColorToRGB(FPen.Color);
  const QRgb fyld = ColorToRGB(FBrush.Color);
  const bool medFyld = FBrush.Style != bsClear;
  uchar* bits = FBillede->bits();
  const qsizetype bpl = FBillede->bytesPerLine();
  // An outline already there keeps its top and bottom rows; the rows
  // between are written whole all the same: a line written in part costs more.
  const int fra = omridsStaar ? int(std::clamp<std::int64_t>(Y1i, top, bund)) : top;
  const int til = omridsStaar ? int(std::clamp<std::int64_t>(Y2i, fra, bund)) : bund;
  if (medFyld) {
    // The two kinds of line once, then copied to each line of the box.
    const int n = hojre - venstre;
    FKantLinje.assign(std::size_t(n), pen);
    FMidtLinje.assign(std::size_t(n), pen);
    if (indreVenstre < indreHojre)
      std::fill(FMidtLinje.begin() + (indreVenstre - venstre), FMidtLinje.begin() + (indreHojre - venstre), fyld);
    for (int y = fra; y < til; ++y)
      StroemLinje(reinterpret_cast<QRgb*>(bits + y * bpl) + venstre,
                  (y < Y1i || y >= Y2i) ? FKantLinje.data() : FMidtLinje.data(), n);
  } else {
    for (int y = fra; y < til; ++y) {
      auto* linje = reinterpret_cast<QRgb*>(bits + y * bpl);
      if (y < Y1i || y >= Y2i) {
        std::fill(linje + venstre, linje + hojre, pen);
        continue;
      }
      std::fill(linje + venstre, linje + std::max(venstre, std::min(indreVenstre, hojre)), pen);
      std::fill(linje + std::min(hojre, std::max(indreHojre, venstre)), linje + hojre, pen);
    }
  }
  if (omridsStaar) Aendret(indreVenstre, fra, indreHojre, til);
  else Aendret(venstre, top, hojre, bund);
}

namespace {

class QtTegner final : public TTekstTegner {
 public:
  int Bredde(const TFont& font, const QString& tekst) const override {
    return QFontMetrics(font.ToQFont()).horizontalAdvance(tekst);
  }
  int Hojde(const TFont& font, const QString&) const override { return QFontMetrics(font.ToQFont()).height(); }
  // Through the image's device pixel ratio Qt lays the glyphs out at the
  // device resolution.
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
  if (!Klar() || tekst.isEmpty()) return;
  const std::int64_t bredde = FTekstTegner->Bredde(FFont, tekst), hojde = FTekstTegner->Hojde(FFont, tekst);
  FPenPos = {int(std::clamp<std::int64_t>(x + bredde, INT_MIN, INT_MAX)), y};
  const QSize flade = Flade();
  // Glyphs may overhang their advance a little (italics).
  const std::int64_t venstre = std::max<std::int64_t>(std::int64_t(x) - 2, 0);
  const std::int64_t hojre = std::min<std::int64_t>(std::int64_t(x) + bredde + 2, flade.width());
  const std::int64_t top = std::max<std::int64_t>(y, 0), bund = std::min<std::int64_t>(std::int64_t(y) + hojde, flade.height());
  if (venstre >= hojre || top >= bund) return;
  if (FBrush.Style != bsClear) FyldLogisk(x, y, std::int64_t(x) + bredde, std::int64_t(y) + hojde, ColorToRGB(FBrush.Color));
  FTekstTegner->Tegn(*FBillede, x, y, FFont, tekst);
  Aendret(TilEnhed(venstre), TilEnhed(top), TilEnhed(hojre), TilEnhed(bund));
}

int TCanvas::TextWidth(const QString& tekst) const { return FTekstTegner->Bredde(FFont, tekst); }

int TCanvas::TextHeight(const QString& tekst) const { return FTekstTegner->Hojde(FFont, tekst); }

void TCanvas::Draw(int x, int y, const QImage& billede) {
  if (!Klar() || billede.isNull()) return;
  // A picture at the image's own ratio goes on pixel for pixel; one of
  // another ratio is scaled to its logical size.
  const QSizeF logisk = billede.deviceIndependentSize();
  StretchDraw(TRect{x, y, x + qRound(logisk.width()), y + qRound(logisk.height())}, billede);
}

void TCanvas::StretchDraw(const TRect& r, const QImage& billede) {
  if (!Klar() || billede.isNull() || r.Width() <= 0 || r.Height() <= 0) return;
  const std::int64_t X1 = TilEnhed(r.Left), Y1 = TilEnhed(r.Top), X2 = TilEnhed(r.Right), Y2 = TilEnhed(r.Bottom);
  if (X2 - X1 > INT_MAX || Y2 - Y1 > INT_MAX) return;
  const QRect maal(int(std::clamp<std::int64_t>(X1, INT_MIN, INT_MAX)), int(std::clamp<std::int64_t>(Y1, INT_MIN, INT_MAX)),
                   int(X2 - X1), int(Y2 - Y1));
  if (billede.format() == QImage::Format_RGB32 && billede.size() == maal.size()) {
    // Opaque and unscaled: its lines are copied as they are, without a painter.
    const QRect klippet = maal & FBillede->rect();
    uchar* bits = FBillede->bits();
    const qsizetype bpl = FBillede->bytesPerLine();
    for (int y = klippet.top(); y <= klippet.bottom(); ++y)
      std::memcpy(bits + y * bpl + std::size_t(klippet.left()) * 4,
                  billede.constScanLine(y - maal.top()) + std::size_t(klippet.left() - maal.left()) * 4,
                  std::size_t(klippet.width()) * 4);
  } else {
    QImage enheder = Enheder();
    QPainter p(&enheder);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    QImage kilde = billede;
    kilde.setDevicePixelRatio(1);
    p.drawImage(maal, kilde);
  }
  Aendret(X1, Y1, X2, Y2);
}

TColor TCanvas::Pixel(int x, int y) const {
  if (!FBillede) return clNone;
  const std::int64_t X = TilEnhed(x), Y = TilEnhed(y);
  if (X < 0 || Y < 0 || X >= FBillede->width() || Y >= FBillede->height()) return clNone;
  return RGBToColor(FBillede->pixel(int(X), int(Y)));
}

void TCanvas::SetPixel(int x, int y, TColor farve) {
  if (!Klar()) return;
  FyldLogisk(x, y, std::int64_t(x) + 1, std::int64_t(y) + 1, ColorToRGB(farve));
}
