/*
 * The shared information window at height 322, made topmost by its constructor.
 */
#include "dialogs/TinfoLittform.h"

TinfoLittform::TinfoLittform(QWidget* parent)
    : TInfoVindue(322, clWindowText, QStringLiteral(":/formularer/infoLittform.form"), parent) {
  setObjectName(QStringLiteral("infoLittform"));
  SetTopmost(true);
}
