#pragma once
// What the fuzz checks' own readers share: lines and integers, written
// plainly and apart from the program's readers, so that the checks can
// compare the program's results with an answer they did not make.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Reference {

// The lines of a text: each ends at LF; CRs are dropped wherever they
// stand; a last line without LF counts, an empty text has none.
inline std::vector<std::string> Linjer(std::string_view tekst) {
  std::vector<std::string> linjer;
  std::string linje;
  bool aaben = false;
  for (const char c : tekst) {
    aaben = true;
    if (c == '\n') {
      linjer.push_back(linje);
      linje.clear();
      aaben = false;
    } else if (c != '\r') {
      linje += c;
    }
  }
  if (aaben) linjer.push_back(linje);
  return linjer;
}

enum class Tal { Ok, IkkeTal, ForStort };

// An integer: an optional minus sign and at least one digit, nothing else.
// ForStort when it does not fit in 32 bits.
inline Tal Heltal(std::string_view tekst, int& tal) {
  std::size_t i = 0;
  const bool minus = !tekst.empty() && tekst[0] == '-';
  if (minus) i = 1;
  if (i == tekst.size()) return Tal::IkkeTal;
  std::int64_t vaerdi = 0;
  bool stor = false;
  for (; i < tekst.size(); ++i) {
    if (tekst[i] < '0' || tekst[i] > '9') return Tal::IkkeTal;
    if (!stor) vaerdi = vaerdi * 10 + (tekst[i] - '0');
    if (vaerdi > 2147483648LL) stor = true;
  }
  if (minus) vaerdi = -vaerdi;
  if (stor || vaerdi > 2147483647LL || vaerdi < -2147483648LL) return Tal::ForStort;
  tal = int(vaerdi);
  return Tal::Ok;
}

}  // namespace Reference
