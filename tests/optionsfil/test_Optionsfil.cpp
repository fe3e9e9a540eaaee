// The options file's text without files or windows: the six lines written,
// and reading them back with every kind of damage.

#include "optionsfil/Optionsfil.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace std::string_literals;

// gtest finds PrintTo by argument-dependent lookup in the namespace of TOptioner, so this overload
// has to stand outside the unnamed namespace below. It lets a failed comparison show the six
// values.
void PrintTo(const TOptioner& o, std::ostream* os) {
  *os << "{" << o.feltSize << ", " << o.feltElipser << ", " << o.udenOmrids << ", " << o.bgIndex << ", "
      << o.aktivIndex << ", " << o.hastighed << "}";
}

namespace {

TEST(SkrivOptioner, WritesSixDecimalLinesEachEndedByCrLf) {
  // An empty initialiser gives the default options: zero or false throughout, except the active
  // index 17 and the speed 2.
  EXPECT_EQ(SkrivOptioner({}), "0\r\n0\r\n0\r\n0\r\n17\r\n2\r\n");
  EXPECT_EQ(SkrivOptioner({2, true, true, 9, 11, 5}), "2\r\n1\r\n1\r\n9\r\n11\r\n5\r\n");
}

TEST(SkrivOptioner, ReadsBackAsTheSameOptions) {
  // 20 is the highest palette index the reader accepts, as 21 is refused further down, and 0 is
  // the lowest, as -1 is refused.
  const TOptioner optioner{1, true, false, 20, 0, 10};
  const TOptionLaesning l = LaesOptioner(SkrivOptioner(optioner));
  EXPECT_EQ(l.udfald, ouLaest);
  EXPECT_EQ(l.optioner, optioner);
}

struct GodOptionTekst {
  const char* navn;
  std::string tekst;
  TOptioner optioner;
};

// Prints the case's name alone, which keeps the line ends and zero bytes of its text out of the
// test output.
void PrintTo(const GodOptionTekst& t, std::ostream* os) { *os << t.navn; }

class GodeOptionTekster : public testing::TestWithParam<GodOptionTekst> {};

TEST_P(GodeOptionTekster, ReadAllSixValues) {
  // The second argument holds the values the read starts from. In TheSpeedAsWritten, a sixth line
  // that was skipped would leave 5 where 99 is expected.
  const TOptionLaesning l = LaesOptioner(GetParam().tekst, TOptioner{1, true, true, 3, 4, 5});
  EXPECT_EQ(l.udfald, ouLaest) << "line " << l.linje;
  EXPECT_EQ(l.optioner, GetParam().optioner);
}

// The literals are split where a digit follows an escape: \xBF0 would be taken as one hex escape
// and \00 as one octal escape. The suffix s keeps the zero bytes of the UTF-16 text, at which a
// plain C string would end. The lambda turns navn into part of the test's name, so it may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Optionsfil, GodeOptionTekster,
    testing::Values(
        GodOptionTekst{"CrLf", "2\r\n1\r\n1\r\n9\r\n11\r\n5\r\n", {2, true, true, 9, 11, 5}},
        GodOptionTekst{"LfAloneAndNoLastLineEnd", "1\n0\n0\n14\n7\n0", {1, false, false, 14, 7, 0}},
        GodOptionTekst{"Utf8ByteOrderMark", "\xEF\xBB\xBF" "0\r\n0\r\n1\r\n0\r\n20\r\n3\r\n", {0, false, true, 0, 20, 3}},
        GodOptionTekst{"Utf16ByteOrderMark", "\xFF\xFE" "2\0\r\0\n\0" "0\0\n\0" "0\0\n\0" "1\0\n\0" "2\0\n\0" "7\0"s,
                       {2, false, false, 1, 2, 7}},
        GodOptionTekst{"AnyNumberButZeroIsTrue", "0\r\n7\r\n-1\r\n0\r\n17\r\n2\r\n", {0, true, true, 0, 17, 2}},
        GodOptionTekst{"TheSpeedAsWritten", "0\r\n0\r\n0\r\n0\r\n17\r\n99\r\n", {0, false, false, 0, 17, 99}},
        GodOptionTekst{"FurtherLinesAreNotRead", "0\r\n0\r\n0\r\n0\r\n17\r\n2\r\nx\r\n", {0, false, false, 0, 17, 2}}),
    [](const auto& p) { return std::string(p.param.navn); });

