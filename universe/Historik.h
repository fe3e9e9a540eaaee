#pragma once
// The changes of the universe's cells, for undo and redo: the last 1,000 on
// the undo side, and those undone since the last new change on the redo side.
//
// A change is kept as the set of cells that flipped and the generation
// counter before and after it. Undoing and redoing both flip the same
// cells; only the counter differs. The set is stored as whichever is
// smaller, a sorted list of cell numbers or one bit per cell of the area it
// spans, so no change of a grid of w x h cells takes more than w * h / 8
// bytes however many cells it flips.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

// A cell as one sortable number: column in the high half, row in the low.
inline std::uint64_t FeltNoegle(int i, int j) { return (std::uint64_t(std::uint32_t(i)) << 32) | std::uint32_t(j); }
inline int NoegleKolonne(std::uint64_t noegle) { return int(noegle >> 32); }
inline int NoegleRaekke(std::uint64_t noegle) { return int(noegle & 0xFFFFFFFFu); }

class TIndgang {
 public:
  // vendte: the flipped cells' keys, ascending, each once, all columns and
  // rows from 1.
  TIndgang(std::span<const std::uint64_t> vendte, int foer, int efter, bool skridt);

  int Foer() const { return FFoer; }
  int Efter() const { return FEfter; }
  // A generation step, as opposed to an edit, a load, a shift and the like.
  bool Skridt() const { return FSkridt; }
  bool Tom() const { return FData.empty(); }
  std::size_t Bytes() const { return sizeof(TIndgang) + FData.capacity() * sizeof(std::uint32_t); }

  // Calls f(i, j) for every flipped cell, column by column, each once.
  template <class F>
  void ForHvert(F&& f) const {
    if (!FBitkort) {
      for (const std::uint32_t n : FData) f(int(n / FHoejde) + 1, int(n % FHoejde) + 1);
      return;
    }
    for (std::size_t ord = 0; ord < FData.size(); ++ord)
      for (std::uint32_t bits = FData[ord]; bits; bits &= bits - 1) {
        const std::uint32_t n = std::uint32_t(ord * 32) + std::uint32_t(__builtin_ctz(bits));
        f(int(n / FHoejde) + 1, int(n % FHoejde) + 1);
      }
  }

 private:
  int FFoer;
  int FEfter;
  bool FSkridt;
  bool FBitkort = false;
  std::uint32_t FHoejde = 1;         // cell (i, j) is number (i - 1) * FHoejde + j - 1
  std::vector<std::uint32_t> FData;  // sorted numbers, or the bits of the numbers 0 .. max
};

class THistorik {
 public:
  static constexpr std::size_t MaksAntal = 1000;

  // A new change: the redo side is emptied, and past MaksAntal the oldest
  // change is forgotten.
  void Tilfoej(TIndgang indgang);

  bool KanFortryde() const { return !FFortryd.empty(); }
  bool KanGentage() const { return !FGentag.empty(); }
  // Puts a change in the place of the latest one, which it grew from.
  void ErstatSeneste(TIndgang indgang) { FFortryd.back() = std::move(indgang); }
  // Moves the latest change to the redo side and returns it.
  const TIndgang& Fortryd();
  // Moves the latest undone change back and returns it.
  const TIndgang& Gentag();

  std::size_t AntalFortryd() const { return FFortryd.size(); }
  std::size_t AntalGentag() const { return FGentag.size(); }
  // The change n places back on the undo side, 0 the latest.
  const TIndgang& Seneste(std::size_t n) const { return FFortryd[FFortryd.size() - 1 - n]; }
  // What the history holds in memory, about.
  std::size_t Bytes() const;

 private:
  std::deque<TIndgang> FFortryd;
  std::vector<TIndgang> FGentag;
};
