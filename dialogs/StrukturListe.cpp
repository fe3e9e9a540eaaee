/*
 * Supplies the fourteen rows of text that describe kinds of structures, as constant data without
 * any logic. The first three texts of a row are marked for translation under the "Tstrukturform"
 * context, while the fourth is a short notation kept the same in every language. The marking
 * leaves the Danish text in place, so whoever shows a row has to translate it with that same
 * context.
 */
#include "dialogs/StrukturListe.h"

#include <QtGlobal>

// The Danish text is itself the translation key: a changed spelling loses its existing
// translation, and "Middel" and "Mellem" are two separate keys. Equal texts share one translation,
// as "Forsvinder" does in three rows. The fourth text must stay a string, since values such as "26
// 3+" and "(4) 19+" are not single numbers. The size is fixed at 14, so a row more fails to
// compile, but a row less leaves an empty one at the end.
const std::array<TStrukturTekst, 14> StrukturTekster = {{
    {QT_TRANSLATE_NOOP("Tstrukturform", "Simpel"), QT_TRANSLATE_NOOP("Tstrukturform", "Stationære strukturer"),
     QT_TRANSLATE_NOOP("Tstrukturform", "Uforanderlig fra start"), "+"},
    {QT_TRANSLATE_NOOP("Tstrukturform", "Simpel"), QT_TRANSLATE_NOOP("Tstrukturform", "Struktur"),
     QT_TRANSLATE_NOOP("Tstrukturform", "Forsvinder"), "4"},
    {QT_TRANSLATE_NOOP("Tstrukturform", "Simpel"), QT_TRANSLATE_NOOP("Tstrukturform", "Periodisk signal"),
     QT_TRANSLATE_NOOP("Tstrukturform", "Gentages for evigt"), "2+"},
    {QT_TRANSLATE_NOOP("Tstrukturform", "Simpel"), QT_TRANSLATE_NOOP("Tstrukturform", "Eksploderingsstruktur"),
     QT_TRANSLATE_NOOP("Tstrukturform", "Uforanderlige former"), "16"},
    {QT_TRANSLATE_NOOP("Tstrukturform", "Simpel"), QT_TRANSLATE_NOOP("Tstrukturform", "Eksploderingsstruktur"),
     QT_TRANSLATE_NOOP("Tstrukturform", "Pulsar"), "26 3+"},
    {QT_TRANSLATE_NOOP("Tstrukturform", "Simpel"), QT_TRANSLATE_NOOP("Tstrukturform", "Gliderstrukturer"),
     QT_TRANSLATE_NOOP("Tstrukturform", "Vandrer for evigt"), "3+ 4+"},
    {QT_TRANSLATE_NOOP("Tstrukturform", "Simpel"), QT_TRANSLATE_NOOP("Tstrukturform", "Glider-antiglider"),
     QT_TRANSLATE_NOOP("Tstrukturform", "Forsvinder"), "9"},
    {QT_TRANSLATE_NOOP("Tstrukturform", "Kompleks"), QT_TRANSLATE_NOOP("Tstrukturform", "Glider pistol"),
     QT_TRANSLATE_NOOP("Tstrukturform", "Vender tilbage for evigt"), "30+"},
    {QT_TRANSLATE_NOOP("Tstrukturform", "Middel"), QT_TRANSLATE_NOOP("Tstrukturform", "Formstruktur"),
     QT_TRANSLATE_NOOP("Tstrukturform", "Drejestrukturer"), "41+"},
    {QT_TRANSLATE_NOOP("Tstrukturform", "Middel"), QT_TRANSLATE_NOOP("Tstrukturform", "Formstruktur"),
     QT_TRANSLATE_NOOP("Tstrukturform", "Forsvinder"), "5"},
    {QT_TRANSLATE_NOOP("Tstrukturform", "Middel"), QT_TRANSLATE_NOOP("Tstrukturform", "Formstrukturer"),
     QT_TRANSLATE_NOOP("Tstrukturform", "Uforanderlige figurer"), "28"},
    {QT_TRANSLATE_NOOP("Tstrukturform", "Simpel"), QT_TRANSLATE_NOOP("Tstrukturform", "Cirkelmager"),
     QT_TRANSLATE_NOOP("Tstrukturform", "Tilbagevendende cirkel"), "(4) 19+"},
    {QT_TRANSLATE_NOOP("Tstrukturform", "Mellem"), QT_TRANSLATE_NOOP("Tstrukturform", "Stempel"),
     QT_TRANSLATE_NOOP("Tstrukturform", "Tilbagevendende"), "14+"},
    {QT_TRANSLATE_NOOP("Tstrukturform", "Kompleks"), QT_TRANSLATE_NOOP("Tstrukturform", "Pistolmager"),
     QT_TRANSLATE_NOOP("Tstrukturform", "Glider pistol"), "54+"},
}};
