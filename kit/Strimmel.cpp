/*
 * Packs the pictures of an image list into one wide picture and cuts such a picture up into a list
 * again. Saving goes through Saml and then Kod. Loading goes through LaesAntal, TjekAntal and
 * Indlaes, in that order, since Indlaes divides by the count without checking it. The functions
 * share no state, and they report what they refuse by throwing an EFejl.
 */
#include "kit/Strimmel.h"

#include "platform/Bmp.h"
#include "platform/EFejl.h"
#include "platform/Filer.h"
#include "platform/Jpeg.h"

#include <QCoreApplication>
#include <QPainter>
#include <cstdint>
#include <algorithm>
#include <climits>

namespace Strimmel {

QImage Saml(const TImageList& liste) {
  const long long n = liste.Count(), w = liste.Width(), h = liste.Height();
  if (w == 0 || h == 0)
    throw EFejl(
        QCoreApplication::translate("Strimmel", "Billedlisten kan ikke gemmes: dens billeder er %1 × %2 punkter.")
            .arg(w)
            .arg(h));
  // The first test keeps the strip's width within the int that QImage takes. It also bounds n * w
  // before the product with h is formed, so that product cannot overflow 64 bits. Ten pictures of
  // 32 × 32 make a strip of 320 × 32, or 10240 pixels.
  if (n * w > INT_MAX || n * w * h > Bmp::MaksPixels)
    throw EFejl(QCoreApplication::translate(
                    "Strimmel", "Billedlisten er for stor til at blive gemt (%1 billeder på %2 × %3 punkter).")
                    .arg(n)
                    .arg(w)
                    .arg(h));
  QImage strimmel(int(n * w), int(h), QImage::Format_RGB32);
  // QImage is null both when the allocation fails and when the width is 0, so a list without
  // pictures also stops here.
  if (strimmel.isNull())
    throw EFejl(QCoreApplication::translate("Strimmel", "Der er ikke hukommelse nok til at gemme billedlisten."));
  QPainter p(&strimmel);
  for (int i = 0; i < n; ++i) p.drawImage(int(i * w), 0, liste.GetBitmap(i, dsNormal));
  return strimmel;
}

QByteArray Kod(const QImage& strimmel, TFormat format, int jpgKvalitet) {
  return format == sfJpeg ? Jpeg::Skriv(strimmel, jpgKvalitet) : Bmp::Skriv(strimmel);
}

std::int32_t LaesAntal(const QByteArray& bytes, const QString& navn) {
  if (bytes.size() < 4)
    throw EFejl(QCoreApplication::translate("Strimmel",
                                            "Tællefilen \"%1\" er for kort: den har %2 byte, men et antal fylder 4.")
                    .arg(Filer::Vist(navn))
                    .arg(bytes.size()));
  // The step through uint8_t matters where char is signed: a byte 0xFF would otherwise widen to
  // 0xFFFFFFFF and fill the higher bytes too. The bytes 2C 01 00 00 give 0x2C + 0x100 = 300.
  const auto b = [&bytes](int i) { return std::uint32_t(std::uint8_t(bytes[i])); };
  return std::int32_t(b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24);
}

// Zero passes, so a caller has to handle an empty list itself before it comes to Indlaes.
void TjekAntal(std::int32_t antal, const QString& navn) {
  if (antal < 0)
    throw EFejl(QCoreApplication::translate("Strimmel",
                                            "Tællefilen \"%1\" angiver %2 billeder; et antal kan ikke være negativt.")
                    .arg(Filer::Vist(navn))
                    .arg(antal));
  if (antal > MaksBilleder)
    throw EFejl(QCoreApplication::translate("Strimmel",
                                            "Tællefilen \"%1\" angiver %2 billeder; en billedliste kan højst have %3.")
                    .arg(Filer::Vist(navn))
                    .arg(antal)
                    .arg(MaksBilleder));
}

void Indlaes(TImageList& liste, const QByteArray& data, TFormat format, int antal, const QString& navn) {
  const QImage strimmel = format == sfJpeg ? Jpeg::Laes(data, navn) : Bmp::Laes(data, navn);
  const int W = strimmel.width(), h = strimmel.height(), w = W / antal;
  // Catches a strip with fewer columns than pictures. With w = 0 the cutting loop below would
  // never advance.
  if (w == 0)
    throw EFejl(QCoreApplication::translate("Strimmel",
                                            "Billedfilen \"%1\" er %2 punkter bred og kan ikke deles i de %3 billeder, "
                                            "som tællefilen angiver.")
                    .arg(Filer::Vist(navn))
                    .arg(W)
                    .arg(antal));
  liste.SetHeight(h);
  liste.SetWidth(w);
  liste.Clear();
  // The loop runs by columns, not by antal: a strip 100 wide with antal 3 gives w = 33 and pieces
  // at 0, 33, 66 and 99, the last with one column of strip and 32 white ones.
  for (int x = 0; x < W; x += w) {
    // The last piece of a strip that is not a multiple of the count lies
    // partly beyond it: that part stays white.
    QImage stykke(w, h, QImage::Format_RGB32);
    const int med = std::min(w, W - x);
    for (int y = 0; y < h; ++y) {
      auto* til = reinterpret_cast<QRgb*>(stykke.scanLine(y));
      // Reading the row as QRgb requires that the decoders deliver 32-bit pixels.
      const auto* fra = reinterpret_cast<const QRgb*>(strimmel.constScanLine(y)) + x;
      std::copy(fra, fra + med, til);
      std::fill(til + med, til + w, qRgb(255, 255, 255));
    }
    liste.Add(stykke);
  }
}

}  // namespace Strimmel
