/*
 * Keeps the inherited position and sets only colour and size.
 */
#include "kit/TGrundFelt.h"

TGrundFelt::TGrundFelt(QWidget* AOwner) : TCustomControl(AOwner) {
  SetColor(clWindow);
  SetBounds(Left(), Top(), 64, 64);
}
