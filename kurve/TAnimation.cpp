#include "kurve/TAnimation.h"

#include "platform/EFejl.h"

#include <QCoreApplication>
#include <algorithm>
#include <bit>
#include <utility>

namespace {

TAnimation::TValg Tjekket(const TBitGitter& celler, TAnimation::TValg valg) {
  const std::int64_t bredde = std::int64_t(celler.Bredde()) * valg.side;
  const std::int64_t hoejde = std::int64_t(celler.Hoejde()) * valg.side;
  if (valg.side < 1 || bredde < 1 || hoejde < 1 || bredde > 65535 || hoejde > 65535 ||
      bredde * hoejde > TAnimation::MaksPixels)
    throw EFejl(
        QCoreApplication::translate("TAnimation",
                                    "En animation af %1 × %2 felter på %3 pixels pr. felt bliver for stor; vælg færre "
                                    "pixels pr. felt.")
            .arg(celler.Bredde())
            .arg(celler.Hoejde())
            .arg(valg.side));
  valg.generationer = std::max(0, valg.generationer);
  return valg;
}

// Hundredths of a second, at least the 2 that viewers show as asked.
int Hundrededele(int ms) { return std::max(2, (ms + 5) / 10); }

}  // namespace

TAnimation::TAnimation(const TBitGitter& celler, TBitRegel regel, TKanter kanter, const TValg& valg)
    : FValg(Tjekket(celler, valg)),
      FRegel(regel),
      FKanter(kanter),
      FNu(celler),
      FSkriver(celler.Bredde() * FValg.side, celler.Hoejde() * FValg.side, valg.baggrund, valg.levende,
               Hundrededele(valg.periode)) {}

bool TAnimation::Naeste() {
  if (FSlut || FLavet >= Hoejst()) return false;
  if (FLavet == 0) {
    Pixels(0, 0, FNu.Bredde() - 1, FNu.Hoejde() - 1);
    FSkriver.Billede(QRect(0, 0, FNu.Bredde() * FValg.side, FNu.Hoejde() * FValg.side), FPixels);
    ++FLavet;
    return true;
  }
  NaesteGeneration(FNu, FNaeste, FRegel, FKanter);
  // Only the cells' rectangle that changed is drawn again.
  int c0 = FNu.Bredde(), c1 = -1, r0 = FNu.Hoejde(), r1 = -1;
  for (int r = 0; r < FNu.Hoejde(); ++r) {
    const std::uint64_t* a = FNu.Raekke(r);
    const std::uint64_t* b = FNaeste.Raekke(r);
    for (std::size_t w = 0; w < FNu.OrdPrRaekke(); ++w) {
      const std::uint64_t forskel = a[w] ^ b[w];
      if (!forskel) continue;
      r0 = std::min(r0, r);
      r1 = r;
      c0 = std::min(c0, int(w) * 64 + std::countr_zero(forskel));
      c1 = std::max(c1, int(w) * 64 + 63 - std::countl_zero(forskel));
    }
  }
  if (r1 < 0) {
    FSlut = true;
    return false;
  }
  std::swap(FNu, FNaeste);
  Pixels(c0, r0, c1, r1);
  const int side = FValg.side;
  FSkriver.Billede(QRect(c0 * side, r0 * side, (c1 - c0 + 1) * side, (r1 - r0 + 1) * side), FPixels);
  ++FLavet;
  return true;
}

void TAnimation::Pixels(int c0, int r0, int c1, int r1) {
  const int side = FValg.side;
  const std::size_t bredde = std::size_t(c1 - c0 + 1) * std::size_t(side);
  FPixels.resize(bredde * std::size_t(r1 - r0 + 1) * std::size_t(side));
  std::uint8_t* ud = FPixels.data();
  for (int r = r0; r <= r1; ++r) {
    std::uint8_t* linje = ud;
    for (int c = c0; c <= c1; ++c) ud = std::fill_n(ud, side, std::uint8_t(FNu.Lever(c, r)));
    for (int n = 1; n < side; ++n) ud = std::copy_n(linje, bredde, ud);
  }
}
