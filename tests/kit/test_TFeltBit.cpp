// The field bitmaps: the picture index of every kind and state, where and
// how the picture is drawn on the pixels, and the setters' notifications.

#include "kit/TFeltBit.h"
#include "tests/TestHjaelp.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Checks which picture a field bitmap chooses, which pixels it paints and which of its setters
// notify. The choice is a pure calculation, tested from a table of kinds, states and numbers.
// Drawing runs through a small image list of solid colours onto a white canvas, and the bounding
// box of a colour then tells where the picture landed. The remaining tests use the bitmap without
// a canvas, to count its change notifications and to fetch a picture from the list.
struct Valg {
  const char* navn;
  TBitType type;
  std::uint8_t sit;
  bool animation;
  long long indeks;
  // The defaults let most cases stop after indeks; the last ones give all four, in this order.
  long long N = 10, A = 3, S = 4, T = 2;
};

void PrintTo(const Valg& v, std::ostream* os) { *os << v.navn; }

class Billedvalg : public testing::TestWithParam<Valg> {};

TEST_P(Billedvalg, ChoosesThePictureByKindAndState) {
  const Valg& v = GetParam();
  // Indeks is static, so no list or canvas is needed; note that it takes the four numbers before
  // animation and state, unlike the order in Valg. A result of -1 means no picture. btDual gives 4
  // in states 0 and 4 and 5 in states 1 to 3. The animation flag decides for btUnikTrio in state
  // 2: 25 with it, 17 without. Unknown states count as state 4.
  EXPECT_EQ(TFeltBit::Indeks(v.type, v.N, v.A, v.S, v.T, v.animation, v.sit), v.indeks);
}

// N 10, A 3, S 4, T 2 unless a case says otherwise.
INSTANTIATE_TEST_SUITE_P(
    FeltBit, Billedvalg,
    testing::Values(
        Valg{"IngenNormal", btIngen, 0, false, -1}, Valg{"IngenAktiv", btIngen, 1, true, -1},
        Valg{"SimpelNormal", btSimpel, 0, false, 6}, Valg{"SimpelInaktiv", btSimpel, 4, false, 6},
        Valg{"DualNormal", btDual, 0, false, 4}, Valg{"DualAktiv", btDual, 1, false, 5},
        Valg{"DualOver", btDual, 2, false, 5}, Valg{"DualOverAktiv", btDual, 3, false, 5},
        Valg{"DualInaktiv", btDual, 4, false, 4},
        Valg{"TrioNormal", btTrio, 0, false, 4}, Valg{"TrioAktiv", btTrio, 1, false, 6},
        Valg{"TrioOver", btTrio, 2, false, 5}, Valg{"TrioOverAktiv", btTrio, 3, false, 6},
        Valg{"TrioInaktivByItsOwnNumber", btTrio, 4, false, 10},
        Valg{"UnikTrioNormal", btUnikTrio, 0, false, 10}, Valg{"UnikTrioAktiv", btUnikTrio, 1, false, 20},
        Valg{"UnikTrioOverAnimated", btUnikTrio, 2, true, 25}, Valg{"UnikTrioOverStill", btUnikTrio, 2, false, 17},
        Valg{"UnikTrioOverAktiv", btUnikTrio, 3, true, 20}, Valg{"UnikTrioInaktiv", btUnikTrio, 4, false, 10},
        Valg{"UnikSimpelNormal", btUnikSimpel, 0, false, 20}, Valg{"UnikSimpelOver", btUnikSimpel, 2, true, 20},
        Valg{"UnikDualNormal", btUnikDual, 0, false, 10}, Valg{"UnikDualAktiv", btUnikDual, 1, false, 17},
        Valg{"UnikDualOver", btUnikDual, 2, false, 17}, Valg{"UnikDualOverAktiv", btUnikDual, 3, false, 17},
        Valg{"UnikDualInaktiv", btUnikDual, 4, false, 10},
        Valg{"AniOverNormal", btAniOver, 0, false, 10}, Valg{"AniOverAktiv", btAniOver, 1, false, 17},
        Valg{"AniOverOver", btAniOver, 2, false, 22}, Valg{"AniOverOverAktiv", btAniOver, 3, false, 17},
        Valg{"AniOverInaktiv", btAniOver, 4, false, 10},
        Valg{"UnknownStateAsInaktiv", btTrio, 9, false, 10}, Valg{"UnknownStateAsInaktivDual", btDual, 200, false, 4},
        // Other field counts, start offsets, field numbers and animation frames.
        Valg{"TrioStart4Over", btTrio, 2, false, 5, 7, 3, 4, 0},
        Valg{"UnikDualField1Normal", btUnikDual, 0, false, 1, 1, 3, 0, 0},
        Valg{"UnikDualField1Aktiv", btUnikDual, 1, false, 4, 1, 3, 0, 0},
        Valg{"AniOverHoveredField0Frame2", btAniOver, 2, true, 8, 0, 3, 0, 2}),
    [](const auto& p) { return std::string(p.param.navn); });

