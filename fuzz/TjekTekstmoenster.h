#pragma once
// What must hold for any bytes read as a plaintext pattern into a universe
// of 45 x 31 cells, as the program reads one: the reader agrees with a
// plainly written reference on the outcome, the line and what is wrong on
// it, the size and the cells; the cells read are placed, each once, and
// nothing else, or the universe stays cleared. Shared by the fuzz target
// and the test that replays its corpus.

#include "fuzz/Referencelinjer.h"
#include "fuzz/TjekGitter.h"
#include "motor/Moenstre.h"

#include <string>
#include <string_view>

struct TReferenceMoenster {
  TMoensterUdfald udfald = muLaest;
  std::size_t linje = 0;
  std::string tekst;
  long long bredde = 0, hoejde = 0;
  TCelleSaet celler;
};

inline TReferenceMoenster ReferenceTekstmoenster(std::string_view tekst, int antalVandret, int antalLodret) {
  TReferenceMoenster r;
  std::vector<std::string> raekker;
  const std::vector<std::string> linjer = ReferenceLinjer(UdenBom(tekst));
  for (std::size_t n = 0; n < linjer.size(); ++n) {
    std::string linje = linjer[n];
    if (!linje.empty() && linje[0] == '!') continue;
    while (!linje.empty() && ReferenceBlank(linje.back())) linje.pop_back();
    for (std::size_t k = 0; k < linje.size(); ++k)
      if (linje[k] != '.' && linje[k] != 'O') {
        r.udfald = muUkendtTegn;
        r.linje = n + 1;
        r.tekst = ReferenceTegn(linje, k);
        return r;
      }
    raekker.push_back(linje);
  }
  for (std::size_t j = 0; j < raekker.size(); ++j) {
    if (!raekker[j].empty()) r.hoejde = (long long)(j + 1);
    if ((long long)raekker[j].size() > r.bredde) r.bredde = (long long)raekker[j].size();
  }
  if (r.bredde > antalVandret || r.hoejde > antalLodret) {
    r.udfald = muForStor;
    return r;
  }
  for (std::size_t j = 0; j < raekker.size(); ++j)
    for (std::size_t i = 0; i < raekker[j].size(); ++i)
      if (raekker[j][i] == 'O') r.celler.insert({int(i) + 1, int(j) + 1});
  return r;
}

// The reader's outcome against the reference's; then the grid.
inline std::string SammenlignMoenster(TGitter& gitter, const TMoensterLaesning& l, const TReferenceMoenster& r) {
  if (l.udfald != r.udfald)
    return "outcome " + std::to_string(l.udfald) + ", the reference says " + std::to_string(r.udfald);
  if (l.udfald != muLaest && l.udfald != muForStor && (l.linje != r.linje || l.tekst != r.tekst))
    return "the fault is named at line " + std::to_string(l.linje) + " as '" + l.tekst + "', the reference says " +
           std::to_string(r.linje) + " '" + r.tekst + "'";
  if ((l.udfald == muLaest || l.udfald == muForStor) && (l.bredde != r.bredde || l.hoejde != r.hoejde))
    return "measured " + std::to_string(l.bredde) + " x " + std::to_string(l.hoejde) + ", the reference " +
           std::to_string(r.bredde) + " x " + std::to_string(r.hoejde);

  TCelleSaet forventet;
  if (l.udfald == muLaest) {
    if (std::string fejl = TjekCommit(gitter, l.celler, forventet); !fejl.empty()) return fejl;
    if (forventet.size() != l.celler.size()) return "a cell was handed out twice";
    if (forventet != r.celler) return "other cells than the reference's";
  } else if (std::string fejl = TjekMislykket(gitter, l.celler, l.udfald == muForStor, l.linje); !fejl.empty()) {
    return fejl;
  }
  return TjekGitter(gitter, forventet);
}

inline std::string TjekTekstmoenster(std::string_view tekst, TMoensterUdfald* udfald = nullptr) {
  TGitter gitter;
  gitter.initFelter(45, 31);
  const TMoensterLaesning l = IndlaesTekstmoenster(gitter, tekst);
  if (udfald) *udfald = l.udfald;
  return SammenlignMoenster(gitter, l, ReferenceTekstmoenster(tekst, 45, 31));
}
