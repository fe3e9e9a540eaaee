// The text painter's layouts on a canvas whose text has fixed metrics
// (FastSkrift: most characters 5 wide, space 3, "i" 2, "&" 4, "W" 8; every
// font here 10 high), told apart by font colour.

#include "tests/kit/FastSkrift.h"
#include "kit/TCompoTekst.h"
#include "tests/TestHjaelp.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>
#include <vector>

namespace {

// Paints strings through a canvas whose text renderer records each piece of text instead of using
// real fonts, and compares the records with positions and cuts worked out by hand. Skriv sends a
// string, rectangle and field state to the painter; the renderer appends position, text, colour
// and underlining to its log; Tag hands the log over and empties it. Each state's font has its own
// colour, so the colour in an entry tells which font the painter chose. A few tests read the image
// itself to see the brush and the pixels. The last two need no canvas and check the painter's
// notifications and defaults.
constexpr TColor Normal = clBlack;   // the caller's font
constexpr TColor Aktiv = clRed;      // FontAktiv
constexpr TColor Over = clGreen;     // FontOver
constexpr TColor Inaktiv = clGray;   // FontInAktiv
constexpr TColor Dybde = clSilver;   // FontDybde

class TekstTest : public testing::Test {
 protected:
  TekstTest() : billede(60, 60, QImage::Format_RGB32), can(&billede) {
    // A QImage made from a size holds undefined pixels, and the pixel tests compare with white.
    billede.fill(Qt::white);
    can.SetTekstTegner(&skrift);
    tekst.SetFontAktiv(TFont(QStringLiteral("A"), -10, Aktiv));
    tekst.SetFontOver(TFont(QStringLiteral("O"), -10, Over));
    tekst.SetFontInAktiv(TFont(QStringLiteral("I"), -10, Inaktiv));
    tekst.SetFontDybde(TFont(QStringLiteral("D"), -10, Dybde));
  }

  // The caller's font is passed in whatever the state, so an entry coloured Normal means that the
  // painter fell back on it. Rect takes edges, not sizes: Rect(10, 10, 50, 30) is 40 wide and 20
  // high.
  void Skriv(const TRect& r, const QString& s, std::uint8_t sit = FeltSit::Normal) {
    tekst.SkrivTekst(can, r, font, s, sit);
  }
  // The exchange leaves an empty log behind, so a second Tag in the same test sees only what was
  // drawn since the first.
  std::vector<Tegnet> Tag() { return std::exchange(skrift.Log, {}); }

