#pragma once
// The kit's painting primitives: the frame painter with its three kinds of
// frame, the text painter, the scroll bar, and the field bitmaps with their
// strip files.

#include "KitTyper.h"
#include "TCompoTekst.h"
#include "TFeltBit.h"
#include "TRulBar.h"
#include "TXRamme.h"
