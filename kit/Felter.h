#pragma once
// The kit's field grids: the framed control base, the field grid and its
// bitmap, text and information descendants. (The kit's TFelter; the
// universe has a grid of the same name, which it never meets.)

#include "TBitmapFelter.h"
#include "TFelter.h"
#include "TGrundFelt.h"
#include "TPropVar.h"
#include "TRammeFelt.h"
#include "TTekstFelter.h"
#include "TTekstInfo.h"
