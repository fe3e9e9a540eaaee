#pragma once
// The main-window module: start-up and the main window.

#include "TProgram.h"
#include "Tmainform.h"
