#include "TImageList.h"

#include <QPixmap>

int TImageList::Add(const QImage& billede) {
  QImage tilpasset = billede.size() == QSize(FBredde, FHojde)
                         ? billede
                         : billede.scaled(FBredde, FHojde, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  FBilleder.push_back(tilpasset.convertToFormat(QImage::Format_ARGB32));
  return Count() - 1;
}

QImage TImageList::Billede(int index) const {
  if (index < 0 || index >= Count()) return {};
  return FBilleder[std::size_t(index)];
}

QIcon TImageList::Ikon(int index) const {
  const QImage billede = Billede(index);
  return billede.isNull() ? QIcon() : QIcon(QPixmap::fromImage(billede));
}
