#pragma once
// The universe module: the control, the grid it shows, the structure
// catalogue and setup files.

#include "Felter.h"
#include "Katalog.h"
#include "Opstilling.h"
#include "TGitter.h"
#include "TGrundElement.h"
