#pragma once
// The kit's painting primitives: the frame painter with its three kinds of
// frame, the text painter, the scroll bar, and the field bitmaps with their
// strip files.

#include "kit/KitTyper.h"
#include "kit/TCompoTekst.h"
#include "kit/TFeltBit.h"
#include "kit/TRulBar.h"
#include "kit/TXRamme.h"
