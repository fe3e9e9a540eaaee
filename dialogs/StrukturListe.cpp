#include "dialogs/StrukturListe.h"

const std::array<TStrukturTekst, 14> StrukturTekster = {{
    {"Simpel", "Stationære strukturer", "Uforanderlig fra start", "+"},
    {"Simpel", "Struktur", "Forsvinder", "4"},
    {"Simpel", "Periodisk signal", "Gentages for evigt", "2+"},
    {"Simpel", "Eksploderingsstruktur", "Uforanderlige former", "16"},
    {"Simpel", "Eksploderingsstruktur", "Pulsar", "26 3+"},
    {"Simpel", "Gliderstrukturer", "Vandrer for evigt", "3+ 4+"},
    {"Simpel", "Glider-antiglider", "Forsvinder", "9"},
    {"Kompleks", "Glider pistol", "Vender tilbage for evigt", "30+"},
    {"Middel", "Formstruktur", "Drejestrukturer", "41+"},
    {"Middel", "Formstruktur", "Forsvinder", "5"},
    {"Middel", "Formstrukturer", "Uforanderlige figurer", "28"},
    {"Simpel", "Cirkelmager", "Tilbagevendende cirkel", "(4) 19+"},
    {"Mellem", "Stempel", "Tilbagevendende", "14+"},
    {"Kompleks", "Pistolmager", "Glider pistol", "54+"},
}};
