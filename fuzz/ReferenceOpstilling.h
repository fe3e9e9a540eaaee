#pragma once
// The fuzz checks' own reading of a setup text, plainly written from the
// format's rules, to compare the program's reader with: two size lines,
// neither negative, then one "column,row" line per cell, all or nothing.

#include "fuzz/Reference.h"
#include "motor/Opstilling.h"

#include <string>
#include <string_view>
#include <vector>

namespace Reference {

inline TLaesning Opstilling(std::string_view tekst, int antalVandret, int antalLodret) {
  const std::vector<std::string> linjer = Linjer(tekst);
  const auto linje = [&linjer](std::size_t nr) { return nr <= linjer.size() ? linjer[nr - 1] : std::string(); };
  const auto fejl = [](TLaesUdfald udfald, std::size_t nr, const std::string& hvad) {
    TLaesning l;
    l.udfald = udfald;
    l.linje = nr;
    l.tekst = hvad;
    return l;
  };
  const auto talFejl = [&fejl](Tal t, std::size_t nr, const std::string& hvad) {
    return fejl(t == Tal::ForStort ? luUdenforTal : luIkkeTal, nr, hvad);
  };

  int vandret = 0, lodret = 0;
  if (const Tal t = Heltal(linje(1), vandret); t != Tal::Ok) return talFejl(t, 1, linje(1));
  if (vandret < 0) return fejl(luNegativ, 1, linje(1));
  if (const Tal t = Heltal(linje(2), lodret); t != Tal::Ok) return talFejl(t, 2, linje(2));
  if (lodret < 0) return fejl(luNegativ, 2, linje(2));

  TLaesning l;
  l.antalVandret = vandret;
  l.antalLodret = lodret;
  if (vandret > antalVandret || lodret > antalLodret) {
    l.udfald = luForStor;
    return l;
  }
  for (std::size_t nr = 3; nr <= linjer.size(); ++nr) {
    const std::string& tekstlinje = linjer[nr - 1];
    std::string kolonne, raekke;
    bool kommaSet = false;
    for (const char c : tekstlinje) {
      if (c == ',') kommaSet = true;
      else if (kommaSet) raekke += c;
      else kolonne += c;
    }
    TCelle celle;
    if (const Tal t = Heltal(kolonne, celle.kolonne); t != Tal::Ok) return talFejl(t, nr, kolonne);
    if (const Tal t = Heltal(raekke, celle.raekke); t != Tal::Ok) return talFejl(t, nr, raekke);
    if (celle.kolonne < 1 || celle.kolonne > antalVandret || celle.raekke < 1 || celle.raekke > antalLodret) {
      TLaesning f = fejl(luUdenfor, nr, tekstlinje);
      f.celle = celle;
      return f;
    }
    l.celler.push_back(celle);
  }
  return l;
}

}  // namespace Reference
