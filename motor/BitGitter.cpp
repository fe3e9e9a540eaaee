#include "motor/BitGitter.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace {

std::uint16_t Antal(int n) { return n >= 0 && n <= 8 ? std::uint16_t(1u << n) : 0; }

}  // namespace

TBitRegel BitRegel(int opstaar, int bevar1, int bevar2) {
  return TBitRegel{Antal(opstaar), std::uint16_t(Antal(bevar1) | Antal(bevar2))};
}

TBitGitter::TBitGitter(int bredde, int hoejde)
    : FBredde(std::max(bredde, 0)),
      FHoejde(std::max(hoejde, 0)),
      FOrdPrRaekke((std::size_t(FBredde) + 63) / 64),
      // Whole vectors of four words, so the step reads and writes a row
      // without a tail of single words.
      FSkridtlaengde((FOrdPrRaekke + 3) / 4 * 4),
      FOrd(FSkridtlaengde * std::size_t(FHoejde)) {}

void TBitGitter::Saet(int x, int y, bool levende) {
  assert(x >= 0 && x < FBredde && y >= 0 && y < FHoejde);
  std::uint64_t& ord = Raekke(y)[std::size_t(x) / 64];
  const std::uint64_t bit = std::uint64_t(1) << (x % 64);
  ord = levende ? ord | bit : ord & ~bit;
}

std::int64_t TBitGitter::Levende() const {
  std::int64_t levende = 0;
  for (const std::uint64_t ord : FOrd) levende += std::popcount(ord);
  return levende;
}
