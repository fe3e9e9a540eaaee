#pragma once
// The pattern formats of the Life wikis besides RLE, without files or
// windows, and telling the formats apart by their text.
//
// Plaintext (".cells"): lines starting with '!' are comments; every other
// line is a row of the pattern from the top, '.' an empty cell and 'O' a
// living one; a short line ends in empty cells, and spaces or tabs at a
// line's end are ignored. The pattern's top-left cell goes to column 1,
// row 1.
//
// Life 1.06 (".lif", ".life"): the header line "#Life 1.06", then one line
// per living cell with its x and y, two integers apart by spaces or tabs,
// relative and possibly negative; further lines starting with '#' and blank
// lines are ignored. The pattern is moved so that its leftmost living cell
// is in column 1 and its topmost in row 1.
//
// Reading is all or nothing, as for setup files and RLE: the whole text is
// checked and measured against a universe of a given size before a single
// cell is handed out, so the cells never exceed the universe's.

#include "motor/Opstilling.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum TMoensterUdfald : std::uint8_t {
  muLaest,              // read; every cell inside the universe
  muForStor,            // wider or taller than the universe; no cell handed out
  muUkendtTegn,         // plaintext: a character that is neither '.' nor 'O'
  muIngenOverskrift,    // Life 1.06: the first line is not "#Life 1.06"
  muIkkePar,            // Life 1.06: a line that is not two numbers
  muIkkeTal,            // Life 1.06: a coordinate that is not an integer
  muForStortTal,        // Life 1.06: a coordinate beyond 32 bits
  muForStortMoenster,   // Life 1.06: wider or taller than a universe can be
};

struct TMoensterLaesning {
  TMoensterUdfald udfald = muLaest;
  int bredde = 0;              // the pattern's columns and rows, once known
  int hoejde = 0;
  std::vector<TCelle> celler;  // in the order of the text, each once; empty unless muLaest
  std::size_t linje = 0;       // the failing line, counted from 1
  std::string tekst;           // what is wrong on it: the character, number or line
};

TMoensterLaesning LaesTekstmoenster(std::string_view tekst, int antalVandret, int antalLodret);
TMoensterLaesning LaesLife106(std::string_view tekst, int antalVandret, int antalLodret);

// Read for the grid's size and, only when they read completely, mark their
// cells alive in their next state. The caller commits.
TMoensterLaesning IndlaesTekstmoenster(TGitter& gitter, std::string_view tekst);
TMoensterLaesning IndlaesLife106(TGitter& gitter, std::string_view tekst);

enum TMoensterFormat : std::uint8_t { mfRle, mfTekstmoenster, mfLife106, mfUkendt };

// The format a text is written in, tested in this order: RLE (the first
// line that is neither blank nor a '#' comment begins "x ="), plaintext (the
// first line that is not blank begins with '!', '.' or 'O'), Life 1.06 (the
// first line begins "#Life 1.06").
TMoensterFormat GenkendFormat(std::string_view tekst);

// A text copied from elsewhere, such as a web page, without what surrounds
// the pattern: a byte-order mark, the blank lines before it (a line's own
// leading spaces stay, for they may place its cells) and the white space
// after it.
std::string_view UdenOmgivendeBlanke(std::string_view tekst);
