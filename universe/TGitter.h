#pragma once
// The universe without a window: the grid of cells with its stored copy, the
// laws of nature, the generation step, the generation counter, the layout of
// the cells in pixels and the shifting of the pattern. Drawing is left to the
// caller, who is told of every cell that changes.

#include "universe/FeltTabel.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// A cell's column and row.
struct FeltNr {
  int i = 0;
  int j = 0;
  friend bool operator==(const FeltNr&, const FeltNr&) = default;
};

// Shift directions of flytStruktur.
enum TFlytRetning : int { frOp = 0, frNed = 1, frVenstre = 2, frHojre = 3 };

class TGitter {
 public:
  TGitter();

  int AntalVandret() const { return FAntalVandret; }
  int AntalLodret() const { return FAntalLodret; }
  int GenerationsNo() const { return generationsNo; }
  void SetGenerationsNo(int nr) { generationsNo = nr; }

  TFelter& FeltR() { return FFeltR; }
  const TFelter& FeltR() const { return FFeltR; }
  TFelter& GemR() { return FGemR; }
  const TFelter& GemR() const { return FGemR; }

  bool ErInde(int i, int j) const { return i >= 1 && i <= FAntalVandret && j >= 1 && j <= FAntalLodret; }
  bool Lever(int i, int j) const { return FFeltR(i, j).feltID == 1; }

  // Re-measures to the given interior size and empties every cell, border
  // ring included; the stored copy keeps what fits in the new interior. The
  // counter becomes -1.
  void initFelter(int antalVandret, int antalLodret);

  int Naboer(int i, int j) const;
  bool skalDoe(int i, int j) const;
  bool skalOpstaa(int i, int j) const;
  void setNaturlove(int opstaar, int bevarA, int bevarB);
  int opstaarAntal() const { return FOpstaarAntal; }
  int bevar1() const { return FBevar1; }
  int bevar2() const { return FBevar2; }

  // Writes the next state of every interior cell from the current states;
  // returns how many cells change.
  int beregnNaesteGeneration();

  // The commit: every interior cell whose next state differs takes it, and
  // tegnFelt(i, j) is called for it; the counter goes up by one in any case.
  template <class Tegner>
  void opdaterFelter(Tegner&& tegnFelt) {
    for (int i = 1; i <= FAntalVandret; ++i) {
      Felter* kolonne = FFeltR.Kolonne(i);
      for (int j = 1; j <= FAntalLodret; ++j) {
        Felter& felt = kolonne[j];
        if (felt.lagerID != felt.feltID) {
          felt.feltID = felt.lagerID;
          tegnFelt(i, j);
        }
      }
    }
    ++generationsNo;
  }

  // Cell (i, j)'s area for cells of dim pixels: the cells tile the control
  // from its top-left corner, column by column.
  static TRect FeltRect(int i, int j, int dim) { return TRect{(i - 1) * dim, (j - 1) * dim, i * dim, j * dim}; }
  // Stores every interior cell's rectangle for cells of dim pixels.
  void MaalFelter(int dim);
  // The interior cell whose stored rectangle holds the point, if any. Only
  // the cell that the last MaalFelter laid out there can hold it, so that one
  // is looked up and its stored rectangle decides: before the first layout,
  // and for cells that a re-measure added since, nothing matches.
  std::optional<FeltNr> FeltVed(int x, int y) const;

  // Keeps a copy of the interior cells; restores it into the (freshly
  // initialised) grid, cell by cell at the same column and row.
  void gemStruktur();
  void hentStruktur();

  // Moves every living cell one cell in the given direction; cells pushed
  // into the border ring are gone. The scan runs so that a cell always moves
  // into a place already passed, which moves each cell exactly once.
  // tegnFelt(i, j) is called for every cell written, in the order written.
  // Any other direction does nothing.
  template <class Tegner>
  void flytStruktur(int retning, Tegner&& tegnFelt);

 private:
  void byggRegel();

  TFelter FFeltR;
  TFelter FGemR;
  int generationsNo = -1;
  int FOpstaarAntal = 3;
  int FBevar1 = 2;
  int FBevar2 = 3;
  int FAntalVandret = 0;
  int FAntalLodret = 0;
  int FMaaltDim = 0;  // the cell size of the last MaalFelter, 0 before it
  // Next state by [current state][living neighbours].
  std::array<std::array<std::uint8_t, 9>, 2> FRegel{};
  // Sums of three vertically adjacent states, for three columns at a time.
  std::vector<std::uint8_t> FSum[3];
};

template <class Tegner>
void TGitter::flytStruktur(int retning, Tegner&& tegnFelt) {
  int di = 0, dj = 0;
  switch (retning) {
    case frOp: dj = -1; break;
    case frNed: dj = 1; break;
    case frVenstre: di = -1; break;
    case frHojre: di = 1; break;
    default: return;
  }
  const auto flyt = [&](int i, int j) {
    Felter& felt = FFeltR(i, j);
    if (felt.feltID != 1) return;
    felt.feltID = felt.lagerID = 0;
    tegnFelt(i, j);
    if (!ErInde(i + di, j + dj)) return;
    Felter& maal = FFeltR(i + di, j + dj);
    maal.feltID = maal.lagerID = 1;
    tegnFelt(i + di, j + dj);
  };
  // The scan starts at the edge the cells move towards: up and left from the
  // first row or column, down and right from the last.
  if (dj != 0) {
    for (int i = 1; i <= FAntalVandret; ++i)
      for (int n = 1; n <= FAntalLodret; ++n) flyt(i, dj < 0 ? n : FAntalLodret + 1 - n);
  } else {
    for (int j = 1; j <= FAntalLodret; ++j)
      for (int n = 1; n <= FAntalVandret; ++n) flyt(di < 0 ? n : FAntalVandret + 1 - n, j);
  }
}
