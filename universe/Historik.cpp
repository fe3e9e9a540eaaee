/*
 * Packs each change into a compact set of cell numbers and moves changes between the undo and redo
 * sides. A new change clears the redo side, while undo and redo pass the same entry back and
 * forth.
 */
#include "universe/Historik.h"

#include <algorithm>
#include <cassert>

TIndgang::TIndgang(std::span<const std::uint64_t> vendte, int foer, int efter, bool skridt)
    : FFoer(foer), FEfter(efter), FSkridt(skridt) {
  if (vendte.empty()) return;
  int hoejde = 1;
  // Keys are sorted by column first, so the largest row can be anywhere and takes a full pass.
  for (const std::uint64_t k : vendte) hoejde = std::max(hoejde, NoegleRaekke(k));
  FHoejde = std::uint32_t(hoejde);
  const auto nummer = [this](std::uint64_t k) {
    return std::uint32_t(NoegleKolonne(k) - 1) * FHoejde + std::uint32_t(NoegleRaekke(k) - 1);
  };
  // Keys ascend by column, then row, and so do their numbers.
  const std::size_t ord = std::size_t(nummer(vendte.back())) / 32 + 1;
  // If the highest number is 100, the bits take 4 words: 3 flipped cells are stored as a list, 5
  // as bits.
  FBitkort = ord < vendte.size();
  if (FBitkort) {
    FData.assign(ord, 0);
    for (const std::uint64_t k : vendte) {
      const std::uint32_t n = nummer(k);
      FData[n / 32] |= std::uint32_t(1) << (n % 32);
    }
  } else {
    FData.reserve(vendte.size());
    for (const std::uint64_t k : vendte) FData.push_back(nummer(k));
  }
}

void THistorik::Tilfoej(TIndgang indgang) {
  FGentag.clear();
  FFortryd.push_back(std::move(indgang));
  if (FFortryd.size() > MaksAntal) FFortryd.pop_front();
}

const TIndgang& THistorik::Fortryd() {
  assert(KanFortryde());
  FGentag.push_back(std::move(FFortryd.back()));
  FFortryd.pop_back();
  // The reference points into the redo side and lasts only until that side changes.
  return FGentag.back();
}

const TIndgang& THistorik::Gentag() {
  assert(KanGentage());
  FFortryd.push_back(std::move(FGentag.back()));
  FGentag.pop_back();
  return FFortryd.back();
}

std::size_t THistorik::Bytes() const {
  std::size_t bytes = sizeof(THistorik);
  for (const TIndgang& i : FFortryd) bytes += i.Bytes();
  // The capacity counted below already includes the entries themselves, so only their data is
  // added here.
  for (const TIndgang& i : FGentag) bytes += i.Bytes() - sizeof(TIndgang);
  return bytes + FGentag.capacity() * sizeof(TIndgang);
}
