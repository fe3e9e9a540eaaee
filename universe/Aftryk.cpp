/*
 * Computes the hash of a grid's living cells in arithmetic modulo 2^61 - 1. Nulstil sizes the
 * counts and builds tables of the powers of both bases and their inverses; Vaerdi then finds the
 * bounding box from the counts and combines the column sums into one position-independent number.
 * Nulstil must run before cells are flipped, as the tables are indexed by column and row.
 */
#include "universe/Aftryk.h"

#include <algorithm>

namespace {

constexpr std::uint64_t Modulus = (std::uint64_t(1) << 61) - 1;
// Two fixed bases below the modulus, chosen at random once.
constexpr std::uint64_t GrundA = 0x0E3779B97F4A7C15ull;
constexpr std::uint64_t GrundB = 0x14F1BBCDCBFA5395ull;

__extension__ typedef unsigned __int128 TDobbelt;

std::uint64_t Gange(std::uint64_t a, std::uint64_t b) {
  // Since 2^61 leaves remainder 1, the bits above the low 61 can simply be added to them. With
  // both factors below the modulus the sum stays under 2^62.
  const TDobbelt p = TDobbelt(a) * b;
  std::uint64_t r = std::uint64_t(p & Modulus) + std::uint64_t(p >> 61);
  if (r >= Modulus) r -= Modulus;
  return r >= Modulus ? r - Modulus : r;
}

// Square and multiply: for n = 5, binary 101, the result takes in a and a^4.
std::uint64_t Potens(std::uint64_t a, std::uint64_t n) {
  std::uint64_t r = 1;
  for (; n; n >>= 1, a = Gange(a, a))
    if (n & 1) r = Gange(r, a);
  return r;
}

// x^0 .. x^(antal - 1).
std::vector<std::uint64_t> Potenser(std::uint64_t x, int antal) {
  std::vector<std::uint64_t> p(std::size_t(std::max(antal, 1)));
  p[0] = 1;
  for (std::size_t n = 1; n < p.size(); ++n) p[n] = Gange(p[n - 1], x);
  return p;
}

}  // namespace

void TAftryk::Nulstil(int antalVandret, int antalLodret) {
  const int kolonner = std::max(antalVandret, 0) + 2, raekker = std::max(antalLodret, 0) + 2;
  FLevende = 0;
  FKolonneAntal.assign(std::size_t(kolonner), 0);
  FRaekkeAntal.assign(std::size_t(raekker), 0);
  FKolonneSum.assign(std::size_t(kolonner), 0);
  // The powers depend only on the length, so a reset at the same size reuses them; the inverses
  // are built along with them. By Fermat's little theorem, a^(Modulus - 2) is the inverse of a.
  if (FPotA.size() != std::size_t(kolonner)) {
    FPotA = Potenser(GrundA, kolonner);
    FInvA = Potenser(Potens(GrundA, Modulus - 2), kolonner);
  }
  if (FPotB.size() != std::size_t(raekker)) {
    FPotB = Potenser(GrundB, raekker);
    FInvB = Potenser(Potens(GrundB, Modulus - 2), raekker);
  }
}

TAftrykVaerdi TAftryk::Vaerdi() const {
  TAftrykVaerdi v;
  v.levende = FLevende;
  // An empty pattern keeps the default inside-out box; the searches below need a nonzero count to
  // find.
  if (FLevende <= 0) return v;
  const auto foerste = [](const std::vector<int>& antal) {
    return int(std::find_if(antal.begin(), antal.end(), [](int n) { return n != 0; }) - antal.begin());
  };
  const auto sidste = [](const std::vector<int>& antal) {
    // For counts 0, 2, 0, 1, 0 the reverse search stops 4 from rend, giving index 3.
    return int(antal.rend() - std::find_if(antal.rbegin(), antal.rend(), [](int n) { return n != 0; })) - 1;
  };
  v.venstre = foerste(FKolonneAntal);
  v.hojre = sidste(FKolonneAntal);
  v.oppe = foerste(FRaekkeAntal);
  v.nede = sidste(FRaekkeAntal);
  std::uint64_t sum = 0;
  for (int i = v.venstre; i <= v.hojre; ++i)
    sum = Plus(sum, Gange(FKolonneSum[std::size_t(i)], FPotA[std::size_t(i)]));
  // Dividing by a^venstre and b^oppe moves the box to the origin: a lone cell hashes to 1 wherever
  // it stands.
  v.form = Gange(Gange(sum, FInvA[std::size_t(v.venstre)]), FInvB[std::size_t(v.oppe)]);
  return v;
}