  // Must stay declared before can: members are built in declaration order, and the canvas is
  // constructed with this image's address.
  QImage billede;
  TCanvas can;
  FastSkrift skrift;
  TFont font{QStringLiteral("N"), -10, Normal};
  TCompoTekst tekst;
};

using Log = std::vector<Tegnet>;

TEST_F(TekstTest, EmptyTextDrawsNothingAndLeavesTheBrush) {
  can.Brush().Color = clAqua;
  // Painting a text leaves the brush solid, as the one-line test shows, so a clear brush that
  // stays clear proves the painter returned before touching it.
  can.Brush().Style = bsClear;
  Skriv(Rect(0, 0, 40, 20), QString());
  EXPECT_TRUE(Tag().empty());
  EXPECT_EQ(can.Brush().Color, clAqua);
  EXPECT_EQ(can.Brush().Style, bsClear);
}

struct Placering {
  const char* navn;
  TAlignVandret vandret;
  TAlignLodret lodret;
  int x, y;
};

// GoogleTest finds this through the argument's namespace and prints the case name in failures, not
// the bytes of the struct.
inline void PrintTo(const Placering& p, std::ostream* os) { *os << p.navn; }

class PlaceringTest : public TekstTest, public testing::WithParamInterface<Placering> {};

TEST_P(PlaceringTest, OneLineIsAlignedInsideTheMargins) {
  const Placering& p = GetParam();
  tekst.SetAlignVandret(p.vandret);
  tekst.SetAlignLodret(p.lodret);
  tekst.SetMargenVenstre(2);
  tekst.SetMargenOppe(3);
  tekst.SetMargenHojre(4);
  tekst.SetMargenNede(1);
  // A coloured brush makes a filled background visible: characters are painted 4 wide in a 5 wide
  // cell, so the column at x + 4 would turn aqua if the text were not drawn on a clear brush.
  can.Brush().Color = clAqua;
  Skriv(Rect(0, 0, 40, 20), QStringLiteral("abc"));  // inside (2, 3, 36, 19): 34 x 16, text 15 x 10
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  // An entry without a fifth value expects no underline.
  EXPECT_EQ(Tag(), (Log{{p.x, p.y, QStringLiteral("abc"), Normal}}));
  // The text is drawn on a clear brush; afterwards the brush is solid in its colour again.
  EXPECT_EQ(billede.pixel(p.x + 4, p.y), qRgb(255, 255, 255)) << "the gap between two characters";
  EXPECT_EQ(can.Brush().Style, bsSolid);
  EXPECT_EQ(can.Brush().Color, clAqua);
}

// Centred: x = 2 + (34 - 15) / 2 = 11, with the half pixel dropped, and y = 3 + (16 - 10) / 2 = 6.
// Right and bottom: 36 - 15 = 21 and 19 - 10 = 9. Alignment values outside the enumerations behave
// as left and top.
const Placering Placeringer[] = {
    {"CentreCentre", tvCenter, tlCenter, 11, 6}, {"LeftTop", tvVenstre, tlOppe, 2, 3},
    {"RightBottom", tvHojre, tlNede, 21, 9},     {"CentreTop", tvCenter, tlOppe, 11, 3},
    {"UnknownIsLeftTop", TAlignVandret(7), TAlignLodret(9), 2, 3},
};

// The case name becomes part of the test name, so it must be unique in the table and hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(EnLinje, PlaceringTest, testing::ValuesIn(Placeringer),
                         [](const testing::TestParamInfo<Placering>& p) { return p.param.navn; });

TEST_F(TekstTest, StatesChooseTheirFontAndActiveOnesMoveTwoRightAndDown) {
  tekst.SetAlignVandret(tvVenstre);
  tekst.SetAlignLodret(tlOppe);
  // State 1 and state 3 take FontAktiv and move by the default offsets of 2, from (10, 10) to (12,
  // 12). The unknown state 9 is painted like state 0, in the caller's font and unmoved.
  for (std::uint8_t sit : {0, 1, 2, 3, 4, 9}) Skriv(Rect(10, 10, 50, 30), QStringLiteral("a"), sit);
  EXPECT_EQ(Tag(), (Log{{10, 10, QStringLiteral("a"), Normal},
                        {12, 12, QStringLiteral("a"), Aktiv},
                        {10, 10, QStringLiteral("a"), Over},
                        {12, 12, QStringLiteral("a"), Aktiv},
                        {10, 10, QStringLiteral("a"), Inaktiv},
                        {10, 10, QStringLiteral("a"), Normal}}));
}

TEST_F(TekstTest, WithTextKindsOnAPlainHoveredFieldTakesTheActiveFont) {
  tekst.SetTypeTekst(true);
  Skriv(Rect(0, 0, 40, 20), QStringLiteral("a"), FeltSit::Over);
  tekst.SetTypeTekst(false);
  Skriv(Rect(0, 0, 40, 20), QStringLiteral("a"), FeltSit::Over);
  const Log log = Tag();
  // Stops the test here on a wrong count, since the lines below index the log without a check of
  // their own.
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].Farve, Aktiv);
  EXPECT_EQ(log[1].Farve, Over);
}

