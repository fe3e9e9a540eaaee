#pragma once
// The fuzz checks' own reading of an options text, plainly written from the
// format's rules, to compare the program's reader with: six lines of
// integers in a fixed order, each value kept until the first line that
// cannot be used, after an optional byte-order mark.

#include "optionsfil/Optionsfil.h"
#include "fuzz/Reference.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Reference {

// The text after a byte-order mark (UTF-8, UTF-16 or UTF-32, either byte
// order) as the reader sees it: ASCII characters as they are, every other
// character as a byte that is no digit, sign or line end. A character cut
// off at the end is dropped: for UTF-8 a lead byte (C2 to F4) followed by
// fewer continuation bytes than it announces. Without a mark the bytes as
// they are.
inline std::string OptionTekst(std::string_view b, bool& medMaerke) {
  const auto byte = [&b](std::size_t i) { return std::uint32_t(static_cast<unsigned char>(b[i])); };
  const auto starter = [&b](std::string_view maerke) { return b.size() >= maerke.size() && b.substr(0, maerke.size()) == maerke; };
  using namespace std::string_view_literals;
  int bredde = 0;
  bool stor = false;  // big-endian
  if (b.size() > 3 && starter("\xFF\xFE\0\0"sv)) bredde = 4;
  else if (b.size() > 3 && starter("\0\0\xFE\xFF"sv)) bredde = 4, stor = true;
  else if (starter("\xEF\xBB\xBF"sv)) bredde = 1;
  else if (starter("\xFE\xFF"sv)) bredde = 2, stor = true;
  else if (starter("\xFF\xFE"sv)) bredde = 2;
  medMaerke = bredde != 0;
  if (!medMaerke) return std::string(b);

  std::string tekst;
  const std::size_t start = bredde == 1 ? 3 : std::size_t(bredde);
  std::size_t slut = b.size();
  if (bredde == 1) {
    std::size_t p = slut;
    while (p > start && p + 4 > slut && (byte(p - 1) & 0xC0) == 0x80) --p;
    if (p > start) {
      const std::uint32_t foerste = byte(p - 1);
      const std::size_t laengde = foerste >= 0xF0 ? 4 : foerste >= 0xE0 ? 3 : 2;
      if (foerste >= 0xC2 && foerste <= 0xF4 && slut - (p - 1) < laengde) slut = p - 1;
    }
  }
  for (std::size_t i = start; i + std::size_t(bredde) <= slut; i += std::size_t(bredde)) {
    std::uint32_t tegn = 0;
    for (int n = 0; n < bredde; ++n) tegn |= byte(i + std::size_t(n)) << (8 * (stor ? bredde - 1 - n : n));
    tekst += tegn < 0x80 ? char(tegn) : '\x80';
  }
  return tekst;
}

inline TOptionLaesning Optioner(std::string_view bytes, const TOptioner& foer, bool& medMaerke) {
  const std::vector<std::string> linjer = Linjer(OptionTekst(bytes, medMaerke));
  TOptionLaesning l;
  l.optioner = foer;
  for (std::size_t nr = 1; nr <= 6; ++nr) {
    if (nr > linjer.size()) {
      l.udfald = ouMangler;
      l.linje = nr;
      return l;
    }
    int tal = 0;
    const Tal t = Heltal(linjer[nr - 1], tal);
    if (t != Tal::Ok) {
      l.udfald = t == Tal::ForStort ? ouForStortTal : ouIkkeTal;
      l.linje = nr;
      l.tekst = linjer[nr - 1];
      return l;
    }
    const bool udenfor = (nr == 1 && (tal < 0 || tal > 2)) || ((nr == 4 || nr == 5) && (tal < 0 || tal > 20));
    if (udenfor) {
      l.udfald = nr == 1 ? ouFeltstoerrelse : ouFarve;
      l.linje = nr;
      l.tal = tal;
      return l;
    }
    switch (nr) {
      case 1: l.optioner.feltSize = tal; break;
      case 2: l.optioner.feltElipser = tal != 0; break;
      case 3: l.optioner.udenOmrids = tal != 0; break;
      case 4: l.optioner.bgIndex = tal; break;
      case 5: l.optioner.aktivIndex = tal; break;
      default: l.optioner.hastighed = tal; break;
    }
  }
  return l;
}

}  // namespace Reference
