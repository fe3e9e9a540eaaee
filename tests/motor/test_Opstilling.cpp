// Setup texts without files: the bytes written, and reading them back with
// every rule and every kind of damage.

#include "tests/motor/DaarligTekst.h"
#include "tests/motor/GitterHjaelp.h"
#include "motor/Katalog.h"
#include "motor/Opstilling.h"
#include "tests/Udskrift.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using namespace std::string_literals;

TEST(SkrivOpstilling, Entry1From45By31IsTenLinesEachEndedByCrLf) {
  TGitter gitter;
  gitter.initFelter(45, 31);
  EXPECT_EQ(SkrivOpstilling(gitter), "45\r\n31\r\n") << "an empty universe: the size lines alone";
  PlacerCeller(gitter, Struktur(1)->celler);
  gitter.opdaterFelter();
  EXPECT_EQ(SkrivOpstilling(gitter), "45\r\n31\r\n5,5\r\n5,6\r\n5,7\r\n6,3\r\n6,9\r\n7,5\r\n7,6\r\n7,7\r\n");
}

TEST(SkrivOpstilling, ReadsBackAsTheSamePatternColumnByColumn) {
  TGitter gitter;
  gitter.initFelter(45, 31);
  std::mt19937 tal(7);
  for (int i = 1; i <= 45; ++i)
    for (int j = 1; j <= 31; ++j)
      if (tal() % 3 == 0) gitter.SaetNaeste(i, j, true);
  gitter.opdaterFelter();
  const std::string tekst = SkrivOpstilling(gitter);

  const TLaesning l = LaesOpstilling(tekst, 45, 31);
  ASSERT_EQ(l.udfald, luLaest);
  EXPECT_TRUE(std::is_sorted(l.celler.begin(), l.celler.end(), [](const TCelle& a, const TCelle& b) {
    return a.kolonne != b.kolonne ? a.kolonne < b.kolonne : a.raekke < b.raekke;
  }));
  TGitter igen;
  igen.initFelter(45, 31);
  PlacerCeller(igen, l.celler);
  igen.opdaterFelter();
  EXPECT_EQ(Moenster(igen), Moenster(gitter));
}

struct GodTekst {
  const char* navn;
  std::string tekst;
  int vandret, lodret;            // the universe
  std::vector<TCelle> celler;
};

void PrintTo(const GodTekst& t, std::ostream* os) { *os << t.navn; }

class GodeTekster : public testing::TestWithParam<GodTekst> {};

TEST_P(GodeTekster, ReadWithTheirCellsWhereTheyStand) {
  const GodTekst& t = GetParam();
  const TLaesning l = LaesOpstilling(t.tekst, t.vandret, t.lodret);
  ASSERT_EQ(l.udfald, luLaest) << "line " << l.linje << ": " << l.tekst;
  EXPECT_EQ(l.celler, t.celler);
}

INSTANTIATE_TEST_SUITE_P(
    Opstilling, GodeTekster,
    testing::Values(
        GodTekst{"CrLf", "45\r\n31\r\n5,5\r\n7,7\r\n", 45, 31, {{5, 5}, {7, 7}}},
        GodTekst{"LfAlone", "45\n31\n5,5\n7,7\n", 45, 31, {{5, 5}, {7, 7}}},
        GodTekst{"NoLineEndAtTheEnd", "45\r\n31\r\n5,5\r\n7,7", 45, 31, {{5, 5}, {7, 7}}},
        GodTekst{"OnlyTheSizeLines", "45\r\n31\r\n", 45, 31, {}},
        GodTekst{"OnlyTheSizeLinesWithoutTheLastLineEnd", "45\r\n31", 45, 31, {}},
        GodTekst{"FurtherCommasAreDropped", "45\r\n50\r\n3,4,5\r\n", 45, 50, {{3, 45}}},
        GodTekst{"ACrWithoutLfIsIgnored", "4\r5\n31\n5,\r5\r\r\n", 45, 31, {{5, 5}}},
        GodTekst{"ASmallerFileLiesTopLeft", "3\r\n2\r\n1,1\r\n3,2\r\n", 45, 31, {{1, 1}, {3, 2}}},
        GodTekst{"CellsBeyondTheSizeLinesInsideTheUniverse", "3\r\n2\r\n45,31\r\n", 45, 31, {{45, 31}}},
        GodTekst{"TheFileExactlyAsLargeAsTheUniverse", "8\r\n10\r\n8,10\r\n", 8, 10, {{8, 10}}},
        GodTekst{"MinusZeroSizeLines", "-0\r\n-0\r\n1,1\r\n", 45, 31, {{1, 1}}},
        GodTekst{"LeadingZeros", "045\r\n031\r\n05,007\r\n", 45, 31, {{5, 7}}},
        GodTekst{"ACellTwice", "45\r\n31\r\n2,2\r\n2,2\r\n", 45, 31, {{2, 2}, {2, 2}}}),
    [](const auto& p) { return std::string(p.param.navn); });

using DaarligOpstilling = DaarligTekst<TLaesUdfald>;

class DaarligeTekster : public testing::TestWithParam<DaarligOpstilling> {};

