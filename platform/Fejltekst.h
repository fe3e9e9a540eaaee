#pragma once
// How the user is told that a text did not read: where it came from, on
// which line, and what is wrong there. Every format Celvaria reads words its
// faults through these, so a fault reads the same in every file.

#include "tekst/Tekstlinjer.h"

#include <QString>
#include <cstddef>
#include <string_view>

namespace Fejltekst {

// A file as the place a text came from: filen "navn".
QString Fil(const QString& filnavn);

// "Fejl i <sted>, linje <linje>: <hvad>"
QString PaaLinje(const QString& sted, std::size_t linje, const QString& hvad);

// What is wrong with a text that should have been an integer and was not
// (IkkeTal) or was too large a one (ForStort); Laest has no fault to tell.
QString Tal(THeltal udfald, std::string_view tekst);

}  // namespace Fejltekst
