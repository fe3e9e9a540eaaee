/*
 * The shared information window at height 337, with black text.
 */
#include "dialogs/Tinfoform.h"

Tinfoform::Tinfoform(QWidget* parent)
    : TInfoVindue(337, clBlack, QStringLiteral(":/formularer/infoform.form"), parent) {
  setObjectName(QStringLiteral("infoform"));
}
