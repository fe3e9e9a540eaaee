#pragma once
// What must hold for any bytes read as a setup file into a universe of
// 45 x 31 cells, as the program reads one: either every cell of the file is
// placed and nothing else, or the universe stays cleared. Nothing outside
// the interior is ever touched. Shared by the fuzz target and the test that
// replays its corpus.

#include "universe/Opstilling.h"
#include "fuzz/TjekGitter.h"

#include <string>
#include <string_view>

inline std::string TjekOpstilling(std::string_view tekst, TLaesUdfald* udfald = nullptr) {
  TGitter gitter;
  gitter.initFelter(45, 31);
  const TLaesning l = IndlaesOpstilling(gitter, tekst);
  if (udfald) *udfald = l.udfald;

  TCelleSaet forventet;
  if (l.udfald == luLaest) {
    if (std::string fejl = TjekCommit(gitter, l.celler, forventet); !fejl.empty()) return fejl;
  } else if (std::string fejl = TjekMislykket(gitter, l.celler, l.udfald == luForStor, l.linje); !fejl.empty()) {
    return fejl;
  }
  if (std::string fejl = TjekGitter(gitter, forventet); !fejl.empty()) return fejl;

  if (l.udfald == luLaest) {
    // What was read is written back as the same cells.
    const TLaesning igen = LaesOpstilling(SkrivOpstilling(gitter), 45, 31);
    if (igen.udfald != luLaest || !SammeCeller(igen.celler, forventet))
      return "the saved text does not read back as the same cells";
  }
  return {};
}
