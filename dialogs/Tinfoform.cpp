#include "Tinfoform.h"

Tinfoform::Tinfoform(QWidget* parent) : TInfoVindue(337, clBlack, parent) {
  LaesPaneler(QStringLiteral(":/formularer/infoform.form"));
}
