#pragma once
// The kit's painting primitives: the frame painter with its three kinds of
// frame, the text painter and the scroll bar.

#include "KitTyper.h"
#include "TCompoTekst.h"
#include "TRulBar.h"
#include "TXRamme.h"
