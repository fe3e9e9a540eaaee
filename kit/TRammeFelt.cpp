/*
 * Draws a frame and a stretched picture and tells aligned children which area is left. Paint fills
 * the cached rectangles through BeregnRekt when they are stale, and AdjustClientRect reads that
 * cache or works the area out itself. A change in the frame marks the cache stale before
 * realigning.
 */
#include "kit/TRammeFelt.h"

#include "kit/Heltal.h"

using Heltal::Klem;

TRammeFelt::TRammeFelt(QWidget* AOwner)
    : TGrundFelt(AOwner), FGrundRamme(new TXCompoRamme(this)), FGrundBitmap(new TBitmap(this)) {
  // Both slots are filled before the first settings, so a notification from SetBredde or SetArt
  // already arrives.
  FGrundRamme->OnChange = [this](TObject*) { GrundRammeAendret(); };
  FGrundBitmap->OnChange = [this](TObject*) { Invalidate(); };
  FGrundRamme->SetBredde(1);
  FGrundRamme->SetArt(rtUd);
}

void TRammeFelt::SetGrundRamme(TXCompoRamme* v) {
  if (v) FGrundRamme->Assign(*v);
}

void TRammeFelt::SetGrundBitmap(TBitmap* v) {
  if (v) FGrundBitmap->Assign(*v);
}

void TRammeFelt::GrundRammeAendret() {
  // Cleared first, so that the children move into the new area now rather
  // than at the next resize.
  FCompoBeregnet = false;
  Realign();
  Invalidate();
}

TRect TRammeFelt::BeregnCompoRekt() const {
  const TXCompoRamme& r = *FGrundRamme;
  const long long b = r.Bredde(), aL = r.AfstandLodret(), aV = r.AfstandVandret();
  // With Width 100, Bredde 1, AfstandLodret 2 and no Ekstra margins, Left is 3 and Right 96, which
  // leaves three pixels free on either side.
  return TRect{Klem(b + aL + r.EkstraVenstre()), Klem(b + aV + r.EkstraOppe()),
               Klem(Width() - (b + aL + r.EkstraHojre()) - 1LL), Klem(Height() - (b + aV + r.EkstraNede()) - 1LL)};
}

void TRammeFelt::BeregnRekt() {
  const long long b = FGrundRamme->Bredde();
  FCompoRekt = BeregnCompoRekt();
  FIndreRekt = TRect{Klem(b), Klem(b), Klem(Width() - b), Klem(Height() - b)};
  FGrundRekt = TRect{0, 0, Width() - 1, Height() - 1};
  FRektKendt = true;
  // There is no form designer here, so only TilpasAlign keeps them fresh.
  FCompoBeregnet = !FGrundRamme->TilpasAlign();
}

void TRammeFelt::AdjustClientRect(TRect& Rect) {
  if (FCompoBeregnet) {
    Rect = FCompoRekt;
  } else if (FGrundRamme->NytClientRekt() || FRektKendt) {
    Rect = BeregnCompoRekt();
  } else {
    const long long b = FGrundRamme->Bredde();
    Rect = TRect{Klem(Rect.Left + b), Klem(Rect.Top + b), Klem(Rect.Right - b), Klem(Rect.Bottom - b)};
  }
}

void TRammeFelt::Paint() {
  if (!FCompoBeregnet) BeregnRekt();
  FGrundRamme->MakeRamme(Canvas(), FGrundRekt);
  if (!FGrundBitmap->Empty()) Canvas().StretchDraw(FIndreRekt, FGrundBitmap->Billede());
}