// A 64 × 64 white canvas and a list whose pictures are solid colours.
class BilledTegning : public testing::Test {
 protected:
  // btSimpel picks the same picture whatever state the tests draw in, so a list with one picture
  // is enough and only placement and style vary.
  BilledTegning() : billede(64, 64, QImage::Format_RGB32), can(&billede) {
    billede.fill(Qt::white);
    bit.SetBitmapListe(&liste);
    bit.SetBitType(btSimpel);
  }

  // The list's size is set before pictures are added, and each picture is made in that size. After
  // a second call with another size, index 0 is the new picture, which the rounding test relies
  // on.
  void Liste(int bredde, int hojde, std::initializer_list<QRgb> farver) {
    liste.SetWidth(bredde);
    liste.SetHeight(hojde);
    for (QRgb farve : farver) {
      QImage b(bredde, hojde, QImage::Format_RGB32);
      b.fill(farve);
      liste.Add(b);
    }
  }
  // The bounding box of the pixels of a colour, empty if there are none.
  QRect Omraade(QRgb farve) const {
    // Starts as a null rectangle, and uniting with that gives the other operand, so the first
    // matching pixel becomes the box and later ones extend it.
    QRect r;
    for (int y = 0; y < billede.height(); ++y)
      for (int x = 0; x < billede.width(); ++x)
        if (billede.pixel(x, y) == (farve | 0xFF000000u)) r |= QRect(x, y, 1, 1);
    return r;
  }

  // Declared before can, which is constructed with its address.
  QImage billede;
  TCanvas can;
  TImageList liste;
  TFeltBit bit;
  static constexpr QRgb Roed = qRgb(255, 0, 0);
};

TEST_F(BilledTegning, ScalingShrinksToTheBoxKeepingProportionsAndCentres) {
  Liste(64, 32, {Roed});
  // FeltDim makes the whole field the box. The factor is the smaller of 32 / 64 and 32 / 32, so 64
  // x 32 becomes 32 x 16; centring then adds (32 - 16) / 2 = 8 above it.
  bit.SetFeltDim(true);
  bit.SetScale(true);
  EXPECT_TRUE(bit.PutBitmapListe(0, can, Rect(0, 0, 32, 32), FeltSit::Normal));
  EXPECT_EQ(Omraade(Roed), QRect(0, 0, 32, 16));
  // Cleared between drawings, since Omraade would otherwise include what the previous one left.
  billede.fill(Qt::white);
  bit.SetCentrer(true);
  bit.PutBitmapListe(0, can, Rect(0, 0, 32, 32), FeltSit::Normal);
  EXPECT_EQ(Omraade(Roed), QRect(0, 8, 32, 16)) << "8 pixels lower";
}