TEST_F(TekstTest, RightAlignedSwitchAppliesToOneLineOnlyAndDoesNotStick) {
  int kald = 0;
  tekst.OnChange = [&](TObject*) { ++kald; };
  // The switch overrides the stored alignment while one line is laid out and never writes to it.
  // "abc" goes to 40 - 15 = 25 with it on and back to (40 - 15) / 2 = 12 with it off. The vertical
  // "a" between them stays centred at (40 - 5) / 2 = 17 although the switch is still on.
  tekst.SetHojreStillet(true);
  EXPECT_EQ(kald, 0);
  Skriv(Rect(0, 0, 40, 20), QStringLiteral("abc"));
  EXPECT_EQ(tekst.AlignVandret(), tvCenter);
  tekst.SetLodretTekst(true);
  Skriv(Rect(0, 0, 40, 20), QStringLiteral("a"));
  tekst.SetLodretTekst(false);
  tekst.SetHojreStillet(false);
  Skriv(Rect(0, 0, 40, 20), QStringLiteral("abc"));
  EXPECT_EQ(Tag(), (Log{{25, 5, QStringLiteral("abc"), Normal},
                        {17, 5, QStringLiteral("a"), Normal},
                        {12, 5, QStringLiteral("abc"), Normal}}));
  EXPECT_EQ(tekst.AlignVandret(), tvCenter);
}

TEST_F(TekstTest, TooWideALineIsCutAfterTheLastCharacterThatFits) {
  // "ab" takes 10 of the 12 pixels and a third character would need 15; what is left is then
  // centred by its own width, (12 - 10) / 2 = 1. In the next call "iW" is 2 + 8 = 10 wide, and (11
  // - 10) / 2 gives 0.
  Skriv(Rect(0, 0, 12, 20), QStringLiteral("abc"));
  Skriv(Rect(0, 0, 11, 20), QStringLiteral("iWa"));
  Skriv(Rect(0, 0, 4, 20), QStringLiteral("abc"));
  EXPECT_EQ(Tag(), (Log{{1, 5, QStringLiteral("ab"), Normal}, {0, 5, QStringLiteral("iW"), Normal}}))
      << "nothing when not even the first character fits";
}

TEST_F(TekstTest, ALineTallerThanTheRectangleIsNotDrawn) {
  Skriv(Rect(0, 0, 40, 9), QStringLiteral("a"));
  // Wrapping draws a first line in a rectangle exactly 10 high, but 9 is too little for it as
  // well.
  tekst.SetOpdelTekst(true);
  Skriv(Rect(0, 0, 40, 9), QStringLiteral("a"));
  EXPECT_TRUE(Tag().empty());
}

TEST_F(TekstTest, AmpersandsUnderlineTheNextCharacter) {
  // With this on, each character is drawn on its own so that one of them can be underlined, and
  // the row starts 2 right of the rectangle's edge. The marking ampersand takes no width: F at 2,
  // i at 2 + 5 = 7, l at 7 + 2 = 9. In "a&&b" the second ampersand is the marked character, 4
  // wide, which puts b at 11. One at the end marks nothing and is dropped.
  tekst.SetGenkey(true);
  tekst.SetAlignVandret(tvVenstre);
  tekst.SetAlignLodret(tlOppe);
  Skriv(Rect(0, 0, 60, 10), QStringLiteral("&Fil"));
  EXPECT_EQ(Tag(), (Log{{2, 0, QStringLiteral("F"), Normal, true},
                        {7, 0, QStringLiteral("i"), Normal},
                        {9, 0, QStringLiteral("l"), Normal}}));
  Skriv(Rect(0, 0, 60, 10), QStringLiteral("a&&b"));
  EXPECT_EQ(Tag(), (Log{{2, 0, QStringLiteral("a"), Normal},
                        {7, 0, QStringLiteral("&"), Normal, true},
                        {11, 0, QStringLiteral("b"), Normal}}));
  Skriv(Rect(0, 0, 60, 10), QStringLiteral("ab&"));
  EXPECT_EQ(Tag(), (Log{{2, 0, QStringLiteral("a"), Normal}, {7, 0, QStringLiteral("b"), Normal}}));
  // The underline is set on the canvas font for single characters and must not remain for whoever
  // draws next.
  EXPECT_FALSE(can.Font().Style().testFlag(fsUnderline));
}

TEST_F(TekstTest, WrappedTextThatFitsStartsAtTheTopLeftWhateverTheAlignment) {
  tekst.SetOpdelTekst(true);
  // Right and bottom would put the 10 x 10 text at (30, 30). Wrapped text starts at the left and
  // top margins instead, here (3, 4).
  tekst.SetAlignVandret(tvHojre);
  tekst.SetAlignLodret(tlNede);
  tekst.SetMargenVenstre(3);
  tekst.SetMargenOppe(4);
  Skriv(Rect(0, 0, 40, 40), QStringLiteral("ab"));
  EXPECT_EQ(Tag(), (Log{{3, 4, QStringLiteral("ab"), Normal}}));
}

