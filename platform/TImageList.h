#pragma once
// A list of pictures of one size (Width x Height), drawn by index. Pictures
// keep their alpha channel, for button icons. Drawn onto a canvas or fetched
// as a bitmap, a picture is composed over white and shown in the list's
// DrawingStyle: dsNormal as it is, dsSelected blended half and half with
// BlendColor (each channel (picture + blend) / 2, rounded down). The list
// keeps the style last set.

#include "platform/TCanvas.h"
#include "platform/TColor.h"

#include <QIcon>
#include <QImage>
#include <algorithm>
#include <cstdint>
#include <vector>

enum TDrawingStyle : std::uint8_t { dsNormal, dsSelected };

class TImageList {
 public:
  TImageList(int bredde = 16, int hojde = 16) : FBredde(std::max(bredde, 0)), FHojde(std::max(hojde, 0)) {}

  int Width() const { return FBredde; }
  int Height() const { return FHojde; }
  // A new picture size empties the list; sizes below 0 count as 0.
  void SetWidth(int bredde);
  void SetHeight(int hojde);
  int Count() const { return int(FBilleder.size()); }

  // Adds a picture, scaled to the list's size if it differs; returns its index.
  int Add(const QImage& billede);
  void Clear() { FBilleder.clear(); }
  // The picture at an index as added, or a null image outside the list.
  QImage Billede(int index) const;
  QIcon Ikon(int index) const;

  TDrawingStyle DrawingStyle() const { return FDrawingStyle; }
  void SetDrawingStyle(TDrawingStyle stil) { FDrawingStyle = stil; }
  TColor BlendColor() const { return FBlendColor; }
  void SetBlendColor(TColor farve) { FBlendColor = farve; }

  // The picture as the list shows it: Width x Height, opaque, in the
  // current style; white outside the list.
  QImage GetBitmap(int index) const;
  // The same, in the given style.
  QImage GetBitmap(int index, TDrawingStyle stil) const;
  // Draws the picture with its top-left corner at (x, y); nothing outside the list.
  void Draw(TCanvas& Can, int x, int y, int index) const;

 private:
  int FBredde;
  int FHojde;
  TDrawingStyle FDrawingStyle = dsNormal;
  TColor FBlendColor = clHighlight;
  std::vector<QImage> FBilleder;
};
