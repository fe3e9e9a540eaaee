/*
 * Chooses the picture for a field and draws it. In PutBitmapListe, Indeks turns item number, kind
 * and state into a list index, the size settings give the target rectangle, and the fetched
 * picture is keyed for transparency and then drawn or stretched. The settings are read afresh at
 * each paint, so Antal, TimerNr and Animation must be right before the call. RealDim and FeltDim
 * switch each other off in their setters, though both may be off.
 */
#include "kit/TFeltBit.h"

#include "kit/Heltal.h"

#include <algorithm>
#include <cmath>

using Heltal::Klem;

// Writes the fields past their setters, so the side effects of RealDim and FeltDim do not run, and
// Bredde and Hojde arrive as the other object holds them.
void TFeltBit::Assign(const TFeltBit& k) {
  if (&k == this) return;
  Kopiering kopier;
  kopier(FBitmapListe, k.FBitmapListe);
  kopier(FGennemsigtig, k.FGennemsigtig);
  kopier(FTransFarve, k.FTransFarve);
  kopier(FBitType, k.FBitType);
  kopier(FAktivLodret, k.FAktivLodret);
  kopier(FAktivVandret, k.FAktivVandret);
  kopier(FX1, k.FX1);
  kopier(FY1, k.FY1);
  kopier(FBredde, k.FBredde);
  kopier(FHojde, k.FHojde);
  kopier(FRealDim, k.FRealDim);
  kopier(FFeltDim, k.FFeltDim);
  kopier(FScale, k.FScale);
  kopier(FCentrer, k.FCentrer);
  kopier(FStartIndex, k.FStartIndex);
  kopier(FAntal, k.FAntal);
  kopier(FTimerNr, k.FTimerNr);
  kopier(FAnimation, k.FAnimation);
  kopier(FCompoColor, k.FCompoColor);
  kopier(FJpgKvalitet, k.FJpgKvalitet);
  if (kopier.aendret) Aendret();
}

void TFeltBit::TagListensStoerrelse() {
  if (!FBitmapListe) return;
  FBredde = FBitmapListe->Width();
  FHojde = FBitmapListe->Height();
}

void TFeltBit::SetBitmapListe(TImageList* v) {
  // With RealDim on, the new size is in place before the notification goes out. Without a list,
  // Bredde and Hojde keep their last values.
  FBitmapListe = v;
  if (FRealDim) TagListensStoerrelse();
  Aendret();
}

void TFeltBit::SetRealDim(bool v) {
  if (v == FRealDim) return;
  FRealDim = v;
  if (v) {
    // Cleared directly, not through SetFeltDim, so that one switch gives one notification.
    FFeltDim = false;
    TagListensStoerrelse();
  }
  Aendret();
}

void TFeltBit::SetFeltDim(bool v) {
  if (v == FFeltDim) return;
  FFeltDim = v;
  if (v) FRealDim = false;
  Aendret();
}

// The Unik kinds step through the list in blocks of A pictures. With N = 2, A = 10 and S = 1,
// btUnikTrio gives 2 for Normal, 13 for Over and 23 for Aktiv; with M and T = 3, Over gives 2 + 30
// + 3 + 1 = 36.
long long TFeltBit::Indeks(TBitType type, long long N, long long A, long long S, long long T, bool M,
                           std::uint8_t FeltSit) {
  // States above Inaktiv choose as Inaktiv does.
  const std::uint8_t s = std::min<std::uint8_t>(FeltSit, FeltSit::Inaktiv);
  const bool aktiv = s == FeltSit::Aktiv || s == FeltSit::OverAktiv;
  switch (type) {
    case btIngen: return -1;
    case btSimpel: return S + T;
    case btDual: return s == FeltSit::Normal || s == FeltSit::Inaktiv ? S : S + 1;
    case btTrio:
      if (s == FeltSit::Normal) return S;
      if (s == FeltSit::Over) return S + 1;
      return aktiv ? S + 2 : N;
    case btUnikTrio:
      if (aktiv) return N + 2 * A + S;
      if (s == FeltSit::Over) return M ? N + 3 * A + T + S : N + A + S;
      return N;
    case btUnikSimpel: return N + T * A + S;
    case btUnikDual: return s == FeltSit::Normal || s == FeltSit::Inaktiv ? N : N + A + S;
    case btAniOver:
      if (aktiv) return N + A + S;
      if (s == FeltSit::Over) return N + 2 * A + T + S;
      return N;
  }
  return -1;
}

