#pragma once
// The universe module: the control and the grid it shows.

#include "Felter.h"
#include "TGitter.h"
#include "TGrundElement.h"
