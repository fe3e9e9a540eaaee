/*
 * Holds the colour pickers' fixed colours and hints as one constant table, where an entry's
 * position is its number. The hints are only marked for translation here; PaletHint looks them up
 * under the same "Palet" context when it is called.
 */
#include "dialogs/Palet.h"

#include <QtGlobal>

// Reordering changes what a stored index means: 17 gives money green. Entries 0 and 1 are both
// black, so a colour alone does not identify its entry.
const std::array<TPaletFarve, PaletAntal> Palet = {{
    {clBlack, QT_TRANSLATE_NOOP("Palet", "Sidst valgte farve")},
    {clBlack, QT_TRANSLATE_NOOP("Palet", "Sort")},
    {clGray, QT_TRANSLATE_NOOP("Palet", "Grå")},
    {clMaroon, QT_TRANSLATE_NOOP("Palet", "Kastanje")},
    {clOlive, QT_TRANSLATE_NOOP("Palet", "Oliven")},
    {clGreen, QT_TRANSLATE_NOOP("Palet", "Grøn")},
    {clTeal, QT_TRANSLATE_NOOP("Palet", "Turkis")},
    {clNavy, QT_TRANSLATE_NOOP("Palet", "Mørk blå")},
    {clPurple, QT_TRANSLATE_NOOP("Palet", "Mørk lilla")},
    {clWhite, QT_TRANSLATE_NOOP("Palet", "Hvid")},
    {clSilver, QT_TRANSLATE_NOOP("Palet", "Sølv grå")},
    {clRed, QT_TRANSLATE_NOOP("Palet", "Rød")},
    {clYellow, QT_TRANSLATE_NOOP("Palet", "Gul")},
    {clLime, QT_TRANSLATE_NOOP("Palet", "Lime")},
    {clAqua, QT_TRANSLATE_NOOP("Palet", "Cyan")},
    {clBlue, QT_TRANSLATE_NOOP("Palet", "Blå")},
    {clFuchsia, QT_TRANSLATE_NOOP("Palet", "Magenta")},
    {clMoneyGreen, QT_TRANSLATE_NOOP("Palet", "Pengegrøn")},
    {clSkyBlue, QT_TRANSLATE_NOOP("Palet", "Himmelblå")},
    {clCream, QT_TRANSLATE_NOOP("Palet", "Flødefarve")},
    {clMedGray, QT_TRANSLATE_NOOP("Palet", "Lys grå")},
}};
