#include "kit/TXRamme.h"

#include "kit/Heltal.h"

#include <algorithm>
#include <utility>
#include <vector>

using Heltal::Klem;

namespace {

TRect Formindsket(const TRect& r, long long n) {
  return TRect{Klem(r.Left + n), Klem(r.Top + n), Klem(r.Right - n), Klem(r.Bottom - n)};
}

// The rings 0 … N-1 (counted from the outside) that can touch the canvas, as
// sorted, disjoint ranges [fra, til): a ring shows only where one of its two
// rows or two columns lies on the canvas. Rings that cross each other grow
// outward again, so a frame wider than its rectangle may show rings far down
// its count; the others are skipped, however many there are.
std::vector<std::pair<long long, long long>> SynligeRinge(const TCanvas& Can, const TRect& r, long long N) {
  std::vector<std::pair<long long, long long>> omraader;
  if (!Can.Billede() || N <= 0) return omraader;
  const long long w = Can.Flade().width(), h = Can.Flade().height();
  const auto tilfoej = [&](long long fra, long long til) {
    fra = std::max(fra, 0LL);
    til = std::min(til, N);
    if (fra < til) omraader.emplace_back(fra, til);
  };
  tilfoej(-static_cast<long long>(r.Top), h - r.Top);
  tilfoej(r.Bottom - h + 1, r.Bottom + 1LL);
  tilfoej(-static_cast<long long>(r.Left), w - r.Left);
  tilfoej(r.Right - w + 1, r.Right + 1LL);
  std::sort(omraader.begin(), omraader.end());
  std::vector<std::pair<long long, long long>> samlet;
  for (const auto& o : omraader) {
    if (!samlet.empty() && o.first <= samlet.back().second) samlet.back().second = std::max(samlet.back().second, o.second);
    else samlet.push_back(o);
  }
  return samlet;
}

}  // namespace

TRammeRetning TXRamme::RingArt(TRammeType K, long long N, long long D, long long W, long long i) {
  const TRammeRetning hoved = K == rtInd ? rrInd : rrUd;
  if (D == 0 && K != rtIngen) return hoved;
  if (K == rtIngen) return rrIngen;
  if (K == rtUd || K == rtInd) {
    if (i <= D) return hoved;
    if (i > N - D) return K == rtInd ? rrUd : rrInd;
    return rrIngen;
  }
  // Ridged: from ring 1 the pattern repeats D raised rings, then W flat ones
  // (a raised phase of D + W rings in all), then D sunk ones. A negative W
  // shortens the raised phase; when it has no rings the pattern never turns
  // and only the first D rings are raised. A negative D draws only flat rings.
  if (D < 0) return rrIngen;
  const long long haevet = D + W;
  if (haevet < 1) return i <= D ? rrUd : rrIngen;
  const long long j = (i - 1) % (haevet + D);
  if (j < haevet) return j < D ? rrUd : rrIngen;
  return rrInd;
}

TXRamme::TXRamme(QObject* parent) : TKitIndstilling(parent) {}

bool TXRamme::KopierIndstillinger(const TXRamme& k) {
  Kopiering kopier;
  kopier(FBredde, k.FBredde);
  kopier(FAfstandVandret, k.FAfstandVandret);
  kopier(FRifleBredde, k.FRifleBredde);
  kopier(FDybde, k.FDybde);
  kopier(FFarve, k.FFarve);
  kopier(FArt, k.FArt);
  kopier(FAfstandLodret, k.FAfstandLodret);
  kopier(FFarveFelt, k.FFarveFelt);
  kopier(FFeltFarve, k.FFeltFarve);
  kopier(FRetning, k.FRetning);
  kopier(FKlikType, k.FKlikType);
  kopier(FIndreFelt, k.FIndreFelt);
  kopier(FEkstraNede, k.FEkstraNede);
  kopier(FEkstraHojre, k.FEkstraHojre);
  kopier(FFarveAktiv, k.FFarveAktiv);
  kopier(FAktivFarve, k.FAktivFarve);
  kopier(FEkstraVenstre, k.FEkstraVenstre);
  kopier(FEkstraOppe, k.FEkstraOppe);
  kopier(FFarveSkygge, k.FFarveSkygge);
  kopier(FFarveLys, k.FFarveLys);
  kopier(FOmrids, k.FOmrids);
  kopier(FTilpasAlign, k.FTilpasAlign);
  kopier(FFarveOver, k.FFarveOver);
  kopier(FOverFarve, k.FOverFarve);
  kopier(FAnvendOmrids, k.FAnvendOmrids);
  return kopier.aendret;
}

