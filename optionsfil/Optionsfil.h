#pragma once
// The options file: the user's look and speed choices as six lines of
// decimal integers, each ended by CR LF, without files or windows. The main
// window reads it at its first show and writes it when it closes; the insert
// dialog shows what was read.
//
// Reading takes the values in file order and stops at the first line that
// cannot be used; the values before it are kept, the rest stay as given.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Entries of the colour pickers' palette, indexes 0 to 20 (dialogs/Palet.h).
constexpr int PaletAntal = 21;

struct TOptioner {
  int feltSize = 0;          // cell-size code: 0, 1, 2 for 16, 20, 24 pixels
  bool feltElipser = false;  // living cells as ellipses
  bool udenOmrids = false;   // cells without outlines
  int bgIndex = 0;           // palette index of the background colour
  int aktivIndex = 17;       // palette index of the living-cell colour
  int hastighed = 2;         // position of the speed track bar
  friend bool operator==(const TOptioner&, const TOptioner&) = default;
};

enum TOptionUdfald : std::uint8_t {
  ouLaest,           // all six lines read
  ouMangler,         // the text ends before the line
  ouIkkeTal,         // a line that is not a decimal integer
  ouForStortTal,     // digits beyond the range of a 32-bit integer
  ouFeltstoerrelse,  // a cell-size code outside 0 to 2
  ouFarve,           // a palette index outside 0 to 20
};

struct TOptionLaesning {
  TOptionUdfald udfald = ouLaest;
  TOptioner optioner;      // the values read before any fault, the rest as given
  std::size_t linje = 0;   // the failing line, counted from 1
  std::string tekst;       // the line that is not a number, or too large a one
  int tal = 0;             // the cell-size code or palette index that does not exist
};

// Reads an options text over the values foer. A byte-order mark selects the
// encoding; lines end at LF, every CR is dropped; a number is strict (an
// optional minus sign and digits, nothing else). Lines 2 and 3 are true for
// any number but 0; the speed is taken as written (the track bar keeps it
// within its range).
TOptionLaesning LaesOptioner(std::string_view tekst, const TOptioner& foer = {});

// The six lines of the options, in file order.
std::string SkrivOptioner(const TOptioner& optioner);
