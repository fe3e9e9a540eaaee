/*
 * Resizes the grid by copying the shared top of each shared column into a new array, because
 * another row count shifts where the later columns start.
 */
#include "universe/FeltTabel.h"

#include <algorithm>

void TFelter::SetLength(int kolonner, int raekker) {
  kolonner = std::max(kolonner, 0);
  raekker = std::max(raekker, 0);
  if (kolonner == FKolonner && raekker == FRaekker) return;
  std::vector<Felter> nye(std::size_t(kolonner) * std::size_t(raekker));
  const int faelles = std::min(raekker, FRaekker);
  // Without shared rows Kolonne must not be called, as its cell (i, 0) may not exist.
  for (int i = 0; faelles > 0 && i < std::min(kolonner, FKolonner); ++i) {
    const Felter* fra = Kolonne(i);
    std::copy(fra, fra + faelles, nye.begin() + std::ptrdiff_t(i) * raekker);
  }
  FFelter = std::move(nye);
  FKolonner = kolonner;
  FRaekker = raekker;
}
