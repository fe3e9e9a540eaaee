#pragma once
// Setup files on disk: reading a whole file, saving one so that a failed
// save leaves the old file as it was, and the texts the user is told when a
// file cannot be used. Every failure raises EFejl naming the file.

#include "Opstilling.h"

#include <QString>
#include <string>
#include <string_view>

// The file's bytes.
std::string LaesOpstillingsfil(const QString& filnavn);

// Writes the bytes to a temporary file beside the target and renames it over
// the target only when everything was written.
void GemOpstillingsfil(const QString& filnavn, std::string_view tekst);

// What went wrong in a setup text that did not read (any result but luLaest
// and luForStor), for a universe of antalVandret x antalLodret cells.
QString Laesefejl(const TLaesning& laesning, const QString& filnavn, int antalVandret, int antalLodret);
