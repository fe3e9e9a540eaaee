/*
 * Holds one picture and calls OnChange after each replacement, whether it comes from an image,
 * another bitmap or BMP bytes.
 */
#include "platform/TBitmap.h"

#include <QCoreApplication>

#include "platform/Bmp.h"
#include "platform/EFejl.h"

void TBitmap::Assign(const QImage& billede) {
  FBillede = billede.convertToFormat(QImage::Format_RGB32);
  Aendret();
}

void TBitmap::Assign(const TBitmap& kilde) {
  FBillede = kilde.FBillede;
  Aendret();
}

QByteArray TBitmap::Data() const { return Empty() ? QByteArray() : Bmp::Skriv(FBillede); }

void TBitmap::SetData(const QByteArray& data) {
  // Decoded into a local first: when the data can't be read, the throw leaves the old picture in
  // place and OnChange uncalled.
  QImage billede;
  if (!data.isEmpty()) {
    QString hvorfor;
    billede = Bmp::Afkod(data, hvorfor);
    if (billede.isNull())
      throw EFejl(QCoreApplication::translate("TBitmap", "billedet kan ikke læses som BMP: %1").arg(hvorfor));
  }
  FBillede = billede;
  Aendret();
}

void TBitmap::Aendret() {
  if (OnChange) OnChange(this);
}
