#pragma once
// Whole files in and out. Saving writes to a temporary file beside the
// target and renames it over the target only when everything was written,
// so a failed save leaves the old file as it was. Every failure raises EFejl
// naming the file.

#include <QString>
#include <string>
#include <string_view>

std::string LaesFil(const QString& filnavn);
void GemFil(const QString& filnavn, std::string_view indhold);

// A text read from a file as the user can read it in a message: control
// characters shown as '?', and a long text cut short.
QString VistTekst(std::string_view tekst);
// A file's name as the user's system writes it.
QString VistFilnavn(const QString& filnavn);
