#pragma once
// A list of pictures of one size (Width x Height), drawn by index. Pictures
// keep their alpha channel, for button icons. Drawn onto a canvas or fetched
// as a bitmap, a picture is composed over white and shown in the list's
// DrawingStyle: dsNormal as it is, dsSelected blended half and half with
// BlendColor (each channel (picture + blend) / 2, rounded down). The list
// keeps the style last set.
//
// It is a component, so a form can hold one and other components can refer
// to it by name (FeltBitmap.BitmapListe = ImageList1). A form stores its
// pictures as binary data (Bitmap): one 24-bit BMP strip with the pictures
// side by side as they show, over white. Copying a list copies its size,
// style and pictures, not its owner or name.
//
// A picture added as a drawing is drawn again at each screen's device pixel
// ratio for icons, and at a canvas's ratio when drawn onto it, so that it is
// as sharp as the screen; at 1 it is the picture the drawing gives at 1.

#include "platform/TCanvas.h"
#include "platform/TColor.h"
#include "platform/TComponent.h"

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

enum TDrawingStyle : std::uint8_t { dsNormal, dsSelected };

class TImageList : public TComponent {
  Q_OBJECT
  Q_PROPERTY(int Width READ Width WRITE SetWidth)
  Q_PROPERTY(int Height READ Height WRITE SetHeight)
  Q_PROPERTY(TColor BlendColor READ BlendColor WRITE SetBlendColor)
  Q_PROPERTY(QByteArray Bitmap READ Bitmap WRITE SetBitmap)
  Q_CLASSINFO("Standard:Bitmap", "{}")

 public:
  Q_INVOKABLE explicit TImageList(QObject* AOwner) : TImageList(16, 16, AOwner) {}
  explicit TImageList(int bredde = 16, int hojde = 16, QObject* AOwner = nullptr)
      : TComponent(AOwner), FBredde(std::max(bredde, 0)), FHojde(std::max(hojde, 0)) {}
  TImageList(const TImageList& kilde);
  TImageList& operator=(const TImageList& kilde);

  int Width() const { return FBredde; }
  int Height() const { return FHojde; }
  // A new picture size empties the list; sizes below 0 count as 0.
  void SetWidth(int bredde);
  void SetHeight(int hojde);
  int Count() const { return int(FBilleder.size()); }

  // A picture of Width x Height logical pixels at a device pixel ratio.
  using TTegning = std::function<QImage(qreal skala)>;

  // Adds a picture, scaled to the list's size if it differs; returns its index.
  int Add(const QImage& billede);
  int Add(const TTegning& tegning);
  void Clear() {
    FBilleder.clear();
    FTegninger.clear();
  }
  // The picture at an index as added, or a null image outside the list.
  QImage Billede(int index) const;
  // The picture at a device pixel ratio: drawn anew, or as added.
  QImage Billede(int index, qreal skala) const;
  // The picture as an icon, sharp at the ratio of every screen.
  QIcon Ikon(int index) const;

  TDrawingStyle DrawingStyle() const { return FDrawingStyle; }
  void SetDrawingStyle(TDrawingStyle stil) { FDrawingStyle = stil; }
  TColor BlendColor() const { return FBlendColor; }
  void SetBlendColor(TColor farve) { FBlendColor = farve; }

  // The picture as the list shows it: Width x Height, opaque, in the
  // current style; white outside the list.
  QImage GetBitmap(int index) const;
  // The same, in the given style, and at a device pixel ratio.
  QImage GetBitmap(int index, TDrawingStyle stil, qreal skala = 1) const;
  // Draws the picture with its top-left corner at (x, y), at the canvas's
  // ratio; nothing outside the list.
  void Draw(TCanvas& Can, int x, int y, int index) const;

  // The pictures as a BMP strip, empty for an empty list. A new strip must
  // be Height high and a whole number of pictures wide; it replaces the
  // pictures, else it is an EFejl and the list stays as it was.
  QByteArray Bitmap() const;
  void SetBitmap(const QByteArray& data);

 private:
  int FBredde;
  int FHojde;
  TDrawingStyle FDrawingStyle = dsNormal;
  TColor FBlendColor = clHighlight;
  std::vector<QImage> FBilleder;
  std::vector<TTegning> FTegninger;  // empty for a picture added as an image
};
