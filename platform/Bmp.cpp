#include "platform/Bmp.h"

#include "platform/EFejl.h"
#include "platform/Filer.h"

#include <QBuffer>
#include <QImageWriter>
#include <cstdint>
#include <cstring>

namespace {

std::uint32_t U32(const QByteArray& d, qsizetype i) {
  return std::uint32_t(std::uint8_t(d[i])) | std::uint32_t(std::uint8_t(d[i + 1])) << 8 |
         std::uint32_t(std::uint8_t(d[i + 2])) << 16 | std::uint32_t(std::uint8_t(d[i + 3])) << 24;
}
std::uint16_t U16(const QByteArray& d, qsizetype i) {
  return std::uint16_t(std::uint8_t(d[i]) | std::uint8_t(d[i + 1]) << 8);
}

constexpr qsizetype FilHoved = 14;
constexpr std::uint32_t BiRgb = 0, BiBitfields = 3;

// Why the bytes cannot hold a picture Qt reads soundly; empty when they can.
QString Tjek(const QByteArray& d) {
  if (d.size() < FilHoved + 12 || d[0] != 'B' || d[1] != 'M') return QStringLiteral("filen er ikke en BMP-fil.");
  const std::uint32_t data = U32(d, 10);
  const std::uint32_t hoved = U32(d, 14);
  if (hoved != 12 && hoved != 40 && hoved != 64 && hoved != 108 && hoved != 124)
    return QStringLiteral("BMP-hovedet har en ukendt størrelse (%1 byte).").arg(hoved);
  if (d.size() < FilHoved + qsizetype(hoved)) return QStringLiteral("filen slutter midt i BMP-hovedet.");

  long long bredde, hojde;
  std::uint16_t planer, bits;
  std::uint32_t komprimering = BiRgb, farver = 0;
  if (hoved == 12) {
    bredde = U16(d, 18);
    hojde = U16(d, 20);
    planer = U16(d, 22);
    bits = U16(d, 24);
  } else {
    bredde = std::int32_t(U32(d, 18));
    hojde = std::int32_t(U32(d, 22));
    planer = U16(d, 26);
    bits = U16(d, 28);
    komprimering = U32(d, 30);
    farver = U32(d, 46);
  }
  if (hojde < 0) hojde = -hojde;
  if (bredde <= 0 || hojde == 0) return QStringLiteral("billedet har ingen punkter.");
  if (planer != 1 || (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32))
    return QStringLiteral("%1 bit pr. punkt kan ikke læses.").arg(bits);
  if (komprimering != BiRgb && !(komprimering == BiBitfields && (bits == 16 || bits == 32)))
    return QStringLiteral("billedet er komprimeret (type %1), og det kan ikke læses.").arg(komprimering);
  if (bredde * hojde > Bmp::MaksPixels) return QStringLiteral("billedet er for stort (%1 × %2 punkter).").arg(bredde).arg(hojde);

  // Colour masks after a 40-byte header, then the palette, all before the end.
  long long slutHoved = FilHoved + hoved + (hoved == 40 && komprimering == BiBitfields ? 12 : 0);
  if (bits <= 8) {
    const long long antal = farver ? farver : 1LL << bits;
    if (antal > (1LL << bits)) return QStringLiteral("paletten har for mange farver (%1).").arg(farver);
    slutHoved += antal * (hoved == 12 ? 3 : 4);
  }
  if (slutHoved > d.size()) return QStringLiteral("filen slutter midt i BMP-hovedet.");
  const long long raekke = (bredde * bits + 31) / 32 * 4;
  if (data < FilHoved + hoved || data + raekke * hojde > d.size())
    return QStringLiteral("filen er for kort til billedet på %1 × %2 punkter.").arg(bredde).arg(hojde);
  return {};
}

}  // namespace

namespace Bmp {

QImage Laes(const QByteArray& data, const QString& navn) {
  QString hvorfor = Tjek(data);
  QImage billede;
  if (hvorfor.isEmpty()) {
    billede = QImage::fromData(data, "BMP");
    if (billede.isNull()) hvorfor = QStringLiteral("billedet kan ikke læses.");
  }
  if (!hvorfor.isEmpty())
    throw EFejl(QStringLiteral("Billedet i filen \"%1\" kan ikke læses som BMP: %2").arg(Filer::Vist(navn), hvorfor));
  return billede.convertToFormat(QImage::Format_RGB32);
}

QByteArray Skriv(const QImage& billede) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter skriver(&buffer, "BMP");
  if (!skriver.write(billede.convertToFormat(QImage::Format_RGB888)))
    throw EFejl(QStringLiteral("Billedet kan ikke gemmes som BMP: %1").arg(skriver.errorString()));
  return data;
}

}  // namespace Bmp
