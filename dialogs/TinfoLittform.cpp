#include "TinfoLittform.h"

TinfoLittform::TinfoLittform(QWidget* parent) : TInfoVindue(322, clWindowText, parent) {
  SetTopmost(true);
  LaesPaneler(QStringLiteral(":/formularer/infoLittform.form"));
}
