#include "universe/TRaekkeTegner.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>

void TegnCelle(TCanvas& c, const TRect& r, bool lever, const TCelleUdseende& u, bool omridsStaar) {
  c.Brush().Style = bsSolid;
  if (u.dim < MindsteMedOmrids) {
    c.Brush().Color = lever ? u.aktiv : u.felt;
    c.FillRect(r);
    return;
  }
  c.Pen() = TPen{u.udenOmrids ? u.felt : u.streg, 1, psSolid};
  if (lever && u.ellipse) {
    // The ellipse leaves the box's corners as they were: an empty cell's
    // outline would stay around a cell born in a step, where a full paint
    // shows the background.
    c.Brush().Color = u.felt;
    c.FillRect(r);
    c.Brush().Color = u.aktiv;
    c.Ellipse(r);
    return;
  }
  c.Brush().Color = lever ? u.aktiv : u.felt;
  if (omridsStaar && !u.ellipse) c.RectangleSammeOmrids(r);
  else c.Rectangle(r);
}

bool TRaekkeTegner::Forbered(qreal skala, const TCelleUdseende& u) {
  if (FSkala == skala && FUdseende == u) return FKlar;
  FSkala = skala;
  FUdseende = u;
  const double side = double(u.dim) * skala;
  FSide = u.dim > 0 && side == std::floor(side) ? int(side) : 0;
  FKlar = u.dim > 0 && u.dim <= StoersteDim && (FSide > 0 || u.dim < MindsteMedOmrids);
  FFire.clear();
  FOtte.clear();
  if (!FKlar || FSide == 0) return FKlar;

  // An empty and a living cell side by side, drawn once by the canvas.
  QImage stempel(2 * FSide, FSide, QImage::Format_RGB32);
  stempel.setDevicePixelRatio(skala);
  stempel.fill(ColorToRGB(u.felt));
  {
    TCanvas c(&stempel);
    TegnCelle(c, TRect{0, 0, u.dim, u.dim}, false, u);
    TegnCelle(c, TRect{u.dim, 0, 2 * u.dim, u.dim}, true, u);
  }
  const std::size_t fire = std::size_t(4 * FSide);
  FFire.resize(std::size_t(FSide) * 16 * fire);
  for (int y = 0; y < FSide; ++y) {
    const auto* linje = reinterpret_cast<const QRgb*>(stempel.constScanLine(y));
    for (int m = 0; m < 16; ++m)
      for (int q = 0; q < 4; ++q)
        std::copy_n(linje + ((m >> q) & 1) * FSide, FSide,
                    FFire.begin() + std::ptrdiff_t((std::size_t(y) * 16 + std::size_t(m)) * fire + std::size_t(q * FSide)));
  }
  if (FSide == 1) {
    const auto* linje = reinterpret_cast<const QRgb*>(stempel.constScanLine(0));
    FOtte.resize(256 * 8);
    for (std::size_t m = 0; m < 256; ++m)
      for (std::size_t q = 0; q < 8; ++q) FOtte[m * 8 + q] = linje[(m >> q) & 1];
  }
  return true;
}

QRect TRaekkeTegner::Tegn(QImage& billede, const std::uint64_t* raekke, int bredde, int r, std::size_t fra,
                          std::size_t til) const {
  til = std::min(til, (std::size_t(std::max(bredde, 0)) + 63) / 64);
  if (!FKlar || fra >= til || r < 0) return {};
  return FSide > 0 ? tegnStempler(billede, raekke, bredde, r, fra, til) : tegnBlokke(billede, raekke, bredde, r, fra, til);
}

namespace {

// Copies n blocks of 16 bytes. On a line that starts on 16 bytes they go
// past the cache: a cached write first reads its line from memory, and a
// row of small cells writes lines across a large image. Images shared with
// the X server are made visible to it by X11Flade before it reads them.
inline void Kopier16(QRgb* maal, const QRgb* kilde, int n, bool stroem) {
#ifdef __SSE2__
  auto* m = reinterpret_cast<__m128i*>(maal);
  const auto* k = reinterpret_cast<const __m128i*>(kilde);
  if (stroem)
    for (int i = 0; i < n; ++i) _mm_stream_si128(m + i, _mm_loadu_si128(k + i));
  else
    for (int i = 0; i < n; ++i) _mm_storeu_si128(m + i, _mm_loadu_si128(k + i));
#else
  (void)stroem;
  std::memcpy(maal, kilde, std::size_t(n) * 16);
#endif
}

}  // namespace

