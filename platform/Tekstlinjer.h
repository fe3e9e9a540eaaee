#pragma once
// Reading the program's small text files: lines and strict integers.

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

// Hands out the lines of a text: each ends at LF, every CR is dropped, and
// the text ends where its bytes end (a last line without LF still counts).
class TTekstLinjer {
 public:
  explicit TTekstLinjer(std::string_view tekst) : FTekst(tekst) {}

  bool Flere() const { return FPos < FTekst.size(); }
  // The number of the line last handed out, counted from 1.
  std::size_t Nummer() const { return FNummer; }

  // The next line, valid until the next call; past the end an empty one.
  // Only a line with a CR before its end is copied, to drop it.
  std::string_view NaesteLinje() {
    ++FNummer;
    const std::size_t start = std::min(FPos, FTekst.size());
    std::size_t slut = FTekst.find('\n', start);
    if (slut == std::string_view::npos) slut = FTekst.size();
    FPos = slut + 1;
    std::string_view linje = FTekst.substr(start, slut - start);
    if (!linje.empty() && linje.back() == '\r') linje.remove_suffix(1);
    if (linje.find('\r') == std::string_view::npos) return linje;
    FLinje.clear();
    for (const char tegn : linje)
      if (tegn != '\r') FLinje += tegn;
    return FLinje;
  }

  // The next line as a string of its own.
  std::string Naeste() { return std::string(NaesteLinje()); }

 private:
  std::string_view FTekst;
  std::string FLinje;
  std::size_t FPos = 0;
  std::size_t FNummer = 0;
};

enum class THeltal { Laest, IkkeTal, ForStort };

// A strict decimal integer: an optional minus sign and digits, nothing else
// (no spaces, no plus sign); beyond 32 bits is ForStort.
inline THeltal LaesHeltal(std::string_view tekst, int& tal) {
  const char* slut = tekst.data() + tekst.size();
  const auto [rest, fejl] = std::from_chars(tekst.data(), slut, tal);
  if (fejl == std::errc::result_out_of_range && rest == slut) return THeltal::ForStort;
  if (fejl != std::errc() || rest != slut) return THeltal::IkkeTal;
  return THeltal::Laest;
}
