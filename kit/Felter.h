#pragma once
// The kit's field grids: the framed control base, the field grid and its
// bitmap, text and information descendants. (The kit's TFelter; the
// universe has a grid of the same name, which it never meets.)

#include "kit/TBitmapFelter.h"
#include "kit/TFelter.h"
#include "kit/TGrundFelt.h"
#include "kit/TPropVar.h"
#include "kit/TRammeFelt.h"
#include "kit/TTekstFelter.h"
#include "kit/TTekstInfo.h"