struct DaarligOptionTekst {
  const char* navn;
  std::string tekst;
  TOptionUdfald udfald;
  // Counted from 1. When lines are missing it is the first one not there: 4 for a text of three
  // lines, 1 for an empty text.
  std::size_t linje;
  std::string fejltekst;  // the line that is not a number
  int tal;                // the palette index that does not exist
  TOptioner optioner;     // what was kept: read before the fault, the rest as given
};

void PrintTo(const DaarligOptionTekst& t, std::ostream* os) { *os << t.navn; }

class DaarligeOptionTekster : public testing::TestWithParam<DaarligOptionTekst> {};

// Read over the values of a program that has had other choices.
constexpr TOptioner Foer{1, true, true, 3, 4, 5};

TEST_P(DaarligeOptionTekster, StopAtTheFaultAndKeepWhatCameBefore) {
  const DaarligOptionTekst& t = GetParam();
  const TOptionLaesning l = LaesOptioner(t.tekst, Foer);
  // All five members are compared in each case, so a fault has to leave the members that do not
  // concern it empty or zero.
  EXPECT_EQ(l.udfald, t.udfald);
  EXPECT_EQ(l.linje, t.linje);
  EXPECT_EQ(l.tekst, t.fejltekst);
  EXPECT_EQ(l.tal, t.tal);
  EXPECT_EQ(l.optioner, t.optioner);
}

INSTANTIATE_TEST_SUITE_P(
    Optionsfil, DaarligeOptionTekster,
    testing::Values(
        DaarligOptionTekst{"EmptyFile", "", ouMangler, 1, "", 0, Foer},
        DaarligOptionTekst{"ThreeLines", "2\r\n0\r\n0\r\n", ouMangler, 4, "", 0, {2, false, false, 3, 4, 5}},
        DaarligOptionTekst{"FiveLinesWithoutTheLastLineEnd", "0\r\n0\r\n0\r\n9\r\n11", ouMangler, 6, "", 0,
                           {0, false, false, 9, 11, 5}},
        DaarligOptionTekst{"ALetterOnLine3", "2\r\n0\r\nx\r\n9\r\n11\r\n5\r\n", ouIkkeTal, 3, "x", 0,
                           {2, false, true, 3, 4, 5}},
        DaarligOptionTekst{"ASpaceAfterTheNumber", "0 \r\n0\r\n0\r\n0\r\n17\r\n2\r\n", ouIkkeTal, 1, "0 ", 0, Foer},
        DaarligOptionTekst{"APlusSign", "+1\r\n0\r\n0\r\n0\r\n17\r\n2\r\n", ouIkkeTal, 1, "+1", 0, Foer},
        DaarligOptionTekst{"ABlankLine", "0\r\n\r\n0\r\n0\r\n17\r\n2\r\n", ouIkkeTal, 2, "", 0,
                           {0, true, true, 3, 4, 5}},
        DaarligOptionTekst{"TheSpeedInLetters", "1\r\n1\r\n0\r\n9\r\n11\r\nfem\r\n", ouIkkeTal, 6, "fem", 0,
                           {1, true, false, 9, 11, 5}},
        DaarligOptionTekst{"ANumberBeyond32Bits", "0\r\n4294967297\r\n0\r\n0\r\n17\r\n2\r\n", ouForStortTal, 2,
                           "4294967297", 0, {0, true, true, 3, 4, 5}},
        DaarligOptionTekst{"ANegativeNumberBeyond32Bits", "0\r\n0\r\n0\r\n0\r\n17\r\n-2147483649\r\n", ouForStortTal,
                           6, "-2147483649", 0, {0, false, false, 0, 17, 5}},
        DaarligOptionTekst{"ACellSizeAbove2", "3\r\n1\r\n1\r\n9\r\n11\r\n5\r\n", ouFeltstoerrelse, 1, "", 3, Foer},
        DaarligOptionTekst{"ANegativeCellSize", "-1\r\n1\r\n1\r\n9\r\n11\r\n5\r\n", ouFeltstoerrelse, 1, "", -1,
                           Foer},
        DaarligOptionTekst{"ABackgroundBeyondThePalette", "0\r\n0\r\n0\r\n21\r\n11\r\n5\r\n", ouFarve, 4, "", 21,
                           {0, false, false, 3, 4, 5}},
        DaarligOptionTekst{"ANegativeCellColour", "0\r\n0\r\n0\r\n9\r\n-1\r\n5\r\n", ouFarve, 5, "", -1,
                           {0, false, false, 9, 4, 5}}),
    [](const auto& p) { return std::string(p.param.navn); });

}  // namespace
