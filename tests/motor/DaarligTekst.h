#pragma once
// A damaged text for one of the readers (setup files, RLE), the outcome,
// line and text its failure must name, and the check that it placed
// nothing in a 45 x 31 universe, border ring included.

#include "motor/TGitter.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>

template <class Udfald>
struct DaarligTekst {
  const char* navn;
  std::string tekst;
  Udfald udfald;
  std::size_t linje;
  std::string fejltekst;
};

template <class Udfald>
void PrintTo(const DaarligTekst<Udfald>& t, std::ostream* os) {
  *os << t.navn;
}

// Reads t with indlaes(gitter, tekst), which returns the reader's result.
template <class Udfald, class Indlaes>
void TjekDaarligTekst(const DaarligTekst<Udfald>& t, Indlaes indlaes) {
  TGitter gitter;
  gitter.initFelter(45, 31);
  const auto l = indlaes(gitter, t.tekst);
  EXPECT_EQ(l.udfald, t.udfald);
  EXPECT_EQ(l.linje, t.linje);
  EXPECT_EQ(l.tekst, t.fejltekst);
  EXPECT_TRUE(l.celler.empty());
  for (int i = 1; i <= 45; ++i)
    for (int j = 1; j <= 31; ++j) ASSERT_FALSE(gitter.NaesteLever(i, j)) << i << "," << j;
}
