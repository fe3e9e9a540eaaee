#include "Tinfoform.h"

Tinfoform::Tinfoform(QWidget* parent) : TForm(parent) {
  setWindowTitle(QStringLiteral("Information"));
  SetFastDialog(376, 337);

}
