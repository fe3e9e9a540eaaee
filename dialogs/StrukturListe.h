#pragma once
// The texts of the insert-structure list, one row per catalogue entry in
// catalogue order: Type, Art, Resultat, Levetid. In Danish, marked for
// translation in the context of Tstrukturform; the lifetimes are numbers.

#include <array>

struct TStrukturTekst {
  const char* type;
  const char* art;
  const char* resultat;
  const char* levetid;
};

extern const std::array<TStrukturTekst, 14> StrukturTekster;
