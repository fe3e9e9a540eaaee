#pragma once
// What the pattern is doing (Genkender.h) as the main window shows it: a
// short text beside the population, and one sentence for its tooltip.

#include "motor/Genkender.h"

#include <QString>

QString TilstandTekst(const TMoensterTilstand& tilstand);
QString TilstandForklaring(const TMoensterTilstand& tilstand);
