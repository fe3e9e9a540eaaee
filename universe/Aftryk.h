#pragma once
// The population and a fingerprint of the living cells, kept up to date one
// cell at a time as cells are born and die, so that neither ever needs a
// look at the whole grid.
//
// The fingerprint is a polynomial hash, sum of a^i * b^j over the living
// cells (i, j) modulo the prime 2^61 - 1, kept per column. Taken relative to
// the pattern's bounding box it is the same for a pattern wherever it
// stands, so a pattern that has moved is recognised by the hash of its form.
// Taking it costs one pass over the columns and the rows, whatever the
// pattern holds. Equal fingerprints say only that two patterns may be
// equal; different ones that they differ.

#include <cstdint>
#include <vector>

// The fingerprint of one pattern.
struct TAftrykVaerdi {
  std::uint64_t form = 0;  // the hash relative to the bounding box
  int levende = 0;
  // The bounding box of the living cells, in cell coordinates; for an empty
  // pattern hojre < venstre and nede < oppe.
  int venstre = 0, oppe = 0, hojre = -1, nede = -1;

  int Bredde() const { return hojre - venstre + 1; }
  int Hoejde() const { return nede - oppe + 1; }
  // The same form, possibly in another place.
  bool SammeForm(const TAftrykVaerdi& a) const {
    return form == a.form && levende == a.levende && Bredde() == a.Bredde() && Hoejde() == a.Hoejde();
  }
};

class TAftryk {
 public:
  // Empties the counts for a grid of antalVandret x antalLodret interior cells.
  void Nulstil(int antalVandret, int antalLodret);

  // The interior cell (i, j) came alive or died.
  void Vend(int i, int j, bool levende) {
    const int tegn = levende ? 1 : -1;
    FLevende += tegn;
    FKolonneAntal[std::size_t(i)] += tegn;
    FRaekkeAntal[std::size_t(j)] += tegn;
    std::uint64_t& sum = FKolonneSum[std::size_t(i)];
    sum = levende ? Plus(sum, FPotB[std::size_t(j)]) : Plus(sum, Modulus - FPotB[std::size_t(j)]);
  }

  int Levende() const { return FLevende; }
  TAftrykVaerdi Vaerdi() const;

 private:
  static constexpr std::uint64_t Modulus = (std::uint64_t(1) << 61) - 1;
  static std::uint64_t Plus(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t s = a + b;
    return s >= Modulus ? s - Modulus : s;
  }

  int FLevende = 0;
  std::vector<int> FKolonneAntal;           // living cells per column, by column index
  std::vector<int> FRaekkeAntal;            // living cells per row, by row index
  std::vector<std::uint64_t> FKolonneSum;   // sum of b^j over each column's living cells
  std::vector<std::uint64_t> FPotA, FPotB;  // a^i, b^j
  std::vector<std::uint64_t> FInvA, FInvB;  // a^-i, b^-j
};
