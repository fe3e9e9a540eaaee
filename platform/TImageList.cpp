/*
 * Keeps images of one common size, each with an optional function that draws it at other scales.
 * FBilleder holds the images at scale 1 and FTegninger the functions at the same indexes, so both
 * must grow together, as Add makes them. GetBitmap lays an image on white, and both Draw and
 * Bitmap build on it. Bitmap and SetBitmap turn the list into one BMP strip and back.
 */
#include "platform/TImageList.h"

#include "platform/Bmp.h"
#include "platform/EFejl.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

// The copy starts without an owner, whatever owner the source has.
TImageList::TImageList(const TImageList& kilde) : TComponent(nullptr) { *this = kilde; }

// Only the list's own fields are copied; the TComponent part, such as owner and object name, stays
// that of the target.
TImageList& TImageList::operator=(const TImageList& kilde) {
  FBredde = kilde.FBredde;
  FHojde = kilde.FHojde;
  FDrawingStyle = kilde.FDrawingStyle;
  FBlendColor = kilde.FBlendColor;
  FBilleder = kilde.FBilleder;
  FTegninger = kilde.FTegninger;
  return *this;
}

// The stored images have the old size, so a real change empties the list; setting the same width
// keeps them. Negative widths count as 0.
void TImageList::SetWidth(int bredde) {
  bredde = std::max(bredde, 0);
  if (bredde == FBredde) return;
  FBredde = bredde;
  Clear();
}

void TImageList::SetHeight(int hojde) {
  hojde = std::max(hojde, 0);
  if (hojde == FHojde) return;
  FHojde = hojde;
  Clear();
}

// An image of another size is stretched to fit, without keeping its proportions. It gets an empty
// drawing, so that the indexes of the two lists still match. Returns the index of the new image.
int TImageList::Add(const QImage& billede) {
  QImage tilpasset = billede.size() == QSize(FBredde, FHojde)
                         ? billede
                         : billede.scaled(FBredde, FHojde, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  FBilleder.push_back(tilpasset.convertToFormat(QImage::Format_ARGB32));
  FTegninger.emplace_back();
  return Count() - 1;
}

int TImageList::Add(const TTegning& tegning) {
  const int index = Add(tegning(1));
  // Replaces the empty drawing that the other Add has just appended.
  FTegninger.back() = tegning;
  return index;
}

QImage TImageList::Billede(int index, qreal skala) const {
  if (index < 0 || index >= Count()) return {};
  const TTegning& tegning = FTegninger[std::size_t(index)];
  // Without a drawing the stored image is returned for any scale, so the caller may get fewer
  // pixels than the scale asks for.
  if (skala == 1 || !tegning) return FBilleder[std::size_t(index)];
  return tegning(skala).convertToFormat(QImage::Format_ARGB32);
}

QImage TImageList::Billede(int index) const {
  if (index < 0 || index >= Count()) return {};
  return FBilleder[std::size_t(index)];
}

QIcon TImageList::Ikon(int index) const {
  const QImage billede = Billede(index);
  if (billede.isNull()) return QIcon();
  QIcon ikon(QPixmap::fromImage(billede));
  if (FTegninger[std::size_t(index)]) {
    // Each screen's ratio, and 2 for a window that moves to a sharper screen.
    std::vector<qreal> skalaer{2};
    for (const QScreen* skaerm : QGuiApplication::screens()) skalaer.push_back(skaerm->devicePixelRatio());
    // unique removes only neighbouring duplicates, hence the sort: with screens at 1, 2 and 1 the
    // list 2, 1, 2, 1 becomes 1, 2. Scale 1 is skipped below because the icon already has it.
    std::sort(skalaer.begin(), skalaer.end());
    skalaer.erase(std::unique(skalaer.begin(), skalaer.end()), skalaer.end());
    for (const qreal skala : skalaer)
      if (skala != 1) ikon.addPixmap(QPixmap::fromImage(Billede(index, skala)));
  }
  return ikon;
}

QImage TImageList::GetBitmap(int index) const { return GetBitmap(index, FDrawingStyle); }

QImage TImageList::GetBitmap(int index, TDrawingStyle stil, qreal skala) const {
  if (FBredde == 0 || FHojde == 0) return {};
  QImage bitmap(int(EnhedsKant(FBredde, skala)), int(EnhedsKant(FHojde, skala)), QImage::Format_RGB32);
  bitmap.setDevicePixelRatio(skala);
  bitmap.fill(Qt::white);
  const QImage billede = Billede(index, skala);
  // An index out of range gives a plain white bitmap, not a null one.
  if (billede.isNull()) return bitmap;
  {
    // The block ends the painter before the pixels are changed directly below.
    QPainter p(&bitmap);
    p.drawImage(0, 0, billede);
  }
  if (stil == dsSelected) {
    const QRgb blend = ColorToRGB(FBlendColor);
    for (int y = 0; y < bitmap.height(); ++y) {
      auto* linje = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
      for (int x = 0; x < bitmap.width(); ++x) {
        const QRgb c = linje[x];
        // Each channel becomes the mean of pixel and blend colour: 255 and 0 give 127. The white
        // background is blended as well.
        linje[x] = qRgb((qRed(c) + qRed(blend)) / 2, (qGreen(c) + qGreen(blend)) / 2, (qBlue(c) + qBlue(blend)) / 2);
      }
    }
  }
  return bitmap;
}

void TImageList::Draw(TCanvas& Can, int x, int y, int index) const {
  // Without this check GetBitmap would supply a white bitmap, and that would be drawn.
  if (index < 0 || index >= Count()) return;
  Can.Draw(x, y, GetBitmap(index, FDrawingStyle, Can.Skala()));
}

QByteArray TImageList::Bitmap() const {
  if (Count() == 0 || FBredde == 0 || FHojde == 0) return {};
  QImage strimmel(FBredde * Count(), FHojde, QImage::Format_RGB32);
  QPainter p(&strimmel);
  // Image i starts at i * FBredde: with a width of 16 the third begins at 32. dsNormal keeps the
  // selection colour out of the stored strip whatever the drawing style is.
  for (int i = 0; i < Count(); ++i) p.drawImage(i * FBredde, 0, GetBitmap(i, dsNormal));
  p.end();
  return Bmp::Skriv(strimmel);
}

void TImageList::SetBitmap(const QByteArray& data) {
  if (data.isEmpty()) {
    Clear();
    return;
  }
  QString hvorfor;
  const QImage strimmel = Bmp::Afkod(data, hvorfor);
  if (strimmel.isNull())
    throw EFejl(QCoreApplication::translate("TImageList", "billederne kan ikke læses som BMP: %1").arg(hvorfor));
  // The zero width is tested first, as it would otherwise be the divisor. A strip 48 wide holds
  // three images of width 16.
  if (FBredde == 0 || strimmel.height() != FHojde || strimmel.width() % FBredde != 0)
    throw EFejl(QCoreApplication::translate(
                    "TImageList", "billederne fylder %1 × %2 punkter, som ikke er et helt antal billeder på %3 × %4.")
                    .arg(strimmel.width())
                    .arg(strimmel.height())
                    .arg(FBredde)
                    .arg(FHojde));
  // The old images go only after all checks, so refused data leaves the list unchanged.
  Clear();
  // The pieces are added without drawings, so images read from a strip exist at scale 1 only.
  for (int x = 0; x < strimmel.width(); x += FBredde) Add(strimmel.copy(x, 0, FBredde, FHojde));
}
