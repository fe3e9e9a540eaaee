#include "motor/Genkender.h"

#include <algorithm>

const TGenkender::TPlads& TGenkender::Tilbage(int n) const {
  return FRing[std::size_t((FNyeste - n + AntalAftryk) % AntalAftryk)];
}

void TGenkender::Genstart(const TAftrykVaerdi& nu, bool sikker, int) {
  FNyeste = 0;
  FAntal = 1;
  FRing[0] = TPlads{nu, sikker};
  FTilstand = nu.levende == 0 ? TMoensterTilstand{maTomt} : TMoensterTilstand{};
}

void TGenkender::Stille(int generation) {
  if (FAntal == 0 || Tilbage(0).aftryk.levende == 0 || FTilstand.art == maUforanderlig) return;
  FTilstand = TMoensterTilstand{maUforanderlig, generation};
}

void TGenkender::Skridt(const TAftrykVaerdi& nu, bool sikker, int generation, const TBekraefter& bekraeft) {
  FNyeste = (FNyeste + 1) % AntalAftryk;
  FRing[std::size_t(FNyeste)] = TPlads{nu, sikker};
  FAntal = std::min(FAntal + 1, AntalAftryk);
  if (nu.levende == 0) {
    FTilstand = TMoensterTilstand{maForsvandt, generation};
    return;
  }
  if (FTilstand.art == maGentages) return;
  if (FTilstand.art == maVandrer) {
    // The claim goes on while neither this generation nor the one it
    // repeats comes near the edge.
    const int p = FTilstand.periode;
    const TPlads& foer = Tilbage(p);
    if (sikker && foer.sikker && Ligner(nu, foer.aftryk) && Dx(nu, foer.aftryk) == FTilstand.dx &&
        Dy(nu, foer.aftryk) == FTilstand.dy)
      return;
  }
  FTilstand = TMoensterTilstand{};
  Soeg(nu, sikker, generation, bekraeft);
}

void TGenkender::Soeg(const TAftrykVaerdi& nu, bool sikker, int generation, const TBekraefter& bekraeft) {
  int forsoeg = 0;
  // The nearest candidate first: the period claimed is the shortest.
  for (int p = 1; p < FAntal && forsoeg < MaksBekraeftelser; ++p) {
    const TPlads& foer = Tilbage(p);
    if (!Ligner(nu, foer.aftryk)) continue;
    const int dx = Dx(nu, foer.aftryk), dy = Dy(nu, foer.aftryk);
    if (dx == 0 && dy == 0) {
      // Every step changed something, so nothing repeats after one.
      if (p < 2) continue;
      ++forsoeg;
      if (bekraeft(0, p, 0, 0)) {
        GentagesFra(p, generation, bekraeft);
        return;
      }
    } else if (sikker && foer.sikker) {
      ++forsoeg;
      if (bekraeft(0, p, dx, dy)) {
        FTilstand = TMoensterTilstand{maVandrer, 0, p, dx, dy};
        return;
      }
    }
  }
}

void TGenkender::GentagesFra(int p, int generation, const TBekraefter& bekraeft) {
  // A repetition in place that holds once holds ever after, so it holds from
  // the newest generation back to some generation k steps back. Fingerprints
  // that differ prove where it does not hold; below that, confirmations
  // find k.
  const auto sammeSted = [](const TAftrykVaerdi& a, const TAftrykVaerdi& b) {
    return a.venstre == b.venstre && a.oppe == b.oppe;
  };
  const int aeldste = FAntal - 1 - p;
  int k = 0;
  while (k < aeldste && Ligner(Tilbage(k + 1).aftryk, Tilbage(k + 1 + p).aftryk) &&
         sammeSted(Tilbage(k + 1).aftryk, Tilbage(k + 1 + p).aftryk))
    ++k;
  if (k > 0 && !bekraeft(k, p, 0, 0)) {
    int holder = 0, holderIkke = k;
    while (holderIkke - holder > 1) {
      const int midt = (holder + holderIkke) / 2;
      (bekraeft(midt, p, 0, 0) ? holder : holderIkke) = midt;
    }
    k = holder;
  }
  FTilstand = TMoensterTilstand{maGentages, generation - k - p, p};
}
