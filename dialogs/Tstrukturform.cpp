#include "Tstrukturform.h"

Tstrukturform::Tstrukturform(QWidget* parent) : TForm(parent) {
  setWindowTitle(QStringLiteral("Indsæt struktur"));
  SetFastDialog(374, 582);
  SetTopmost(true);
}
