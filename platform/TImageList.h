#pragma once
// A list of pictures of one size, drawn by index.

#include <QIcon>
#include <QImage>
#include <vector>

class TImageList {
 public:
  TImageList(int bredde = 16, int hojde = 16) : FBredde(bredde), FHojde(hojde) {}

  int Width() const { return FBredde; }
  int Height() const { return FHojde; }
  int Count() const { return int(FBilleder.size()); }

  // Adds a picture, scaled to the list's size if it differs; returns its index.
  int Add(const QImage& billede);
  void Clear() { FBilleder.clear(); }
  // The picture at an index, or a null image outside the list.
  QImage Billede(int index) const;
  QIcon Ikon(int index) const;

 private:
  int FBredde;
  int FHojde;
  std::vector<QImage> FBilleder;
};
