/*
 * Gives the text grid its panel defaults and puts a redraw of the fields in OnStartNr, so code
 * that replaces that handler also takes over the redraw.
 */
#include "kit/TTekstInfo.h"

TTekstInfo::TTekstInfo(QWidget* AOwner) : TTekstFelter(AOwner) {
  SetBounds(Left(), Top(), 80, 80);
  FAntalVandret = 1;
  FAntalLodret = 4;
  FAntalFelter = 4;
  OnStartNr = [this] { Sideskift(); };
  GrundRamme()->SetAfstandLodret(4);
  GrundRamme()->SetArt(rtInd);
  FeltRamme()->SetFeltFarve(clInfoBk);
}

void TTekstInfo::Sideskift() {
  for (int i = 0; i < AntalTegnes(); ++i) {
    // Bottom layer first, so that the text ends up on top.
    TegnFelt(i);
    TegnBitmap(i);
    TegnTekst(i);
  }
}

TMetode TTekstInfo::OnMouseDownMetode() const { return Metoder::MetodeI(OnMouseDown); }

void TTekstInfo::SetOnMouseDownMetode(const TMetode& metode) {
  OnMouseDown = Metoder::Bind<TObject*, TMouseButton, TShiftState, int, int>(metode);
}
