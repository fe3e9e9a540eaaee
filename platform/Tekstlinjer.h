#pragma once
// Reading the program's small text files: lines and strict integers.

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

  // The next line; past the end an empty one.
  std::string Naeste() {
    ++FNummer;
    std::string linje;
    while (FPos < FTekst.size()) {
      const char tegn = FTekst[FPos++];
      if (tegn == '\n') break;
      if (tegn != '\r') linje += tegn;
    }
    return linje;
  }

 private:
  std::string_view FTekst;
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
