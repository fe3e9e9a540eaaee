#pragma once
// The program's own icon, 32 x 32: a glider of living cells on a small grid.

#include <QImage>

QImage CelvariaIkon();
