#pragma once
// The universe without a window: the grid of cells with its stored copy, the
// laws of nature, the generation step, the generation counter, the layout of
// the cells in pixels and the shifting of the pattern. Drawing is left to the
// caller, who is told of every cell that changes.
//
// Every change of the cells is remembered for undo and redo (Historik.h):
// each public operation that changes cells is one change, several can be
// joined into one with a TAendring, and the edits of one drag are one. The
// population is counted as cells are born and die, and after every change
// the grid knows what the pattern is doing (Genkender.h). Cells written
// through FeltR() bypass all three: only the next state may be written there,
// for the commit to take.

#include "universe/Aftryk.h"
#include "universe/FeltTabel.h"
#include "universe/Genkender.h"
#include "universe/Historik.h"

#include <array>
#include <cstdint>
#include <functional>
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
  // Joins the changes made while it lives into one change of the history.
  class TAendring {
   public:
    explicit TAendring(TGitter& gitter) : FGitter(gitter) { FGitter.BegyndAendring(aaAnden); }
    ~TAendring() { FGitter.AfslutAendring(); }
    TAendring(const TAendring&) = delete;
    TAendring& operator=(const TAendring&) = delete;

   private:
    friend class TGitter;
    enum TArt { aaAnden, aaCommit, aaRedigering };
    TAendring(TGitter& gitter, TArt art) : FGitter(gitter) { FGitter.BegyndAendring(art); }
    TGitter& FGitter;
  };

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
  // returns how many cells change. When some do, the next commit is a
  // generation step; when none do, the pattern is known to be still.
  int beregnNaesteGeneration();

  // The commit: every interior cell whose next state differs takes it, and
  // tegnFelt(i, j) is called for it; the counter goes up by one in any case.
  template <class Tegner>
  void opdaterFelter(Tegner&& tegnFelt) {
    TAendring aendring(*this, TAendring::aaCommit);
    for (int i = 1; i <= FAntalVandret; ++i) {
      Felter* kolonne = FFeltR.Kolonne(i);
      for (int j = 1; j <= FAntalLodret; ++j) {
        Felter& felt = kolonne[j];
        if (felt.lagerID != felt.feltID) {
          vend(i, j, felt, felt.lagerID);
          tegnFelt(i, j);
        }
      }
    }
    ++generationsNo;
  }

  // An edit: the interior cell becomes alive or empty, also when it already
  // is, and the counter becomes 0. Points outside the interior do nothing.
  void SaetFelt(int i, int j, bool levende);
  // The edits between these two, a drag of the mouse, are one change; any
  // other change in between ends it and the next edit begins another.
  void BegyndRedigering();
  void AfslutRedigering();

  // Undo and redo: the cells of the last change (undone change) flip back
  // (again) and the counter takes its value from before (after) it;
  // tegnFelt(i, j) is called for every cell that flips. Cells beyond the
  // present grid, which a change of size left out, are kept aside and come
  // back where a later grid has them. False, and nothing done, when there
  // is nothing to undo (redo).
  template <class Tegner>
  bool Fortryd(Tegner&& tegnFelt);
  template <class Tegner>
  bool Gentag(Tegner&& tegnFelt);
  const THistorik& Historik() const { return FHistorik; }

  // The number of living cells.
  int Levende() const { return FAftryk.Levende(); }
  // What the pattern is doing, as far as the steps since the last other
  // change show.
  const TMoensterTilstand& MoensterTilstand() const { return FGenkender.Tilstand(); }
  // For tests that make fingerprints collide (TGenkender::SetTvungenKollision).
  TGenkender& Genkender() { return FGenkender; }

  // Called after every change, undo and redo, after a step that found
  // nothing to change and after a change of laws: the population or what
  // the pattern is doing may be new.
  std::function<void()> OnAendret;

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
  void BegyndAendring(TAendring::TArt art);
  void AfslutAendring();
  // Cell (i, j) takes the state ny, which differs from its current one. The
  // change being made remembers it.
  void vend(int i, int j, Felter& felt, std::uint8_t ny) {
    vendUdenHistorik(i, j, felt, ny);
    husk(i, j);
  }
  void husk(int i, int j) {
    const std::uint64_t noegle = FeltNoegle(i, j);
    if (!FVendte.empty() && noegle <= FVendte.back()) FVendteSorteret = false;
    FVendte.push_back(noegle);
  }
  void vendUdenHistorik(int i, int j, Felter& felt, std::uint8_t ny) {
    felt.feltID = ny;
    FAftryk.Vend(i, j, ny == 1);
  }
  // Flips the cells of a change; those beyond the grid are kept aside.
  template <class Tegner>
  void anvend(const TIndgang& indgang, Tegner& tegnFelt);
  void skjul(std::vector<std::uint64_t>& udenfor);
  void genstartGenkender();
  void meld() {
    if (OnAendret) OnAendret();
  }
  bool sikker(const TAftrykVaerdi& aftryk) const;
  // The generation `tilbage` steps back equals the one `periode` steps
  // before it, moved by (dx, dy), as the stored steps show.
  bool gentaget(int tilbage, int periode, int dx, int dy) const;
  // The cells that the stored steps n with fra <= n < til (0 the latest)
  // flipped an odd number of times, inside the grid, ascending.
  std::vector<std::uint64_t> vendtI(int fra, int til) const;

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

  TAftryk FAftryk;
  THistorik FHistorik;
  TGenkender FGenkender;
  int FDybde = 0;                      // TAendring scopes open
  TAendring::TArt FArt = TAendring::aaAnden;  // of the outermost
  bool FSkridtVenter = false;          // next states computed with changes
  int FFoer = 0;                       // the counter when the change began
  std::vector<std::uint64_t> FVendte;  // cells flipped by the change being made
  bool FVendteSorteret = true;         // ascending, each once
  std::vector<std::uint64_t> FSkjulte; // living cells beyond the grid, ascending
  bool FRedigerer = false;             // between BegyndRedigering and AfslutRedigering
  bool FRedigeringGemt = false;        // the latest change is the drag's
};

