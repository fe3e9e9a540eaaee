#pragma once
// What the operating system tells about the user.

#include <QString>

// The account name of the user running the program, limited as a buffer of
// 255 characters (terminator included) limits it; empty when it cannot be
// obtained or does not fit.
QString BrugerNavn();
// The user's documents folder; empty when it cannot be found.
QString DokumentMappe();