TEST_F(BilledTegning, ScalingNeverEnlargesAndRoundsHalvesToEven) {
  Liste(10, 10, {Roed});
  bit.SetFeltDim(true);
  bit.SetScale(true);
  // The field would allow a factor of 4, but it stops at 1 and the picture keeps its 10 x 10.
  bit.PutBitmapListe(0, can, Rect(0, 0, 40, 40), FeltSit::Normal);
  EXPECT_EQ(Omraade(Roed), QRect(0, 0, 10, 10));
  // 20 × 5 into 10 wide: factor 0.5, 5 × 0.5 = 2.5 goes to 2.
  Liste(20, 5, {qRgb(0, 0, 255)});
  billede.fill(Qt::white);
  bit.PutBitmapListe(0, can, Rect(0, 0, 10, 40), FeltSit::Normal);
  EXPECT_EQ(Omraade(qRgb(0, 0, 255)), QRect(0, 0, 10, 2));
}

TEST_F(BilledTegning, CentringWithoutScalingDrawsAtTheOwnSize) {
  Liste(10, 10, {Roed});
  bit.SetFeltDim(true);
  bit.SetCentrer(true);
  // There are 31 - 10 = 21 pixels to share, and the half of 10.5 is dropped. QRect built from two
  // points includes both corners, so (19, 19) means an end at 20.
  bit.PutBitmapListe(0, can, Rect(0, 0, 31, 31), FeltSit::Normal);
  EXPECT_EQ(Omraade(Roed), QRect(QPoint(10, 10), QPoint(19, 19))) << "(10, 10) to (20, 20)";
}

TEST_F(BilledTegning, TheBoxTakesOffsetsAndSizeAndAnActiveFieldIsShifted) {
  Liste(4, 4, {Roed});
  bit.SetX1(2);
  bit.SetY1(3);
  bit.SetBredde(10);
  bit.SetHojde(6);
  // The box starts at 5 + 2 = 7 and 5 + 3 = 8 and ends one short of start plus size, at 7 + 10 - 1
  // = 16 and 8 + 6 - 1 = 13. Those ends are not painted, so the 4 x 4 picture is stretched to 9 x
  // 5.
  bit.PutBitmapListe(0, can, Rect(5, 5, 40, 40), FeltSit::Normal);
  EXPECT_EQ(Omraade(Roed), QRect(QPoint(7, 8), QPoint(15, 12))) << "stretched into (7, 8, 16, 13)";
  billede.fill(Qt::white);
  // Here Vandret moves along X and Lodret along Y: (7, 8) becomes (10, 9), with the size
  // unchanged.
  bit.SetAktivVandret(3);
  bit.SetAktivLodret(1);
  bit.PutBitmapListe(0, can, Rect(5, 5, 40, 40), FeltSit::OverAktiv);
  EXPECT_EQ(Omraade(Roed), QRect(QPoint(10, 9), QPoint(18, 13)));
}

TEST_F(BilledTegning, AZeroBoxEndsBeforeItsStartAndShowsNothing) {
  Liste(4, 4, {Roed});
  // With width and height 0 the end falls at 5 - 1 = 4, before the start at 5. The result is still
  // true: it says that a picture was chosen, not that pixels changed.
  EXPECT_TRUE(bit.PutBitmapListe(0, can, Rect(5, 5, 40, 40), FeltSit::Normal));
  EXPECT_TRUE(Omraade(Roed).isEmpty());
}

TEST_F(BilledTegning, RealSizeDrawsAFittingPictureAsItIsAndStretchesOneThatDoesNot) {
  Liste(8, 6, {Roed});
  bit.SetRealDim(true);
  EXPECT_EQ(bit.Bredde(), 8);
  EXPECT_EQ(bit.Hojde(), 6);
  bit.PutBitmapListe(0, can, Rect(2, 2, 40, 40), FeltSit::Normal);
  EXPECT_EQ(Omraade(Roed), QRect(2, 2, 8, 6));
  billede.fill(Qt::white);
  // This field is only 4 wide, too narrow for 8, so the picture fills its 4 x 18 without keeping
  // proportions: narrower but taller than it was.
  bit.PutBitmapListe(0, can, Rect(2, 2, 6, 20), FeltSit::Normal);
  EXPECT_EQ(Omraade(Roed), QRect(2, 2, 4, 18)) << "stretched into the field";
}