struct Ombrydning {
  const char* navn;
  const char* tekst;
  int top, bredde, hojde, linieAfstand;
  std::vector<std::pair<int, const char*>> linjer;  // Y and text of each line drawn
};

inline void PrintTo(const Ombrydning& p, std::ostream* os) { *os << p.navn; }

class OmbrydningTest : public TekstTest, public testing::WithParamInterface<Ombrydning> {};

TEST_P(OmbrydningTest, DrawsEachWrappedLineAtItsHeight) {
  const Ombrydning& o = GetParam();
  tekst.SetOpdelTekst(true);
  tekst.SetLinieAfstand(o.linieAfstand);
  // The left edge is 5, so a line that fell back to x = 0 would not match; each wrapped line is
  // expected to begin at the rectangle's edge.
  Skriv(Rect(5, o.top, 5 + o.bredde, o.top + o.hojde), QString::fromUtf8(o.tekst));
  Log forventet;
  for (const auto& [y, linje] : o.linjer) forventet.push_back({5, y, QString::fromUtf8(linje), Normal});
  EXPECT_EQ(Tag(), forventet);
}

// "ab cd" is 10 + 3 + 10 = 23 wide and breaks at 20, while "a b" is 13 and stays whole. A line is
// drawn only if it ends inside: in height 29 the third would end at 30. The step is font height
// plus spacing, so -15 gives 10 - 15 = -5 and lines at 20, 15 and 10. When W, 8 wide, meets a line
// of 6, painting ends and the b after it is not drawn either.
const Ombrydning Ombrydninger[] = {
    {"AtSpacesWhichAreDropped", "ab cd ef", 0, 20, 40, 0, {{0, "ab"}, {10, "cd"}, {20, "ef"}}},
    {"SpacesInsideALineStay", "a b cd", 0, 20, 40, 0, {{0, "a b"}, {10, "cd"}}},
    {"ALongWordBetweenCharacters", "abcdefgh", 0, 20, 40, 0, {{0, "abcd"}, {10, "efgh"}}},
    {"WithExtraLineSpacing", "ab cd ef", 0, 20, 40, 2, {{0, "ab"}, {12, "cd"}, {24, "ef"}}},
    {"StopsAtTheLastWholeLine", "ab cd ef", 0, 20, 29, 0, {{0, "ab"}, {10, "cd"}}},
    {"TheFirstLineIsAlwaysDrawn", "ab cd ef", 0, 20, 10, 0, {{0, "ab"}}},
    {"ACharacterWiderThanTheLine", "aWb", 0, 6, 60, 0, {{0, "a"}}},
    {"ZeroLineStepEnds", "aWb", 0, 6, 60, -10, {{0, "a"}}},
    {"NegativeLineStepMovesUp", "ab cd ef", 20, 12, 40, -15, {{20, "ab"}, {15, "cd"}, {10, "ef"}}},
};

INSTANTIATE_TEST_SUITE_P(Opdelt, OmbrydningTest, testing::ValuesIn(Ombrydninger),
                         [](const testing::TestParamInfo<Ombrydning>& p) { return p.param.navn; });

TEST_F(TekstTest, VerticalTextIsCentredCharacterByCharacterWithHalfHeightSpaces) {
  tekst.SetLodretTekst(true);
  // The column is 10 + 5 + 10 = 25 high, as a space counts half a line: it starts at (50 - 25) / 2
  // = 12 and b follows at 12 + 15 = 27. Across, (20 - 5) / 2 = 7. With bottom alignment it starts
  // at 20 and b ends at 45, not at the edge.
  Skriv(Rect(0, 0, 20, 50), QStringLiteral("a b"));
  tekst.SetAlignLodret(tlNede);
  tekst.SetAlignVandret(tvHojre);
  Skriv(Rect(0, 0, 20, 50), QStringLiteral("a b"));
  EXPECT_EQ(Tag(), (Log{{7, 12, QStringLiteral("a"), Normal},
                        {7, 27, QStringLiteral("b"), Normal},
                        {15, 20, QStringLiteral("a"), Normal},
                        {15, 35, QStringLiteral("b"), Normal}}));
}

