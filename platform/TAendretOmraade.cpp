/*
 * Collects drawn areas as marked tiles and turns them into a short list of rectangles. Marker sets
 * tile bytes, records each tile row's marked pixel rows and widens the row range FFra to FTil. Tag
 * works only inside that range: Rektangler builds the bands from the runs Loeb finds, and then the
 * range is cleared.
 */
#include "platform/TAendretOmraade.h"

#include <algorithm>
#include <climits>
#include <cstring>

void TAendretOmraade::SetStoerrelse(QSize stoerrelse) {
  FStoerrelse = stoerrelse;
  Nulstil();
}

void TAendretOmraade::SetFlise(int side) {
  side = std::max(side, 1);
  if (side == FFlise) return;
  // Read before Nulstil, which empties the row range and so makes Tom true.
  const bool afventer = !Tom();
  FFlise = side;
  Nulstil();
  // What was marked in the old tiles is not lost: all of it counts as marked.
  if (afventer) Marker(QRect(QPoint(0, 0), FStoerrelse));
}

void TAendretOmraade::Nulstil() {
  // Rounded up so that a partial tile at the edge counts: width 100 with side 16 gives 115 / 16 =
  // 7 columns.
  FKolonner = (std::max(FStoerrelse.width(), 0) + FFlise - 1) / FFlise;
  FRaekker = (std::max(FStoerrelse.height(), 0) + FFlise - 1) / FFlise;
  FMaerket.assign(std::size_t(FKolonner) * std::size_t(FRaekker), 0);
  FOeverst.assign(std::size_t(FRaekker), INT_MAX);
  FNederst.assign(std::size_t(FRaekker), INT_MIN);
  FFra = 1;
  FTil = 0;
}

void TAendretOmraade::Marker(const QRect& r) {
  const QRect klippet = r & QRect(QPoint(0, 0), FStoerrelse);
  if (klippet.isEmpty()) return;
  const int k0 = klippet.left() / FFlise, k1 = klippet.right() / FFlise;
  const int r0 = klippet.top() / FFlise, r1 = klippet.bottom() / FFlise;
  for (int raekke = r0; raekke <= r1; ++raekke) {
    std::memset(&FMaerket[std::size_t(raekke) * std::size_t(FKolonner) + std::size_t(k0)], 1, std::size_t(k1 - k0 + 1));
    int& oeverst = FOeverst[std::size_t(raekke)];
    int& nederst = FNederst[std::size_t(raekke)];
    // With side 16, pixel rows 20 to 40 give tile row 1 the range 20 to 32 and tile row 2 the
    // range 32 to 41, ends excluded.
    oeverst = std::min(oeverst, std::max(klippet.top(), raekke * FFlise));
    nederst = std::max(nederst, std::min(klippet.bottom() + 1, (raekke + 1) * FFlise));
  }
  // The empty range 1 to 0 must be replaced, not merged, or a first mark in row 5 would make the
  // range start at 1.
  if (Tom()) {
    FFra = r0;
    FTil = r1;
  } else {
    FFra = std::min(FFra, r0);
    FTil = std::max(FTil, r1);
  }
}

const std::vector<QRect>& TAendretOmraade::Tag(int gabAreal, int maksRektangler) {
  FUd.clear();
  if (Tom()) return FUd;
  int gab = gabAreal / (FFlise * FFlise);
  int hojde = 1;
  Rektangler(gab, hojde);
  // With side 16 and area 1024, gab goes 4, 9, 19 until it reaches the column count and a band is
  // one run; only then do bands grow. Marks give at least one rectangle, so maksRektangler must be
  // 1 or more.
  while (int(FUd.size()) > maksRektangler) {
    if (gab < FKolonner) gab = gab * 2 + 1;
    else hojde *= 2;
    Rektangler(gab, hojde);
  }
  std::fill(FMaerket.begin() + std::ptrdiff_t(FFra) * FKolonner, FMaerket.begin() + std::ptrdiff_t(FTil + 1) * FKolonner, 0);
  std::fill(FOeverst.begin() + FFra, FOeverst.begin() + FTil + 1, INT_MAX);
  std::fill(FNederst.begin() + FFra, FNederst.begin() + FTil + 1, INT_MIN);
  FFra = 1;
  FTil = 0;
  return FUd;
}

void TAendretOmraade::Loeb(int raekke, int hojde, int gab, std::vector<std::pair<int, int>>& loeb) const {
  loeb.clear();
  const std::uint8_t* foerste = &FMaerket[std::size_t(raekke) * std::size_t(FKolonner)];
  const auto maerket = [&](int k) {
    for (int n = 0; n < hojde; ++n)
      if (foerste[std::size_t(n) * std::size_t(FKolonner) + std::size_t(k)]) return true;
    return false;
  };
  for (int k = 0; k < FKolonner;) {
    if (hojde == 1) {
      // One row: the next mark is a byte search away.
      const void* naeste = std::memchr(foerste + k, 1, std::size_t(FKolonner - k));
      if (!naeste) break;
      k = int(static_cast<const std::uint8_t*>(naeste) - foerste);
    } else if (!maerket(k)) {
      ++k;
      continue;
    }
    const int start = k;
    while (k < FKolonner && maerket(k)) ++k;
    // Runs exclude their end: [2, 5) and [7, 9) have a gap of 2 and become [2, 9) when gab is 2 or
    // more.
    if (!loeb.empty() && start - loeb.back().second <= gab) loeb.back().second = k;
    else loeb.emplace_back(start, k);
  }
}

void TAendretOmraade::Rektangler(int gab, int hojde) {
  FUd.clear();
  FForrige.clear();
  for (int raekke = FFra; raekke <= FTil; raekke += hojde) {
    const int h = std::min(hojde, FTil + 1 - raekke);
    Loeb(raekke, h, gab, FLoeb);
    if (FLoeb.empty()) {
      FForrige.clear();
      continue;
    }
    const int top = *std::min_element(FOeverst.begin() + raekke, FOeverst.begin() + raekke + h);
    const int bund = *std::max_element(FNederst.begin() + raekke, FNederst.begin() + raekke + h);
    // Equal runs mean FForrige is not empty, so FUd has a last rectangle; the pixel rows must also
    // meet, or undrawn rows between them would be covered.
    if (FLoeb == FForrige && FUd.back().bottom() + 1 == top) {
      // The band just above has the same runs: its rectangles grow down.
      for (std::size_t n = FUd.size() - FLoeb.size(); n < FUd.size(); ++n) FUd[n].setBottom(bund - 1);
      continue;
    }
    for (const auto& [fra, til] : FLoeb)
      FUd.emplace_back(QPoint(fra * FFlise, top), QPoint(std::min(til * FFlise, FStoerrelse.width()) - 1, bund - 1));
    std::swap(FLoeb, FForrige);
  }
}