QRect TRaekkeTegner::tegnStempler(QImage& billede, const std::uint64_t* raekke, int bredde, int r, std::size_t fra,
                                  std::size_t til) const {
  const int W = FSide;
  const int fraCelle = int(fra * 64), tilCelle = std::min(int(til * 64), bredde);
  const int top = r * W, bund = std::min(top + W, billede.height());
  const int venstre = fraCelle * W, hojre = std::min(tilCelle * W, billede.width());
  if (top >= bund || venstre >= hojre) return {};
  // Whole cells only: none is cut by the image's edge.
  const int sidste = std::min(tilCelle, hojre / W);
  const std::size_t fire = std::size_t(4 * W);
  uchar* bits = billede.bits();
  const qsizetype bpl = billede.bytesPerLine();
  for (int y = top; y < bund; ++y) {
    auto* linje = reinterpret_cast<QRgb*>(bits + y * bpl);
    const bool stroem = (reinterpret_cast<std::uintptr_t>(linje) & 15) == 0;
    const QRgb* tabel = FFire.data() + std::size_t(y - top) * 16 * fire;
    for (std::size_t w = fra; w < til; ++w) {
      std::uint64_t ord = raekke[w];
      const int c0 = int(w * 64), antal = std::min(64, sidste - c0);
      QRgb* d = linje + std::size_t(c0) * std::size_t(W);
      int k = 0;
      if (W == 1)
        for (; k + 8 <= antal; k += 8, ord >>= 8) Kopier16(d + k, FOtte.data() + (ord & 255) * 8, 2, stroem);
      for (; k + 4 <= antal; k += 4, ord >>= 4) Kopier16(d + k * W, tabel + (ord & 15) * fire, W, stroem);
      // Four living cells' pixels begin with one living cell's.
      for (; k < antal; ++k, ord >>= 1) std::copy_n(tabel + (ord & 1) * 15 * fire, W, d + k * W);
    }
  }
  return QRect(QPoint(venstre, top), QPoint(sidste * W - 1, bund - 1));
}

QRect TRaekkeTegner::tegnBlokke(QImage& billede, const std::uint64_t* raekke, int bredde, int r, std::size_t fra,
                                std::size_t til) const {
  const int D = FUdseende.dim;
  const QRgb felt = ColorToRGB(FUdseende.felt), aktiv = ColorToRGB(FUdseende.aktiv);
  const int top = int(EnhedsKant(std::int64_t(r) * D, FSkala));
  const int bund = int(std::min<std::int64_t>(EnhedsKant(std::int64_t(r + 1) * D, FSkala), billede.height()));
  const int fraCelle = int(fra * 64), tilCelle = std::min(int(til * 64), bredde);
  const int venstre = int(EnhedsKant(std::int64_t(fraCelle) * D, FSkala));
  const int hojre = int(std::min<std::int64_t>(EnhedsKant(std::int64_t(tilCelle) * D, FSkala), billede.width()));
  if (top >= bund || venstre >= hojre) return {};
  uchar* bits = billede.bits();
  const qsizetype bpl = billede.bytesPerLine();
  for (int y = top; y < bund; ++y) {
    auto* linje = reinterpret_cast<QRgb*>(bits + y * bpl);
    for (int c = fraCelle; c < tilCelle; ++c) {
      const bool lever = (raekke[std::size_t(c) / 64] >> (c % 64)) & 1;
      const int x0 = int(EnhedsKant(std::int64_t(c) * D, FSkala));
      const int x1 = int(std::min<std::int64_t>(EnhedsKant(std::int64_t(c + 1) * D, FSkala), hojre));
      std::fill(linje + x0, linje + std::max(x0, x1), lever ? aktiv : felt);
    }
  }
  return QRect(QPoint(venstre, top), QPoint(hojre - 1, bund - 1));
}
