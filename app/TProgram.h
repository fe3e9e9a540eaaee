#pragma once
// The program's five windows, created in their fixed order (the main window
// first, so that closing it ends the program) and wired together: the
// dialogs' requests go to the main window's public operations.

#include "Tinfoform.h"
#include "TinfoLittform.h"
#include "Tlovform.h"
#include "Tmainform.h"
#include "Tstrukturform.h"

class TProgram {
 public:
  explicit TProgram(TMiljoe miljoe = {});

  Tmainform mainform;
  Tinfoform infoform;
  Tstrukturform strukturform;
  Tlovform lovform;
  TinfoLittform infoLittform;
};
