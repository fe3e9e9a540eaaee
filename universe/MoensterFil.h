#pragma once
// The texts the user is told when a plaintext or Life 1.06 pattern cannot
// be used, or when a text is in none of the formats Celvaria reads.

#include "motor/Moenstre.h"

#include <QString>

// What went wrong in a text that did not read (any result but muLaest and
// muForStor), naming where it came from (RleFil.h) and the line.
QString MoensterLaesefejl(const TMoensterLaesning& laesning, const QString& sted);

// A text, such as the clipboard's, in none of the formats.
QString UkendtFormatBesked(const QString& sted);