TEST_F(BilledTegning, TransparentPixelsAreLeftOutAndDisabledPicturesBlended) {
  QImage b(4, 4, QImage::Format_RGB32);
  b.fill(Roed);
  b.setPixel(1, 1, qRgb(0, 255, 0));
  liste.SetWidth(4);
  liste.SetHeight(4);
  liste.Add(b);
  bit.SetFeltDim(true);
  bit.SetGennemsigtig(true);
  bit.SetTransFarve(clRed);
  // A blue ground shows where red was left out; on white, a skipped pixel could not be told from
  // one painted white.
  billede.fill(qRgb(0, 0, 255));
  bit.PutBitmapListe(0, can, Rect(0, 0, 4, 4), FeltSit::Normal);
  EXPECT_EQ(Tegning(billede, QRect(0, 0, 4, 2), {{qRgb(0, 0, 255), 'b'}, {qRgb(0, 255, 0), 'g'}}),
            Linjer({"bbbb", "bgbb"}));

  // Must be off here, or the red pixels would be left out and there would be nothing to blend.
  bit.SetGennemsigtig(false);
  liste.SetBlendColor(clWhite);
  bit.PutBitmapListe(0, can, Rect(0, 0, 4, 4), FeltSit::Inaktiv);
  EXPECT_EQ(billede.pixel(0, 0), qRgb(255, 127, 127)) << "half way to the blend colour";
  // The style is set on the list itself, so it outlives the call and other users of the list see
  // it. The next drawing, in state Over, has to set it back, which the plain red pixel below
  // confirms.
  EXPECT_EQ(liste.DrawingStyle(), dsSelected) << "the list keeps the style last set";
  bit.PutBitmapListe(0, can, Rect(0, 0, 4, 4), FeltSit::Over);
  EXPECT_EQ(billede.pixel(0, 0), Roed);
}

TEST_F(BilledTegning, AnAnimatedTransparentPictureClearsItsBoxFirst) {
  Liste(6, 5, {Roed});
  bit.SetGennemsigtig(true);
  // The whole picture is the transparent colour, so the only thing that can show is the box filled
  // with CompoColor first, in the picture's own 6 x 5. Without that fill, the previous frame would
  // show through the transparent parts.
  bit.SetTransFarve(clRed);
  bit.SetAnimation(true);
  bit.SetCompoColor(clLime);
  bit.PutBitmapListe(0, can, Rect(10, 10, 40, 40), FeltSit::Normal);
  EXPECT_EQ(Omraade(qRgb(0, 255, 0)), QRect(10, 10, 6, 5));
}

TEST_F(BilledTegning, NothingIsDrawnWithoutAPictureToDraw) {
  Liste(4, 4, {Roed, Roed});
  bit.SetBitType(btUnikDual);
  bit.SetAntal(2);
  // The list holds pictures 0 and 1. Number 1 reaches the last of them; 2 lies past the end and -1
  // before the start, and both return false.
  EXPECT_TRUE(bit.PutBitmapListe(1, can, Rect(0, 0, 4, 4), FeltSit::Normal));
  EXPECT_FALSE(bit.PutBitmapListe(2, can, Rect(0, 0, 4, 4), FeltSit::Normal));
  EXPECT_FALSE(bit.PutBitmapListe(-1, can, Rect(0, 0, 4, 4), FeltSit::Normal));
  bit.SetBitType(btIngen);
  EXPECT_FALSE(bit.PutBitmapListe(0, can, Rect(0, 0, 4, 4), FeltSit::Normal));
  // Back to a kind that has a picture, so the false below can only come from the missing list.
  bit.SetBitType(btSimpel);
  bit.SetBitmapListe(nullptr);
  EXPECT_FALSE(bit.PutBitmapListe(0, can, Rect(0, 0, 4, 4), FeltSit::Normal));
}

