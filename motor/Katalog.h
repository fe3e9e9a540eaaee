#pragma once
// The catalogue of the 14 fixed structures, numbered 0 to 13. Each has a
// minimum universe size and a fixed set of cells in universe coordinates,
// listed column by column and within a column row by row. Positions are
// absolute: a structure is never moved, scaled or clipped, and every cell
// lies inside the minimum size.

#include "motor/Opstilling.h"

#include <span>

struct TStruktur {
  int minVandret;                  // least number of columns
  int minLodret;                   // least number of rows
  std::span<const TCelle> celler;

  bool Passer(int antalVandret, int antalLodret) const {
    return antalVandret >= minVandret && antalLodret >= minLodret;
  }
};

inline constexpr int AntalStrukturer = 14;

// The entry with this number, or nullptr for a number outside 0 to 13.
const TStruktur* Struktur(int strukturNo);
