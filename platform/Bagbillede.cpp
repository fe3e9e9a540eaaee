#include "platform/Bagbillede.h"

#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#ifdef __linux__
#include <sys/mman.h>
#endif

QImage NytBagbillede(QSize stoerrelse, qreal skala) {
#ifdef __linux__
  constexpr std::size_t Side = std::size_t(2) << 20;
  const qsizetype linje = qsizetype(stoerrelse.width()) * 4;
  const std::size_t bytes = std::size_t(linje) * std::size_t(stoerrelse.height());
  if (bytes >= Side) {
    const std::size_t afrundet = (bytes + Side - 1) / Side * Side;
    if (void* data = std::aligned_alloc(Side, afrundet)) {
      madvise(data, afrundet, MADV_HUGEPAGE);
      QImage billede(static_cast<uchar*>(data), stoerrelse.width(), stoerrelse.height(), linje, QImage::Format_RGB32,
                     [](void* d) { std::free(d); }, data);
      billede.setDevicePixelRatio(skala);
      return billede;
    }
  }
#endif
  QImage billede(stoerrelse, QImage::Format_RGB32);
  billede.setDevicePixelRatio(skala);
  return billede;
}

bool KopierTilLager(QPainter& p, const QImage& billede, const QRegion& omraade) {
  QPaintDevice* enhed = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
  if (!enhed || enhed->devType() != QInternal::Image) return false;
  auto* maal = static_cast<QImage*>(enhed);
  const QImage::Format format = maal->format();
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied &&
      format != QImage::Format_ARGB32)
    return false;
  // A shared image would be copied by the first write, which then went nowhere.
  if (!maal->isDetached()) return false;
  // At a whole device pixel ratio k a logical pixel is k x k device pixels,
  // the same in the backing image and the backing store.
  const QTransform& t = p.deviceTransform();
  const qreal skala = billede.devicePixelRatio();
  const int k = int(skala);
  if (k != skala || t.type() > QTransform::TxScale || t.m11() != skala || t.m22() != skala || p.opacity() < 1.0)
    return false;
  const int dx = int(t.dx()), dy = int(t.dy());
  if (dx != t.dx() || dy != t.dy()) return false;
  uchar* maalBits = maal->bits();
  const qsizetype maalLinje = maal->bytesPerLine(), kildeLinje = billede.bytesPerLine();
  const uchar* kildeBits = billede.constBits();
  // A band's rectangles share their lines: the lines are copied one after
  // another, each across all rectangles of the band, so that the image is
  // walked forwards.
  const auto foerste = omraade.begin(), slut = omraade.end();
  for (auto baand = foerste; baand != slut;) {
    auto baandSlut = baand;
    while (baandSlut != slut && baandSlut->top() == baand->top()) ++baandSlut;
    const QRect linjer =
        (QRect(0, baand->top() * k, 1, baand->height() * k) & billede.rect()).translated(0, dy) & maal->rect();
    for (int y = linjer.top(); y <= linjer.bottom(); ++y)
      for (auto r = baand; r != baandSlut; ++r) {
        const int fra = std::max({r->left() * k, 0, -dx});
        const int til = std::min({(r->right() + 1) * k, billede.width(), maal->width() - dx});
        if (fra >= til) continue;
        std::memcpy(maalBits + y * maalLinje + (fra + dx) * 4, kildeBits + (y - dy) * kildeLinje + fra * 4,
                    std::size_t(til - fra) * 4);
      }
    baand = baandSlut;
  }
  return true;
}
