#pragma once
// The 21 entries of the colour pickers: entry 0 is the last chosen colour
// (black at first), then 20 fixed colours, each with its hint.

#include "optionsfil/Optionsfil.h"
#include "platform/TColor.h"

#include <QCoreApplication>
#include <QString>
#include <array>

struct TPaletFarve {
  TColor farve;
  const char* hint;  // UTF-8, in Danish: PaletHint gives it in the user's language
};

extern const std::array<TPaletFarve, PaletAntal> Palet;

// The colour of an entry as a fresh picker has it; clNone outside the palette.
inline TColor PaletFarve(int index) {
  return index >= 0 && index < PaletAntal ? Palet[std::size_t(index)].farve : clNone;
}

inline QString PaletHint(int index) { return QCoreApplication::translate("Palet", Palet[std::size_t(index)].hint); }