void TXRamme::Assign(const TXRamme& kilde) {
  if (&kilde != this && KopierIndstillinger(kilde)) Aendret();
}

void TXCompoRamme::Assign(const TXRamme& kilde) {
  if (&kilde == this) return;
  Kopiering kopier{KopierIndstillinger(kilde)};
  if (const auto* compo = qobject_cast<const TXCompoRamme*>(&kilde)) kopier(FNytClientRekt, compo->FNytClientRekt);
  if (kopier.aendret) Aendret();
}

TColor TXRamme::RingFarve(TRammeRetning ring, bool foerste) const {
  if (ring == rrUd) return foerste ? FFarveLys : FFarveSkygge;
  if (ring == rrInd) return foerste ? FFarveSkygge : FFarveLys;
  return FFarveAktiv ? FAktivFarve : FFarveOver ? FOverFarve : FFarve;
}

void TXRamme::MakeRing(TCanvas& Can, const TRect& Rekt, TRammeRetning ring) {
  Can.Pen().Color = RingFarve(ring, true);
  Can.MoveTo(Rekt.Left, Rekt.Bottom);
  Can.LineTo(Rekt.Left, Rekt.Top);
  Can.LineTo(Rekt.Right, Rekt.Top);
  Can.Pen().Color = RingFarve(ring, false);
  Can.LineTo(Rekt.Right, Rekt.Bottom);
  Can.LineTo(Rekt.Left, Rekt.Bottom);
}

void TXRamme::Tegn(TCanvas& Can, TRect Rekt, TRammeType K, long long N) {
  if (N == 0) {
    if (FFarveFelt) {
      Can.Brush().Color = FFeltFarve;
      Can.FillRect(Rekt);
    }
    return;
  }
  const TRect R0 = Rekt;
  Can.Pen().Width = 1;
  for (const auto& [fra, til] : SynligeRinge(Can, Rekt, N))
    for (long long i = fra; i < til; ++i) MakeRing(Can, Formindsket(Rekt, i), RingArt(K, N, FDybde, FRifleBredde, i + 1));
  // As if every ring had been drawn: the pen keeps the last ring's colour.
  if (N > 0) Can.Pen().Color = RingFarve(RingArt(K, N, FDybde, FRifleBredde, N), false);
  Rekt = Formindsket(Rekt, std::max(N, 0LL));
  if (FFarveFelt) {
    Rekt.Right = Klem(Rekt.Right + 1LL);
    Rekt.Bottom = Klem(Rekt.Bottom + 1LL);
    Can.Brush().Color = FFeltFarve;
    Can.FillRect(Rekt);
  }
  if (FOmrids || FAnvendOmrids) {
    Can.Pen().Color = FFarve;
    Can.Brush().Style = bsClear;
    Can.Rectangle(R0.Left, R0.Top, R0.Right, R0.Bottom);
    Can.Brush().Style = bsSolid;
  }
}

void TXRamme::MakeRamme(TCanvas& Can, TRect Rekt) { Tegn(Can, Rekt, FArt, FBredde); }

void TXRamme::MakeRammeArt(TCanvas& Can, TRect Rekt, TRammeType RammeArt) {
  Tegn(Can, Rekt, RammeArt, FAnvendOmrids ? FBredde + 1LL : FBredde);
}

void TXRamme::MakeStandard(TCanvas& Can, TRect Rekt, TRammeRetning Ret) {
  const TRect R0 = Rekt;
  Can.Pen().Width = 1;
  Rekt = Formindsket(Rekt, 1);
  for (int i = 0; i < 2; ++i) {
    MakeRing(Can, Rekt, Ret);
    Rekt = Formindsket(Rekt, 1);
  }
  Rekt.Right = Klem(Rekt.Right + 1LL);
  Rekt.Bottom = Klem(Rekt.Bottom + 1LL);
  Can.Brush().Color = clBtnFace;
  Can.FillRect(Rekt);
  Can.Pen().Color = clBlack;
  Can.Brush().Style = bsClear;
  Can.Rectangle(R0.Left, R0.Top, R0.Right, R0.Bottom);
  Can.Brush().Style = bsSolid;
}

void TXRamme::TempRamme(TCanvas& Can, TRect Rekt, TRammeType RamType) { Tegn(Can, Rekt, RamType, FBredde); }

void TXRamme::TempRammeCol(TCanvas& Can, TRect Rekt, TRammeType RamType, TColor Col) {
  const TColor gemt = FFarve;
  FFarve = Col;
  TempRamme(Can, Rekt, RamType);
  FFarve = gemt;
}