bool TFeltBit::PutBitmapListe(int Nr, TCanvas& Can, TRect FeltR, std::uint8_t FeltSit) {
  if (!FBitmapListe || FBitType == btIngen) return false;
  const long long indeks = Indeks(FBitType, Nr, FAntal, FStartIndex, FTimerNr, FAnimation, FeltSit);
  if (indeks < 0 || indeks >= FBitmapListe->Count()) return false;

  long long venstre = FeltR.Left, top = FeltR.Top, hojre = FeltR.Right, bund = FeltR.Bottom;
  if (!FFeltDim) {
    venstre += FX1;
    top += FY1;
    if (!FRealDim) {
      hojre = std::min(hojre, venstre + FBredde - 1);
      bund = std::min(bund, top + FHojde - 1);
    }
    if (FAnimation && FGennemsigtig) {
      // The previous frame must not show through the transparent pixels.
      hojre = venstre + FBitmapListe->Width();
      bund = top + FBitmapListe->Height();
      Can.Brush().Color = FCompoColor;
      Can.FillRect(TRect{Klem(venstre), Klem(top), Klem(hojre), Klem(bund)});
    }
  }
  // Opposite edges move together, so the picture shifts without changing size.
  if (FeltSit == FeltSit::Aktiv || FeltSit == FeltSit::OverAktiv) {
    venstre += FAktivVandret;
    hojre += FAktivVandret;
    top += FAktivLodret;
    bund += FAktivLodret;
  }

  // The style is set on the list itself, so it must be chosen before the picture is fetched and
  // again for each field.
  FBitmapListe->SetDrawingStyle(FeltSit == FeltSit::Inaktiv ? dsSelected : dsNormal);
  QImage billede = FBitmapListe->GetBitmap(int(indeks));
  if (FGennemsigtig) {
    billede = billede.convertToFormat(QImage::Format_ARGB32);
    // The mask leaves alpha out of the comparison; a matching pixel becomes fully transparent.
    const QRgb trans = ColorToRGB(FTransFarve) & 0xFFFFFFu;
    for (int y = 0; y < billede.height(); ++y) {
      auto* linje = reinterpret_cast<QRgb*>(billede.scanLine(y));
      for (int x = 0; x < billede.width(); ++x)
        if ((linje[x] & 0xFFFFFFu) == trans) linje[x] = 0;
    }
  }

  const long long W = hojre - venstre, H = bund - top;
  const long long w = billede.width(), h = billede.height();
  const auto strak = [&](long long l, long long t, long long r, long long b) {
    Can.StretchDraw(TRect{Klem(l), Klem(t), Klem(r), Klem(b)}, billede);
  };
  if (FScale) {
    // Shrinks but never enlarges, and the smaller factor keeps the proportions: 40 x 30 in 20 x 20
    // gives 0.5 and 0.67, so 20 x 15 is drawn, and Centrer moves it down by 5 / 2 = 2.
    const double fx = w > W ? double(W) / double(w) : 1.0;
    const double fy = h > H ? double(H) / double(h) : 1.0;
    const double f = std::min(fx, fy);
    // Halves go to the even neighbour.
    const auto w2 = static_cast<long long>(std::nearbyint(double(w) * f));
    const auto h2 = static_cast<long long>(std::nearbyint(double(h) * f));
    if (FCentrer) {
      if (w2 < W) venstre += (W - w2) / 2;
      if (h2 < H) top += (H - h2) / 2;
    }
    strak(venstre, top, venstre + w2, top + h2);
  } else if (FCentrer) {
    // A picture larger than the rectangle is not moved in that direction and keeps its full size.
    if (w < W) venstre += (W - w) / 2;
    if (h < H) top += (H - h) / 2;
    Can.Draw(Klem(venstre), Klem(top), billede);
  } else if (FRealDim && venstre + w <= hojre && top + h <= bund) {
    Can.Draw(Klem(venstre), Klem(top), billede);
  } else {
    // Without Scale and Centrer, a picture that RealDim does not let through at its own size is
    // stretched to the rectangle, whatever its proportions.
    strak(venstre, top, hojre, bund);
  }
  return true;
}

void TFeltBit::HentBitmap(int Index, QImage& Bitmap) const {
  if (FBitmapListe) Bitmap = FBitmapListe->GetBitmap(Index);
}
