/*
 * Produces images of the universe, either cropped from an existing backing image or built from the
 * cell bits, and encodes an image as PNG in memory.
 */
#include "kurve/UniversBillede.h"

#include "platform/EFejl.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QImageWriter>

#include <cmath>

QImage SomVist(const QImage& bagbillede, QSize celler) {
  const qreal skala = bagbillede.devicePixelRatio();
  // Logical sizes become device pixels by rounding: 101 at a scale of 1.5 gives 152. The
  // intersection below matters because QImage::copy would otherwise pad the area outside the
  // source.
  const QRect enheder(0, 0, int(std::lround(celler.width() * skala)), int(std::lround(celler.height() * skala)));
  QImage billede = bagbillede.copy(enheder.intersected(bagbillede.rect()));
  billede.setDevicePixelRatio(skala);
  return billede;
}

QImage EnPixelPrFelt(const TBitGitter& celler, QRgb baggrund, QRgb levende) {
  // Bit x % 8 of byte x / 8 is cell x, as in the grid's words on a
  // little-endian machine; the bytes are taken one by one all the same.
  QImage billede(celler.Bredde(), celler.Hoejde(), QImage::Format_MonoLSB);
  billede.setColorTable({baggrund, levende});
  const std::size_t bytes = (std::size_t(celler.Bredde()) + 7) / 8;
  for (int y = 0; y < celler.Hoejde(); ++y) {
    const std::uint64_t* ord = celler.Raekke(y);
    uchar* linje = billede.scanLine(y);
    // Byte 9 comes from word 1 shifted right by 8, which holds cells 72 to 79.
    for (std::size_t b = 0; b < bytes; ++b) linje[b] = uchar(ord[b / 8] >> (8 * (b % 8)));
  }
  return billede;
}

QByteArray PngBytes(const QImage& billede) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter skriver(&buffer, "png");
  if (!skriver.write(billede))
    throw EFejl(QCoreApplication::translate("UniversBillede", "Billedet kunne ikke laves som PNG: %1")
                    .arg(skriver.errorString()));
  return bytes;
}
