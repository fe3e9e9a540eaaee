#pragma once
// A picture owned by a component as one of its settings (a control's
// background picture). It holds an opaque QImage, empty at first; assigning
// copies the picture. Its pixels are not stored in form files, so it
// publishes nothing and a form leaves it out.

#include "platform/TPersistent.h"

#include <QImage>

class TBitmap : public TPersistent {
  Q_OBJECT

 public:
  Q_INVOKABLE explicit TBitmap(QObject* parent = nullptr) : TPersistent(parent) {}

  bool Empty() const { return FBillede.isNull() || FBillede.width() == 0 || FBillede.height() == 0; }
  int Width() const { return FBillede.width(); }
  int Height() const { return FBillede.height(); }
  const QImage& Billede() const { return FBillede; }
  void Assign(const QImage& billede) { FBillede = billede.convertToFormat(QImage::Format_RGB32); }
  void Assign(const TBitmap& kilde) { FBillede = kilde.FBillede; }

 private:
  QImage FBillede;
};
