#pragma once
// RLE patterns, the text format of the Life community, without files or
// windows. Comment lines (#...) and blank lines come first, then the header
// "x = m, y = n" with an optional ", rule = ...", then the cells as runs: a
// count (default 1) before b or . (empty), o or A (alive), $ (end of row; the
// count adds empty rows), and ! at the end (everything after it is ignored).
//
// Reading is all or nothing, as for setup files: the whole text is checked
// against a universe of a given size before a single cell is placed. Counts
// are checked against the header's size arithmetically, never looped over,
// so no count, however large, costs time or memory: the cells handed out
// never exceed the universe's.

#include "motor/Opstilling.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The laws of nature as the universe holds them: the birth count and the
// two survival counts.
struct TNaturlove {
  int opstaar = 3;
  int bevar1 = 2;
  int bevar2 = 3;
  friend bool operator==(const TNaturlove&, const TNaturlove&) = default;
};

enum TRegelArt : std::uint8_t {
  raIngen,   // the header names no rule
  raKendt,   // a rule the laws-of-nature dialog can set: see naturlove
  raUkendt,  // any other rule, Life-like or not
};

// The rule of a header's "rule = ..." part. Life-like rules are read in the
// B/S form (B3/S23, S23/B3, any case, the slash optional) and the old S/B
// form (23/3). Only rules with exactly one birth count and one or two
// survival counts, each 1 to 8, are raKendt; their survival counts come in
// ascending order, one count twice when there is only one. Of the
// bounded-grid suffixes a torus (":T45,31", both sizes at least 1) is read;
// a plane (":P45,31") and any other is ignored.
struct TRleRegel {
  TRegelArt art = raIngen;
  TNaturlove naturlove;
  std::string tekst;  // as the header writes it
  // The torus the pattern lives on, 0 x 0 for none.
  int torusBredde = 0;
  int torusHoejde = 0;
  bool Torus() const { return torusBredde > 0 && torusHoejde > 0; }
};
TRleRegel FortolkRegel(std::string_view tekst);

// The rule's text in the B/S form: "B3/S23". Counts outside 0 to 8, which no
// neighbour count reaches, are left out; a count named twice is written once.
std::string RegelTekst(const TNaturlove& love);

enum TRleUdfald : std::uint8_t {
  ruLaest,            // read; every cell inside the header's size and the universe
  ruForStor,          // the header's x or y exceeds the universe; no data was read
  ruIngenOverskrift,  // no header: the first line that is not a comment does not start with x
  ruOverskrift,       // a header that does not read as "x = m, y = n[, rule = ...]"
  ruForStortTal,      // a number beyond 32 bits
  ruNulAntal,         // a run count of 0
  ruAntalUdenTegn,    // a count not followed at once by b, o, ., A or $
  ruFlerTilstand,     // a cell state of a pattern with more than two states
  ruUkendtTegn,       // a character that has no place in the data
  ruForBred,          // a row reaching beyond the header's x
  ruForHoej,          // a cell below the header's last row y
};

struct TRleLaesning {
  TRleUdfald udfald = ruLaest;
  int bredde = 0;              // the header's x and y, once read
  int hoejde = 0;
  TRleRegel regel;
  std::vector<TCelle> celler;  // row by row; empty unless ruLaest
  std::size_t linje = 0;       // the failing line, counted from 1
  std::string tekst;           // what is wrong on it: the line, number or character
};

// Reads an RLE text for a universe of antalVandret x antalLodret cells,
// placing the pattern's top-left cell at column 1, row 1.
TRleLaesning LaesRle(std::string_view tekst, int antalVandret, int antalLodret);

// Reads an RLE text for the grid's size and, only when it reads completely,
// marks its cells alive in their next state. The caller commits and decides
// about the rule.
TRleLaesning IndlaesRle(TGitter& gitter, std::string_view tekst);

// The RLE text of a grid: a comment naming the program, the header with the
// grid's size and laws (with the suffix ":T<columns>,<rows>" on a torus),
// and the rows down to the last with a living cell,
// empty cells at a row's end left out, runs of empty rows as one count.
// Lines are at most 70 characters and end with CR LF.
std::string SkrivRle(const TGitter& gitter);
