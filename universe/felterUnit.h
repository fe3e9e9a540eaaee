#pragma once
// The universe module: the control, the grid it shows, the structure
// catalogue, setup files and RLE patterns.

#include "Felter.h"
#include "Katalog.h"
#include "Opstilling.h"
#include "Rle.h"
#include "TGitter.h"
#include "TGrundElement.h"