template <class Tegner>
bool TGitter::Fortryd(Tegner&& tegnFelt) {
  if (FDybde > 0 || !FHistorik.KanFortryde()) return false;
  FRedigeringGemt = false;
  const TIndgang& indgang = FHistorik.Fortryd();
  anvend(indgang, tegnFelt);
  generationsNo = indgang.Foer();
  genstartGenkender();
  meld();
  return true;
}

template <class Tegner>
bool TGitter::Gentag(Tegner&& tegnFelt) {
  if (FDybde > 0 || !FHistorik.KanGentage()) return false;
  FRedigeringGemt = false;
  const TIndgang& indgang = FHistorik.Gentag();
  anvend(indgang, tegnFelt);
  generationsNo = indgang.Efter();
  genstartGenkender();
  meld();
  return true;
}

template <class Tegner>
void TGitter::anvend(const TIndgang& indgang, Tegner& tegnFelt) {
  std::vector<std::uint64_t> udenfor;
  indgang.ForHvert([&](int i, int j) {
    if (!ErInde(i, j)) {
      udenfor.push_back(FeltNoegle(i, j));
      return;
    }
    Felter& felt = FFeltR(i, j);
    vendUdenHistorik(i, j, felt, std::uint8_t(1 - felt.feltID));
    felt.lagerID = felt.feltID;
    tegnFelt(i, j);
  });
  skjul(udenfor);
}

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
  TAendring aendring(*this);
  const auto flyt = [&](int i, int j) {
    Felter& felt = FFeltR(i, j);
    if (felt.feltID != 1) return;
    vend(i, j, felt, 0);
    felt.lagerID = 0;
    tegnFelt(i, j);
    if (!ErInde(i + di, j + dj)) return;
    Felter& maal = FFeltR(i + di, j + dj);
    vend(i + di, j + dj, maal, 1);
    maal.lagerID = 1;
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