TEST(FeltBit, SettersNotifyAsTheirKindSays) {
  TFeltBit bit;
  int kald = 0;
  bit.OnChange = [&](TObject* afsender) {
    EXPECT_EQ(afsender, &bit);
    ++kald;
  };
  // Resets the counter, runs one action and returns how often it notified, so the order of the
  // checks does not affect the counts.
  const auto efter = [&](const std::function<void()>& saet) {
    kald = 0;
    saet();
    return kald;
  };
  TImageList liste(12, 9);
  // Always notify, also with the value held.
  EXPECT_EQ(efter([&] { bit.SetBitmapListe(nullptr); }), 1);
  EXPECT_EQ(efter([&] { bit.SetX1(0); }), 1);
  EXPECT_EQ(efter([&] { bit.SetY1(0); }), 1);
  EXPECT_EQ(efter([&] { bit.SetBredde(0); }), 1);
  EXPECT_EQ(efter([&] { bit.SetHojde(0); }), 1);
  EXPECT_EQ(efter([&] { bit.SetScale(false); }), 1);
  EXPECT_EQ(efter([&] { bit.SetCentrer(false); }), 1);
  // Only a change notifies.
  EXPECT_EQ(efter([&] { bit.SetBitType(btIngen); }), 0);
  EXPECT_EQ(efter([&] { bit.SetBitType(btDual); }), 1);
  EXPECT_EQ(efter([&] { bit.SetGennemsigtig(false); }), 0);
  EXPECT_EQ(efter([&] { bit.SetTransFarve(0); }), 0);
  EXPECT_EQ(efter([&] { bit.SetStartIndex(3); }), 1);
  EXPECT_EQ(efter([&] { bit.SetFeltDim(false); }), 0);
  // Silent.
  EXPECT_EQ(efter([&] {
              // Seven setters share one count: zero in total means that none of them notifies,
              // even when given a new value.
              bit.SetAntal(3);
              bit.SetAktivLodret(2);
              bit.SetAktivVandret(2);
              bit.SetTimerNr(1);
              bit.SetAnimation(true);
              bit.SetCompoColor(clRed);
              bit.SetJpgKvalitet(50);
            }),
            0);

  // RealDim and FeltDim exclude each other; RealDim takes the list's size.
  bit.SetBitmapListe(&liste);
  // Set first, so that switching RealDim on has something to clear; clearing it adds no second
  // notification.
  bit.SetFeltDim(true);
  EXPECT_EQ(efter([&] { bit.SetRealDim(true); }), 1);
  EXPECT_FALSE(bit.FeltDim());
  EXPECT_EQ(bit.Bredde(), 12);
  EXPECT_EQ(bit.Hojde(), 9);
  TImageList stor(30, 20);
  // RealDim is still on, so the stored size follows the new list without another SetRealDim call.
  bit.SetBitmapListe(&stor);
  EXPECT_EQ(bit.Bredde(), 30) << "a new list under RealDim gives its size";
  EXPECT_EQ(efter([&] { bit.SetFeltDim(true); }), 1);
  EXPECT_FALSE(bit.RealDim());
}

TEST(FeltBit, FetchesAPictureAsTheListRendersIt) {
  TImageList liste(3, 2);
  QImage b(3, 2, QImage::Format_ARGB32);
  b.fill(Qt::transparent);
  b.setPixel(0, 0, qRgb(0, 0, 0));
  liste.Add(b);
  TFeltBit bit;
  QImage hentet;
  // Without a list the output image is left as it was, here null.
  bit.HentBitmap(0, hentet);
  EXPECT_TRUE(hentet.isNull()) << "no list, nothing fetched";
  bit.SetBitmapListe(&liste);
  bit.HentBitmap(0, hentet);
  // Stops on a wrong size, since reading a pixel outside the image gives no meaningful colour.
  ASSERT_EQ(hentet.size(), QSize(3, 2));
  EXPECT_EQ(hentet.pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(hentet.pixel(1, 0), qRgb(255, 255, 255)) << "composed over white";
}

}  // namespace
