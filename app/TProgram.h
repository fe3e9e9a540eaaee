#pragma once
// The program's five windows, created in their fixed order (the main window
// first, so that closing it ends the program) and wired together: the
// dialogs' requests go to the main window's public operations.

#include "dialogs/Tinfoform.h"
#include "dialogs/TinfoLittform.h"
#include "dialogs/Tlovform.h"
#include "app/Tmainform.h"
#include "dialogs/Tstrukturform.h"

class TProgram {
 public:
  explicit TProgram(TMiljoe miljoe = {});

  Tmainform mainform;
  Tinfoform infoform;
  Tstrukturform strukturform;
  Tlovform lovform;
  TinfoLittform infoLittform;
};
