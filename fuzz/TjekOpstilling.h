#pragma once
// What must hold for any bytes read as a setup file into a universe of
// 45 x 31 cells, as the program reads one: the outcome, the failing line and
// text, the sizes and the cells are those of the checks' own reading
// (ReferenceOpstilling.h); either every cell is placed and nothing else, or
// the universe stays cleared; nothing outside the interior is ever touched;
// what was read is saved back as the same cells. Shared by the fuzz target
// and the test that replays its corpus.

#include "fuzz/ReferenceOpstilling.h"
#include "fuzz/TjekGitter.h"
#include "motor/Opstilling.h"

#include <string>
#include <string_view>

// Where the program's reading differs from the reference's, or nothing.
inline std::string SammenlignOpstilling(const TLaesning& l, const TLaesning& r) {
  if (l.udfald != r.udfald)
    return "outcome " + std::to_string(l.udfald) + " where the reference reads " + std::to_string(r.udfald);
  if (l.linje != r.linje)
    return "line " + std::to_string(l.linje) + " where the reference names " + std::to_string(r.linje);
  if (l.tekst != r.tekst) return "names the text \"" + l.tekst + "\" where the reference names \"" + r.tekst + "\"";
  if (l.udfald == luUdenfor && !(l.celle == r.celle)) return "names another cell than the reference";
  if ((l.udfald == luLaest || l.udfald == luForStor) &&
      (l.antalVandret != r.antalVandret || l.antalLodret != r.antalLodret))
    return "other sizes than the reference's";
  if (l.celler != r.celler) return "other cells than the reference's";
  return {};
}

inline std::string TjekOpstilling(std::string_view tekst, TLaesUdfald* udfald = nullptr) {
  TGitter gitter;
  gitter.initFelter(45, 31);
  const TLaesning l = IndlaesOpstilling(gitter, tekst);
  if (udfald) *udfald = l.udfald;
  if (std::string fejl = SammenlignOpstilling(l, Reference::Opstilling(tekst, 45, 31)); !fejl.empty()) return fejl;

  TCelleSaet forventet;
  if (l.udfald == luLaest) {
    if (std::string fejl = TjekCommit(gitter, l.celler, forventet); !fejl.empty()) return fejl;
  } else if (std::string fejl = TjekMislykket(gitter, l.celler, l.udfald == luForStor, l.linje); !fejl.empty()) {
    return fejl;
  }
  if (std::string fejl = TjekGitter(gitter, forventet); !fejl.empty()) return fejl;

  if (l.udfald == luLaest) {
    // What was read is written back as the same cells, as the reference reads them.
    const TLaesning igen = Reference::Opstilling(SkrivOpstilling(gitter), 45, 31);
    if (igen.udfald != luLaest || !SammeCeller(igen.celler, forventet))
      return "the saved text does not read back as the same cells";
  }
  return {};
}
