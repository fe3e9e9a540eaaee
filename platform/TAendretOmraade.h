#pragma once
// The part of an image drawn since it was last taken, kept as square tiles
// and handed over as a few rectangles. Every pixel drawn lies in a rectangle
// handed over; some pixels that were not drawn may too, for two reasons:
// across, a tile counts whole (down, a row of tiles reaches from its first
// marked pixel row to its last), and two runs of tiles in a band are joined
// when the gap between them is small (GabAreal pixels or less).
// The rectangles come in bands from the top, each band left to right, all
// rectangles of a band of one height and not touching (Qt's banded region
// form); tile rows with the same runs share a band. When the runs would
// still be more than MaksRektangler, gaps are joined more widely, and then
// tile rows two, four, ... at a time, until they are not: the X server's
// work per rectangle grows with the number of rectangles in the region.

#include <QRect>
#include <QSize>
#include <cstdint>
#include <vector>

class TAendretOmraade {
 public:
  // Chosen with bench_tik: each rectangle costs the program and the X server
  // together about what copying a thousand pixels does.
  static constexpr int GabAreal = 1024;
  static constexpr int MaksRektangler = 2000;

  // A new image size forgets what was marked; a new tile side marks the
  // whole image if anything was.
  void SetStoerrelse(QSize stoerrelse);
  void SetFlise(int side);
  QSize Stoerrelse() const { return FStoerrelse; }

  // Marks the pixels of r that lie in the image.
  void Marker(const QRect& r);
  bool Tom() const { return FFra > FTil; }
  // The marked area as rectangles, and nothing marked afterwards; gaps of
  // gabAreal pixels or less joined, at most maksRektangler if joining more
  // can make it so. The list is kept until the next call (a tick takes
  // one, and making a new one each time cost as much as finding the runs).
  const std::vector<QRect>& Tag(int gabAreal = GabAreal, int maksRektangler = MaksRektangler);

 private:
  void Nulstil();
  // The runs of band rows [raekke, raekke + hojde), gaps of at most gab tiles joined.
  void Loeb(int raekke, int hojde, int gab, std::vector<std::pair<int, int>>& loeb) const;
  // Into FUd.
  void Rektangler(int gab, int hojde);

  QSize FStoerrelse;
  int FFlise = 16;
  int FKolonner = 0;
  int FRaekker = 0;
  std::vector<std::uint8_t> FMaerket;  // one byte per tile, row by row
  // Each tile row's first marked pixel row and the one after its last, in
  // the image; a cell whose outline stays gives only its inside's rows.
  std::vector<int> FOeverst, FNederst;
  int FFra = 1, FTil = 0;              // the tile rows that hold marks
  std::vector<QRect> FUd;
  std::vector<std::pair<int, int>> FLoeb, FForrige;
};