TEST_P(DaarligeTekster, EndAtTheirFirstFaultAndPlaceNothing) { TjekDaarligTekst(GetParam(), IndlaesOpstilling); }

INSTANTIATE_TEST_SUITE_P(
    Opstilling, DaarligeTekster,
    testing::Values(
        DaarligOpstilling{"EmptyFile", "", luIkkeTal, 1, ""},
        DaarligOpstilling{"LettersForTheColumns", "abc\r\n31\r\n", luIkkeTal, 1, "abc"},
        DaarligOpstilling{"NoRowsLine", "45\r\n", luIkkeTal, 2, ""},
        DaarligOpstilling{"SpaceBeforeANumber", " 45\r\n31\r\n", luIkkeTal, 1, " 45"},
        DaarligOpstilling{"PlusSign", "45\r\n+31\r\n", luIkkeTal, 2, "+31"},
        DaarligOpstilling{"HexNumber", "0x2D\r\n31\r\n", luIkkeTal, 1, "0x2D"},
        DaarligOpstilling{"BlankLastLine", "45\r\n31\r\n5,5\r\n\r\n", luIkkeTal, 4, ""},
        DaarligOpstilling{"SpacesAfterTheDigits", "45\r\n31\r\n5,5  \r\n", luIkkeTal, 3, "5  "},
        DaarligOpstilling{"SpaceAfterTheComma", "45\r\n31\r\n5, 5\r\n", luIkkeTal, 3, " 5"},
        DaarligOpstilling{"NoComma", "45\r\n31\r\n5,5\r\n55\r\n", luIkkeTal, 4, ""},
        DaarligOpstilling{"LettersInTheColumn", "45\r\n31\r\nx,5\r\n", luIkkeTal, 3, "x"},
        DaarligOpstilling{"LettersInTheRow", "45\r\n31\r\n5,y\r\n", luIkkeTal, 3, "y"},
        DaarligOpstilling{"SemicolonInsteadOfComma", "45\r\n31\r\n5;5\r\n", luIkkeTal, 3, "5;5"},
        DaarligOpstilling{"NulByte", "45\r\n31\r\n5,5\0"s, luIkkeTal, 3, "5\0"s},
        DaarligOpstilling{"ColumnsOverflow", "99999999999\r\n31\r\n", luUdenforTal, 1, "99999999999"},
        DaarligOpstilling{"RowOverflow", "45\r\n31\r\n1,-2147483649\r\n", luUdenforTal, 3, "-2147483649"},
        DaarligOpstilling{"NegativeColumns", "-5\r\n-7\r\n", luNegativ, 1, "-5"},
        DaarligOpstilling{"NegativeRows", "45\r\n-1\r\n1,1\r\n", luNegativ, 2, "-1"},
        DaarligOpstilling{"NegativeIsTestedBeforeTheCellLines", "-1\r\n31\r\nrubbish", luNegativ, 1, "-1"},
        DaarligOpstilling{"ACellBeyondTheLastColumn", "45\r\n31\r\n5,5\r\n46,1\r\n", luUdenfor, 4, "46,1"},
        DaarligOpstilling{"ACellBeyondTheLastRow", "45\r\n31\r\n1,32\r\n", luUdenfor, 3, "1,32"},
        DaarligOpstilling{"ThreeFourFiveNamesRow45", "45\r\n31\r\n3,4,5\r\n", luUdenfor, 3, "3,4,5"},
        DaarligOpstilling{"ColumnZeroIsTheBorder", "45\r\n31\r\n0,1\r\n", luUdenfor, 3, "0,1"},
        DaarligOpstilling{"ANegativeRow", "45\r\n31\r\n1,-1\r\n", luUdenfor, 3, "1,-1"},
        DaarligOpstilling{"TheLargestInteger", "45\r\n31\r\n2147483647,1", luUdenfor, 3, "2147483647,1"},
        DaarligOpstilling{"MoreColumnsThanTheUniverse", "46\r\n31\r\n1,1\r\n", luForStor, 0, ""},
        DaarligOpstilling{"MoreRowsThanTheUniverse", "45\r\n32\r\n1,1\r\n", luForStor, 0, ""},
        DaarligOpstilling{"TooLargeIsTestedBeforeTheCellLines", "46\r\n31\r\nrubbish", luForStor, 0, ""}),
    [](const auto& p) { return std::string(p.param.navn); });

TEST(Opstilling, TheCellOutsideTheUniverseIsNamed) {
  const TLaesning l = LaesOpstilling("45\r\n31\r\n3,4,5\r\n", 45, 31);
  EXPECT_EQ(l.celle, (TCelle{3, 45}));
}

TEST(Opstilling, ReadingSetsOnlyTheNextStateAndLeavesTheCommitToTheCaller) {
  TGitter gitter;
  gitter.initFelter(10, 10);
  ASSERT_EQ(IndlaesOpstilling(gitter, "3\r\n3\r\n2,3\r\n").udfald, luLaest);
  EXPECT_TRUE(gitter.NaesteLever(2, 3));
  EXPECT_FALSE(gitter.Lever(2, 3));
  EXPECT_EQ(gitter.GenerationsNo(), -1);
}

}  // namespace
