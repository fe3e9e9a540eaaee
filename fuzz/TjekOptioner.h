#pragma once
// What must hold for any bytes read as an options file: the outcome, the
// failing line, the values kept and the number or text named are those of
// the checks' own reading (ReferenceOptioner.h), and options read whole are
// written back as six CR LF lines that read as the same. Shared by the fuzz
// target and the test that replays its corpus.

#include "optionsfil/Optionsfil.h"
#include "fuzz/ReferenceOptioner.h"

#include <string>
#include <string_view>

inline std::string TjekOptioner(std::string_view tekst, TOptionUdfald* udfald = nullptr) {
  // Values other than a first run's, so that a value kept by mistake shows.
  constexpr TOptioner Foer{1, true, true, 3, 4, 5};
  const TOptionLaesning l = LaesOptioner(tekst, Foer);
  if (udfald) *udfald = l.udfald;
  bool medMaerke = false;
  const TOptionLaesning r = Reference::Optioner(tekst, Foer, medMaerke);
  if (l.udfald != r.udfald)
    return "outcome " + std::to_string(l.udfald) + " where the reference reads " + std::to_string(r.udfald);
  if (l.linje != r.linje)
    return "line " + std::to_string(l.linje) + " where the reference names " + std::to_string(r.linje);
  if (l.tal != r.tal) return "names " + std::to_string(l.tal) + " where the reference names " + std::to_string(r.tal);
  // After a byte-order mark the reference keeps only the ASCII characters.
  if (!medMaerke && l.tekst != r.tekst) return "names \"" + l.tekst + "\" where the reference names \"" + r.tekst + "\"";
  if (!(l.optioner == r.optioner)) return "keeps other values than the reference";
  if (l.udfald != ouLaest) return {};

  const std::string skrevet = SkrivOptioner(l.optioner);
  std::size_t linjer = 0;
  for (std::size_t start = 0, slut; start < skrevet.size(); start = slut + 2, ++linjer) {
    slut = skrevet.find("\r\n", start);
    if (slut == std::string::npos) return "the written text does not end with CR LF";
  }
  if (linjer != 6) return "the written text has " + std::to_string(linjer) + " lines";
  const TOptionLaesning igen = LaesOptioner(skrevet, TOptioner{2, false, false, 20, 20, 0});
  if (igen.udfald != ouLaest || !(igen.optioner == l.optioner)) return "the written options do not read back the same";
  return {};
}