TEST_F(TekstTest, VerticalTextStopsAtTheLastWholeCharacterButAlwaysDrawsTheFirst) {
  tekst.SetLodretTekst(true);
  tekst.SetAlignVandret(tvVenstre);
  // Six characters need 60, so the column starts at the top although the vertical alignment is
  // still centred, and c is left out because it would end at 30. In the next call x is drawn in a
  // height of only 5, where a horizontal line would be skipped.
  Skriv(Rect(0, 0, 20, 25), QStringLiteral("abcdef"));
  Skriv(Rect(0, 0, 20, 5), QStringLiteral("xyz"));
  Skriv(Rect(0, 0, 4, 50), QStringLiteral("abc"));  // "A" does not fit across
  EXPECT_EQ(Tag(), (Log{{0, 0, QStringLiteral("a"), Normal},
                        {0, 10, QStringLiteral("b"), Normal},
                        {0, 0, QStringLiteral("x"), Normal}}));
}

TEST_F(TekstTest, VerticalAmpersandsAreCharactersUnlessUnderliningIsOn) {
  tekst.SetLodretTekst(true);
  tekst.SetAlignVandret(tvVenstre);
  tekst.SetAlignLodret(tlOppe);
  Skriv(Rect(0, 0, 20, 60), QStringLiteral("&b"));
  // Now the ampersand takes no place of its own: b is underlined, the column starts 5 below the
  // top edge and c follows 10 further down.
  tekst.SetGenkey(true);
  Skriv(Rect(0, 0, 20, 60), QStringLiteral("&bc"));
  EXPECT_EQ(Tag(), (Log{{0, 0, QStringLiteral("&"), Normal},
                        {0, 10, QStringLiteral("b"), Normal},
                        {0, 5, QStringLiteral("b"), Normal, true},
                        {0, 15, QStringLiteral("c"), Normal}}));
}

struct Relief {
  const char* navn;
  // Changes the painter before drawing, so the same checks run over each of its layouts; an empty
  // function keeps the single line.
  std::function<void(TCompoTekst&)> layout;
  const char* tekst;
};

inline void PrintTo(const Relief& p, std::ostream* os) { *os << p.navn; }

class ReliefTest : public TekstTest, public testing::WithParamInterface<Relief> {};

TEST_P(ReliefTest, DrawsTheDepthCopyOffsetFirstAndTheTextOnTop) {
  GetParam().layout(tekst);
  tekst.SetTypeTekst(true);
  // DybdeLodret moves the depth copy along X and DybdeVandret along Y, whatever the names suggest.
  // The two values differ so that swapped axes would show in the offsets below.
  tekst.SetDybdeLodret(1);
  tekst.SetDybdeVandret(2);
  const QString s = QString::fromUtf8(GetParam().tekst);
  for (TTekstType type : {ttNormal, ttUd, ttInd}) {
    tekst.SetAktiv(type);
    Skriv(Rect(10, 10, 50, 50), s, FeltSit::Aktiv);
    const Log log = Tag();
    if (type == ttNormal) {
      for (const Tegnet& t : log) EXPECT_EQ(t.Farve, Aktiv);
      continue;
    }
    // Both passes must log the same number of pieces, depth copy first, so that entry i pairs with
    // entry n + i. This also holds for layouts that log a piece per line or per character.
    ASSERT_EQ(log.size() % 2, 0u);
    const std::size_t n = log.size() / 2;
    ASSERT_GT(n, 0u);
    // ttUd puts the copy up and to the left of the text, ttInd down and to the right.
    const int dx = type == ttUd ? -1 : 1, dy = type == ttUd ? -2 : 2;
    for (std::size_t i = 0; i < n; ++i) {
      EXPECT_EQ(log[i].Farve, Dybde);
      EXPECT_EQ(log[n + i].Farve, Aktiv);
      EXPECT_EQ(log[i].Tekst, log[n + i].Tekst);
      EXPECT_EQ(log[i].X, log[n + i].X + dx);
      EXPECT_EQ(log[i].Y, log[n + i].Y + dy);
    }
  }
}

