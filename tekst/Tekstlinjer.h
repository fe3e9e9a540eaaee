#pragma once
// Reading the program's small text files: lines and strict integers.

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <system_error>

// How a text's lines end: setup and options files end them at LF and drop
// every CR; the Life community's exchange formats take CR LF, LF and a CR
// alone, as the systems that wrote them do.
enum TLinjeslut : std::uint8_t { lsLf, lsCrOgLf };

// Hands out the lines of a text; the text ends where its bytes end (a last
// line without a line end still counts).
class TTekstLinjer {
 public:
  explicit TTekstLinjer(std::string_view tekst, TLinjeslut linjeslut = lsLf) : FTekst(tekst), FLinjeslut(linjeslut) {}

  bool Flere() const { return FPos < FTekst.size(); }
  // The number of the line last handed out, counted from 1.
  std::size_t Nummer() const { return FNummer; }

  // The next line, valid until the next call; past the end an empty one.
  // Only a line with a CR before its end is copied, to drop it.
  std::string_view NaesteLinje() {
    ++FNummer;
    const std::size_t start = std::min(FPos, FTekst.size());
    if (FLinjeslut == lsCrOgLf) {
      std::size_t slut = FTekst.find_first_of("\r\n", start);
      if (slut == std::string_view::npos) slut = FTekst.size();
      FPos = slut + (FTekst.substr(slut).starts_with("\r\n") ? 2 : 1);
      return FTekst.substr(start, slut - start);
    }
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
  TLinjeslut FLinjeslut;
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
