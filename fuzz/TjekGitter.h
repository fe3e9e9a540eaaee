#pragma once
// Checks shared by the readers' fuzz targets, for cells read into a freshly
// initialised grid: the commit draws exactly the cells read, all inside the
// interior, and afterwards no other cell, the border ring included, holds
// anything.

#include "motor/Opstilling.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

using TCelleSaet = std::set<std::pair<int, int>>;

inline TCelleSaet CelleSaet(const std::vector<TCelle>& celler) {
  TCelleSaet saet;
  for (const TCelle& c : celler) saet.insert({c.kolonne, c.raekke});
  return saet;
}

// Commits the cells placed in gitter's next state; they are forventet.
inline std::string TjekCommit(TGitter& gitter, const std::vector<TCelle>& celler, TCelleSaet& forventet) {
  for (const TCelle& c : celler)
    if (!gitter.ErInde(c.kolonne, c.raekke))
      return "accepted the cell " + std::to_string(c.kolonne) + "," + std::to_string(c.raekke);
  forventet = CelleSaet(celler);
  std::size_t tegnet = 0;
  bool udenfor = false;
  gitter.opdaterFelter();
  gitter.ForHvertVendt([&](int i, int j) {
    udenfor |= !gitter.ErInde(i, j) || !forventet.count({i, j});
    ++tegnet;
  });
  if (udenfor || tegnet != forventet.size()) return "the commit drew other cells than the text's";
  if (gitter.GenerationsNo() != 0) return "the counter is not 0 after a load";
  return {};
}

// Every cell of the grid holds the expected state, now and next.
inline std::string TjekGitter(const TGitter& gitter, const TCelleSaet& forventet) {
  for (int i = 1; i <= gitter.AntalVandret(); ++i)
    for (int j = 1; j <= gitter.AntalLodret(); ++j) {
      const bool skal = forventet.count({i, j}) > 0;
      if (gitter.Lever(i, j) != skal || gitter.NaesteLever(i, j) != skal)
        return "cell " + std::to_string(i) + "," + std::to_string(j) + " holds " +
               std::to_string(gitter.Lever(i, j)) + "/" + std::to_string(gitter.NaesteLever(i, j));
    }
  return {};
}

// A failed read hands out no cells, names its line (a pattern too large for
// the universe has none) and leaves the counter at -1.
inline std::string TjekMislykket(const TGitter& gitter, const std::vector<TCelle>& celler, bool forStor,
                                 std::size_t linje) {
  if (!celler.empty()) return "a failed read handed out cells";
  if (!forStor && linje < 1) return "a failure without its line";
  if (gitter.GenerationsNo() != -1) return "the counter moved after a failed read";
  return {};
}

// The cells read back are forventet, each once.
inline bool SammeCeller(const std::vector<TCelle>& celler, const TCelleSaet& forventet) {
  return celler.size() == forventet.size() && CelleSaet(celler) == forventet;
}