const Relief Reliefs[] = {
    {"OneLine", [](TCompoTekst&) {}, "abc"},
    {"OneLineCut", [](TCompoTekst&) {}, "abcdefghijk"},
    {"Wrapped", [](TCompoTekst& t) { t.SetOpdelTekst(true); }, "ab cd ef gh ij"},
    {"Vertical", [](TCompoTekst& t) { t.SetLodretTekst(true); }, "abc"},
    {"Underlined", [](TCompoTekst& t) { t.SetGenkey(true); }, "&abc"},
};

INSTANTIATE_TEST_SUITE_P(Relief, ReliefTest, testing::ValuesIn(Reliefs),
                         [](const testing::TestParamInfo<Relief>& p) { return p.param.navn; });

TEST_F(TekstTest, AReliefPassEndsWithTheCallAndTheMainTextUsesTheCutOfTheDepthCopy) {
  tekst.SetTypeTekst(true);
  tekst.SetNormal(ttInd);
  // The shift of 3 leaves 23 - 3 = 20 pixels for the copy, room for four characters of 5. Drawing
  // twice shows that neither the shift nor the cut carries over into the next call.
  tekst.SetDybdeLodret(3);
  tekst.SetAlignVandret(tvVenstre);
  // The depth copy is cut to what fits once shifted; the main text draws that.
  Skriv(Rect(0, 0, 23, 20), QStringLiteral("abcde"));
  Skriv(Rect(0, 0, 23, 20), QStringLiteral("abcde"));
  EXPECT_EQ(Tag(), (Log{{3, 5, QStringLiteral("abcd"), Dybde},
                        {0, 5, QStringLiteral("abcd"), Normal},
                        {3, 5, QStringLiteral("abcd"), Dybde},
                        {0, 5, QStringLiteral("abcd"), Normal}}));
}

TEST_F(TekstTest, NoReliefPassWhenTheDepthCopyDoesNotFit) {
  tekst.SetTypeTekst(true);
  tekst.SetNormal(ttUd);
  // A depth font 30 high cannot fit in 20. The main text, 10 high, would fit, but it is not drawn
  // without its copy.
  tekst.SetFontDybde(TFont(QStringLiteral("D"), -30, Dybde));
  Skriv(Rect(0, 0, 40, 20), QStringLiteral("abc"));
  EXPECT_TRUE(Tag().empty());
}

TEST_F(TekstTest, TextBlocksLandOnThePixelsOfTheLayout) {
  tekst.SetAlignVandret(tvVenstre);
  tekst.SetAlignLodret(tlOppe);
  Skriv(Rect(3, 2, 40, 20), QStringLiteral("ab"));
  // The sampled square starts one pixel up and left of the text at (3, 2), so the ring of dots
  // proves that nothing spills over the edges.
  EXPECT_EQ(Tegning(billede, QRect(2, 1, 12, 12), {{qRgb(255, 255, 255), '.'}, {qRgb(0, 0, 0), '#'}}),
            Linjer({
                "............",
                ".####.####..",
                ".####.####..",
                ".####.####..",
                ".####.####..",
                ".####.####..",
                ".####.####..",
                ".####.####..",
                ".####.####..",
                ".####.####..",
                ".####.####..",
                "............",
            }));
}

TEST_F(TekstTest, ExtremeSettingsDrawNothingOutsideAndEnd) {
  for (int v : {INT_MAX, INT_MIN}) {
    tekst.SetMargenVenstre(v);
    tekst.SetMargenOppe(v);
    // Halved before the sign changes, because -INT_MIN does not fit in an int.
    tekst.SetMargenHojre(-(v / 2));
    tekst.SetMargenNede(-(v / 2));
    tekst.SetAktivVandret(v);
    tekst.SetAktivLodret(v);
    tekst.SetLinieAfstand(v);
    for (bool opdelt : {false, true})
      for (bool lodret : {false, true}) {
        tekst.SetOpdelTekst(opdelt);
        tekst.SetLodretTekst(lodret);
        for (std::uint8_t sit = 0; sit < 5; ++sit)
          Skriv(Rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX), QStringLiteral("ab cd WWW efg"), sit);
      }
  }
  // Reaching this line is the whole check; an overflow in the layout shows only in a build with a
  // sanitizer.
  SUCCEED() << "no sanitizer report and no endless loop";
}

