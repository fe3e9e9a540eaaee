/*
 * Lays a picture over each field the base grid draws, and redraws only pictures when the animation
 * advances. Paint and AniStep both draw through TegnBitmap. The frame number is kept in
 * FFeltBitmap, where AniStep moves it on and SlutTimer sets it back to 0. StartTimer and SlutTimer
 * do nothing until SetTimer has supplied a timer.
 */
#include "kit/TBitmapFelter.h"

#include "kit/Heltal.h"

using Heltal::Klem;

TBitmapFelter::TBitmapFelter(QWidget* AOwner) : Kit::TFelter(AOwner), FFeltBitmap(new TFeltBit(this)) {
  FFeltBitmap->OnChange = [this](TObject*) { Invalidate(); };
}

void TBitmapFelter::SetFeltBitmap(TFeltBit* v) {
  if (v) FFeltBitmap->Assign(*v);
}

void TBitmapFelter::SetTimer(TTimer* v) {
  // Assigning the same timer again must not reach the code below, which would stop a running
  // animation.
  if (v == FTimer) return;
  // The old timer stays a child of the grid, freed with it, but silent.
  if (FTimer) FTimer->OnTimer = nullptr;
  FTimer = v;
  if (!v) return;
  v->setParent(this);
  v->SetEnabled(false);
  v->OnTimer = [this](TObject*) { AniStep(); };
}

void TBitmapFelter::SetTimerType(TTimerTYpe v) {
  FTimerType = v;
  FFeltBitmap->SetCompoColor(FeltRamme()->FeltFarve());
  FFeltBitmap->SetAnimation(v != ttIngen);
}

void TBitmapFelter::StartTimer() {
  if (!FTimer || FTimer->Enabled()) return;
  FTimer->SetEnabled(true);
  FFeltBitmap->SetAnimation(true);
}

void TBitmapFelter::SlutTimer() {
  if (!FTimer || !FTimer->Enabled()) return;
  FTimer->SetEnabled(false);
  FFeltBitmap->SetTimerNr(0);
  FFeltBitmap->SetAnimation(false);
}

void TBitmapFelter::TegnBitmap(int i) {
  const Kit::TFelt& f = Felt()[std::size_t(i)];
  FFeltBitmap->PutBitmapListe(i + StartNr(), Canvas(), f.IR, f.FSit);
}

void TBitmapFelter::AniStep() {
  if (FTimerType == ttIngen) return;
  int n;
  if (FTimerType == ttOver) {
    // The mouse may be over no field. Then nothing is drawn, but OnAni is still raised and the
    // frame still advances.
    if (ErFelt(OverNr)) TegnBitmap(OverNr);
    n = OverNr;
  } else {
    for (int i = 0; i < AntalTegnes(); ++i) TegnBitmap(i);
    n = Klem(AntalFelter() - 1LL);
  }
  const long long naeste = FFeltBitmap->TimerNr() + 1LL;
  if (OnAni) OnAni(n, Klem(naeste));
  // With FTimerSekvenser = 3 the number runs 0, 1, 2, 0 while OnAni receives 1, 2, 3. With 0 or 1
  // it stays at 0.
  FFeltBitmap->SetTimerNr(naeste >= FTimerSekvenser ? 0 : Klem(naeste));
}

void TBitmapFelter::Paint() {
  Kit::TFelter::Paint();
  if (AntalFelter() == 0) return;
  FFeltBitmap->SetAntal(AntalFelter());
  for (int i = 0; i < AntalTegnes(); ++i) TegnBitmap(i);
}
