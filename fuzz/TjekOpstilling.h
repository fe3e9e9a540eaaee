#pragma once
// What must hold for any bytes read as a setup file into a universe of
// 45 x 31 cells, as the program reads one: either every cell of the file is
// placed and nothing else, or the universe stays cleared. Nothing outside
// the interior is ever touched. Shared by the fuzz target and the test that
// replays its corpus.

#include "Opstilling.h"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <utility>

inline std::string TjekOpstilling(std::string_view tekst, TLaesUdfald* udfald = nullptr) {
  constexpr int Vandret = 45, Lodret = 31;
  TGitter gitter;
  gitter.initFelter(Vandret, Lodret);
  const TLaesning l = IndlaesOpstilling(gitter, tekst);
  if (udfald) *udfald = l.udfald;

  std::set<std::pair<int, int>> forventet;
  if (l.udfald == luLaest) {
    for (const TCelle& c : l.celler) {
      if (!gitter.ErInde(c.kolonne, c.raekke))
        return "accepted the cell " + std::to_string(c.kolonne) + "," + std::to_string(c.raekke);
      forventet.insert({c.kolonne, c.raekke});
    }
    std::size_t tegnet = 0;
    bool udenfor = false;
    gitter.opdaterFelter([&](int i, int j) {
      udenfor |= !gitter.ErInde(i, j) || !forventet.count({i, j});
      ++tegnet;
    });
    if (udenfor || tegnet != forventet.size()) return "the commit drew other cells than the file's";
    if (gitter.GenerationsNo() != 0) return "the counter is not 0 after a load";
  } else {
    if (!l.celler.empty()) return "a failed read handed out cells";
    if (l.udfald != luForStor && l.linje < 1) return "a failure without its line";
    if (gitter.GenerationsNo() != -1) return "the counter moved after a failed read";
  }

  for (int i = 0; i <= Vandret + 1; ++i)
    for (int j = 0; j <= Lodret + 1; ++j) {
      const Felter& f = gitter.FeltR()(i, j);
      const int skal = forventet.count({i, j}) ? 1 : 0;
      if (f.feltID != skal || f.lagerID != skal)
        return "cell " + std::to_string(i) + "," + std::to_string(j) + " holds " + std::to_string(f.feltID) + "/" +
               std::to_string(f.lagerID);
    }

  if (l.udfald == luLaest) {
    // What was read is written back as the same cells.
    const TLaesning igen = LaesOpstilling(SkrivOpstilling(gitter), Vandret, Lodret);
    std::set<std::pair<int, int>> celler;
    for (const TCelle& c : igen.celler) celler.insert({c.kolonne, c.raekke});
    if (igen.udfald != luLaest || celler != forventet || igen.celler.size() != forventet.size())
      return "the saved text does not read back as the same cells";
  }
  return {};
}