// Every setter but HojreStillet's notifies, also with the value held.
TEST(TekstIndstillinger, EverySetterButTheRightAlignedSwitchNotifies) {
  TCompoTekst t;
  int kald = 0;
  t.OnChange = [&](TObject* afsender) {
    EXPECT_EQ(afsender, &t);
    ++kald;
  };
  // Each call writes back the value just read, so a setter that notified only on a change would
  // leave the count short.
  const std::vector<std::function<void()>> settere = {
      [&] { t.SetMargenOppe(t.MargenOppe()); },       [&] { t.SetMargenNede(t.MargenNede()); },
      [&] { t.SetMargenVenstre(t.MargenVenstre()); }, [&] { t.SetLinieAfstand(t.LinieAfstand()); },
      [&] { t.SetMargenHojre(t.MargenHojre()); },     [&] { t.SetAlignLodret(t.AlignLodret()); },
      [&] { t.SetAlignVandret(t.AlignVandret()); },   [&] { t.SetOpdelTekst(t.OpdelTekst()); },
      [&] { t.SetAktivLodret(t.AktivLodret()); },     [&] { t.SetAktivVandret(t.AktivVandret()); },
      [&] { t.SetGenkey(t.Genkey()); },               [&] { t.SetLodretTekst(t.LodretTekst()); },
      [&] { t.SetFontAktiv(t.FontAktiv()); },         [&] { t.SetFontInAktiv(t.FontInAktiv()); },
      [&] { t.SetInaktiv(t.Inaktiv()); },             [&] { t.SetOverAktiv(t.OverAktiv()); },
      [&] { t.SetAktiv(t.Aktiv()); },                 [&] { t.SetOver(t.Over()); },
      [&] { t.SetNormal(t.Normal()); },               [&] { t.SetTypeTekst(t.TypeTekst()); },
      [&] { t.SetDybdeLodret(t.DybdeLodret()); },     [&] { t.SetDybdeVandret(t.DybdeVandret()); },
      [&] { t.SetFontDybde(t.FontDybde()); },         [&] { t.SetFontOver(t.FontOver()); },
  };
  for (const auto& saet : settere) saet();
  EXPECT_EQ(kald, int(settere.size()));
  t.SetHojreStillet(true);
  // The getter returns the painter's own font by reference, so this edit bypasses SetFontAktiv and
  // OnChange with it.
  t.FontAktiv().SetHeight(-20);
  EXPECT_EQ(kald, int(settere.size())) << "the switch and a font changed in place do not notify";
}

TEST(TekstIndstillinger, StartCentredWithTheirDefaultsAndCopyAssignedFonts) {
  TCompoTekst t;
  EXPECT_EQ(t.AktivVandret(), 2);
  EXPECT_EQ(t.AktivLodret(), 2);
  EXPECT_EQ(t.AlignVandret(), tvCenter);
  EXPECT_EQ(t.AlignLodret(), tlCenter);
  EXPECT_EQ(t.Normal(), ttNormal);
  EXPECT_EQ(t.DybdeLodret(), 0);
  EXPECT_FALSE(t.OpdelTekst() || t.Genkey() || t.LodretTekst() || t.HojreStillet() || t.TypeTekst());
  EXPECT_EQ(t.FontOver(), TFont());

  TFont givet(QStringLiteral("Tahoma"), -13, clLime, fsBold);
  t.SetFontOver(givet);
  // Changed after the call, so a painter that merely referred to the caller's font would report
  // -40.
  givet.SetHeight(-40);
  EXPECT_EQ(t.FontOver().Height(), -13) << "the painter keeps its own copy";
  EXPECT_EQ(t.FontOver().Color(), clLime);
}

}  // namespace
