#pragma once
// The main window's nine 16 x 16 pictures, drawn by the program itself, in
// the order of TBilledNr.

#include "dialogs/Billednumre.h"
#include "platform/TImageList.h"

TImageList LavImageList1();
