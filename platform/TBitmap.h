#pragma once
// A picture owned by a component as one of its settings (a control's
// background picture). It holds an opaque QImage, empty at first; assigning
// copies the picture. A form stores it as binary data (Data): the picture
// as a 24-bit BMP file, nothing for an empty one; data that is no readable
// BMP is an EFejl. OnChange follows every new picture.

#include "platform/TPersistent.h"
#include "platform/Typer.h"

#include <QByteArray>
#include <QImage>

class TBitmap : public TPersistent {
  Q_OBJECT
  Q_PROPERTY(QByteArray Data READ Data WRITE SetData)
  Q_CLASSINFO("Standard:Data", "{}")

 public:
  Q_INVOKABLE explicit TBitmap(QObject* parent = nullptr) : TPersistent(parent) {}

  bool Empty() const { return FBillede.isNull() || FBillede.width() == 0 || FBillede.height() == 0; }
  int Width() const { return FBillede.width(); }
  int Height() const { return FBillede.height(); }
  const QImage& Billede() const { return FBillede; }
  void Assign(const QImage& billede);
  void Assign(const TBitmap& kilde);

  QByteArray Data() const;
  void SetData(const QByteArray& data);

  TNotifyEvent OnChange;

 private:
  void Aendret();

  QImage FBillede;
};
