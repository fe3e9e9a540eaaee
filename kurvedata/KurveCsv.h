#pragma once
// The curve's numbers as a CSV text, for a spreadsheet: a heading line
// "generation,levende", then one line per point kept, ASCII digits, CR LF
// after every line, as the program's other text files.

#include "kurvedata/TBefolkningsKurve.h"

#include <string>

std::string KurveCsv(const TBefolkningsKurve& kurve);
