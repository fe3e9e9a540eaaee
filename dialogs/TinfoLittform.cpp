#include "TinfoLittform.h"

TinfoLittform::TinfoLittform(QWidget* parent) : TForm(parent) {
  setWindowTitle(QStringLiteral("Information"));
  SetFastDialog(376, 322);
  SetTopmost(true);
}
