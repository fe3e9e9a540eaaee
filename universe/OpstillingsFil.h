#pragma once
// The texts the user is told when a setup file cannot be used.

#include "motor/Opstilling.h"

#include <QString>

// What went wrong in a setup text that did not read (any result but luLaest
// and luForStor), for a universe of antalVandret x antalLodret cells.
QString Laesefejl(const TLaesning& laesning, const QString& filnavn, int antalVandret, int antalLodret);
