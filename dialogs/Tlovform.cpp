#include "Tlovform.h"

Tlovform::Tlovform(QWidget* parent) : TForm(parent) {
  setWindowTitle(QStringLiteral("Naturlovene"));
  SetFastDialog(374, 289);

}
