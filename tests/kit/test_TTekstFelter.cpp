// The bitmap, text and information grids: pictures and texts in their
// fields, the growth rules of the texts, redrawing in place, the animation
// on Qt's event loop, and a text painter shared by two panels.

#include "platform/TTimer.h"
#include "platform/EFejl.h"
#include "kit/Felter.h"
#include "tests/kit/FastSkrift.h"
#include "tests/TestHjaelp.h"

#include <QTest>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// The grids are tested through what they paint and report: skrift logs the text, place and colour
// of what the canvas draws, and pixels of Billede show fills and pictures. A test sets the grid
// up, calls Repaint to lay out the fields, then makes a change and checks whether it was drawn in
// place or left the grid Ugyldig. The animation is driven through TTimerUr or by calling AniStep
// directly, and OnAni records which field and frame each step reports. In the fixtures the painter
// and the picture list are declared before the grid that points to them.
QStringList Tekster(const std::vector<Tegnet>& log) {
  QStringList t;
  for (const Tegnet& x : log) t << x.Tekst;
  return t;
}

TEST(TekstInfo, ANewPanelIsAFramedColumnOfFourTooltipFields) {
  TTekstInfo info;
  EXPECT_EQ(info.size(), QSize(80, 80));
  EXPECT_EQ(info.AntalVandret(), 1);
  EXPECT_EQ(info.AntalLodret(), 4);
  EXPECT_EQ(info.AntalFelter(), 4);
  EXPECT_EQ(info.AntalIalt(), 0);
  EXPECT_TRUE(info.AutoDim());
  // Construction sets the counts but lays out no fields. That waits for a repaint, and the
  // numbering rule of Tekst depends on it.
  EXPECT_FALSE(info.FelterBeregnet());
  EXPECT_EQ(info.GrundRamme()->Bredde(), 1);
  EXPECT_EQ(info.GrundRamme()->Art(), rtInd);
  EXPECT_EQ(info.GrundRamme()->AfstandLodret(), 4);
  EXPECT_TRUE(info.FeltRamme()->FarveFelt());
  EXPECT_EQ(info.FeltRamme()->FeltFarve(), clInfoBk);
  EXPECT_EQ(info.FeltBitmap()->BitType(), btIngen);
  EXPECT_EQ(info.CompoTekst(), nullptr);
}

// An information panel of three texts drawn with fixed metrics.
class Panel : public testing::Test {
 protected:
  Panel() {
    info.Canvas().SetTekstTegner(&skrift);
    info.SetBounds(0, 0, 120, 100);
    info.FeltRamme()->SetBredde(0);
    info.SetCompoTekst(&tekst);
    info.SetFont(TFont(QStringLiteral("Tahoma"), -13, clBlack));
  }

  // The order matters: members are destroyed in reverse, so info goes while the text painters it
  // points to still exist.
  FastSkrift skrift;
  TCompoTekst tekst;
  TTekstInfo info;
};

TEST_F(Panel, ShowsItsTextsInTheFirstFieldsAndLeavesTheRestEmpty) {
  info.SetTekstListe({QStringLiteral("en"), QStringLiteral("to"), QStringLiteral("tre")});
  info.Repaint();
  // The panel has four fields but only three log entries: a field without a text makes no call to
  // the painter.
  ASSERT_EQ(skrift.Log.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const TRect& IR = info.Felt()[i].IR;
    EXPECT_GE(skrift.Log[i].Y, IR.Top);
    EXPECT_LT(skrift.Log[i].Y, IR.Bottom);
    EXPECT_EQ(skrift.Log[i].Farve, clBlack) << "the control's font for a Normal field";
  }
  EXPECT_EQ(Tekster(skrift.Log), (QStringList{"en", "to", "tre"}));
  const TRect& sidste = info.Felt()[3].IR;
  // Ten pixels in from the corner of the field without a text, where nothing but the field's fill
  // can show.
  EXPECT_EQ(info.Billede().pixel(sidste.Left + 10, sidste.Top + 10), ColorToRGB(clInfoBk));

  info.SetCompoTekst(nullptr);
  skrift.Log.clear();
  info.Repaint();
  EXPECT_TRUE(skrift.Log.empty()) << "without a painter no text";
}

TEST_F(Panel, TheInformationPanelDoesNotPage) {
  info.SetAntalLodret(3);
  info.SetAntalFelter(3);
  info.SetAntalIalt(3);
  info.Repaint();
  // With three items in three fields there is no other page, so each number, negative or too
  // large, leaves StartNr at 0 and asks for no repaint.
  for (int v : {1, 2, 3, -1, 1000}) {
    info.SetStartNr(v);
    EXPECT_EQ(info.StartNr(), 0);
    EXPECT_FALSE(info.Ugyldig());
  }
}

TEST_F(Panel, TextsGrowTheListByTheirRules) {
  // TekstFelt takes the number as a list index even before a layout: index 5 in an empty list puts
  // five empty texts in front.
  info.TekstFelt(5, QStringLiteral("S"));
  EXPECT_EQ(info.TekstListe(), (QStringList{"", "", "", "", "", "S"}));

  TTekstInfo ny;
  ny.Tekst(7, QStringLiteral("S"));
  EXPECT_EQ(ny.TekstListe(), QStringList{"S"}) << "before the first layout: appended";
  ny.Tekst(-4, QStringLiteral("T"));
  EXPECT_EQ(ny.TekstListe(), (QStringList{"S", "T"}));
  ny.Repaint();
  // After the layout the number counts as an index. The list of two grows to eight, with empty
  // texts at 2 to 6, whereas the same 7 was ignored above.
  ny.Tekst(7, QStringLiteral("U"));
  EXPECT_EQ(ny.TekstListe(), (QStringList{"S", "T", "", "", "", "", "", "U"}));
  ny.Tekst(1, QStringLiteral("V"));
  EXPECT_EQ(ny.TekstListe()[1], QStringLiteral("V"));
  // Negative numbers are refused once the fields are laid out, although -4 was accepted as an
  // append before. The size of 8 below shows that the refused calls stored nothing.
  EXPECT_THROW(ny.Tekst(-1, QStringLiteral("W")), EFejl);
  EXPECT_THROW(ny.TekstFelt(-1, QStringLiteral("W")), EFejl);
  EXPECT_EQ(ny.TekstListe().size(), 8);
}

TEST_F(Panel, AStoredTextShowsAtOnceInTheFieldThatShowsIt) {
  info.SetAntalLodret(3);
  info.SetAntalFelter(3);
  info.SetAntalIalt(10);
  // Three fields from item 2 show items 2 to 4, so item 3 stands in field 3 - 2 = 1.
  info.SetStartNr(2);
  info.Repaint();
  ASSERT_EQ(info.SlutNr(), 4);
  skrift.Log.clear();
  info.TekstFelt(3, QStringLiteral("S"));
  ASSERT_EQ(skrift.Log.size(), 1u);
  const TRect& felt1 = info.Felt()[1].IR;
  EXPECT_GE(skrift.Log[0].Y, felt1.Top);
  EXPECT_LT(skrift.Log[0].Y, felt1.Bottom);
  EXPECT_FALSE(info.Ugyldig()) << "drawn in place";
  // Items 1 and 5 lie just outside the shown range on either side, which tests both of its limits.
  info.TekstFelt(1, QStringLiteral("T"));
  info.TekstFelt(5, QStringLiteral("U"));
  EXPECT_EQ(skrift.Log.size(), 1u) << "items not shown are only stored";
  EXPECT_EQ(info.TekstListe()[1], QStringLiteral("T"));
}

// A field in some state, and how the grid is set to paint it.
struct FeltTilstand {
  const char* navn;
  bool rektangler;  // RulFunktion: plain rectangles
  // A plain function pointer, so the lambdas in the table can capture nothing and work only on the
  // grid they are given.
  void (*saet)(TTekstInfo&);
};

// GoogleTest finds this by argument lookup and prints the name in its messages instead of the
// bytes of the struct.
void PrintTo(const FeltTilstand& t, std::ostream* os) { *os << t.navn; }

const FeltTilstand FeltTilstande[] = {
    {"Aktiv", false, [](TTekstInfo& i) { i.InitAktiv(1); }},
    {"Over", false, [](TTekstInfo& i) { i.InitOver(1); }},
    {"OverAktiv", false, [](TTekstInfo& i) { i.Felt()[1].FSit = FeltSit::OverAktiv; }},
    {"Inaktiv", false, [](TTekstInfo& i) { i.EnabledAll(false); }},
    {"AktivRektangel", true, [](TTekstInfo& i) { i.InitAktiv(1); }},
    {"InaktivRektangel", true, [](TTekstInfo& i) { i.EnabledAll(false); }},
};

class TekstFeltTilstand : public Panel, public testing::WithParamInterface<FeltTilstand> {};

TEST_P(TekstFeltTilstand, AStoredTextRedrawsItsFieldAsAPaintDrawsIt) {
  info.FeltRamme()->SetBredde(2);
  info.FeltRamme()->SetAfstandVandret(1);  // frames inclusive of Bottom would share a row
  info.FeltRamme()->SetAktivFarve(clRed);
  info.FeltRamme()->SetOverFarve(clGray);
  info.SetReaktion(rtInd);
  info.SetOverReaktion(rtUd);
  info.SetBrugAktivFarve(true);
  info.SetBrugOverFarve(true);
  info.SetRulFunktion(GetParam().rektangler);
  info.SetAntalLodret(3);
  info.SetAntalFelter(3);
  info.SetTekstListe({"0", "1", "2"});
  info.Repaint();
  // The state is set only after the first repaint, because Felt()[1] must exist. The next repaint
  // shows the state with the old text, so that storing the new text is the only change left to
  // draw.
  GetParam().saet(info);
  info.Repaint();
  info.TekstFelt(1, QStringLiteral("Ny"));
  // Kept by value, so the full repaint that follows does not alter it. Any frame, fill or text
  // that the in-place drawing does differently makes the two images unequal.
  const QImage iStedet = info.Billede();
  info.Repaint();
  EXPECT_EQ(iStedet, info.Billede());
}

INSTANTIATE_TEST_SUITE_P(Panel, TekstFeltTilstand, testing::ValuesIn(FeltTilstande),
                         [](const auto& i) { return std::string(i.param.navn); });

TEST_F(Panel, APageChangeRepaintsTheFieldsInPlace) {
  info.SetAntalLodret(3);
  info.SetAntalFelter(3);
  info.SetAntalIalt(6);
  info.SetTekstListe({"0", "1", "2", "3", "4", "5"});
  info.Repaint();
  // A marker that a full repaint would paint over. If it survives the page change, only the fields
  // were drawn.
  info.Canvas().SetPixel(0, 0, clFuchsia);  // on the outer frame
  skrift.Log.clear();
  info.SetStartNr(3);
  EXPECT_EQ(Tekster(skrift.Log), (QStringList{"3", "4", "5"}));
  EXPECT_FALSE(info.Ugyldig());
  EXPECT_EQ(info.Billede().pixel(0, 0), ColorToRGB(clFuchsia)) << "the frame is not redrawn";
  // SlutNr belongs to the layout. It keeps the 2 from items 0 to 2 although the fields now show
  // items 3 to 5.
  EXPECT_EQ(info.SlutNr(), 2) << "no new layout";
}

TEST_F(Panel, MeasuresItsTextsInItsFont) {
  EXPECT_EQ(info.TekstHojde(), 0) << "an empty list, even with a font";
  EXPECT_EQ(info.TekstBredde(), 0);
  info.SetTekstListe({QStringLiteral("ab"), QStringLiteral("WWW"), QString()});
  // The result is one measure for the whole list, not a sum over its texts. The null string among
  // them does no harm.
  EXPECT_EQ(info.TekstBredde(), 24);
  EXPECT_EQ(info.TekstHojde(), 13);
  EXPECT_EQ(info.Canvas().Font(), info.Font());
}

TEST(TekstInfo, TwoPanelsSharingAPainterHearOnlyTheLastOneToTakeIt) {
  TCompoTekst tekst;
  TTekstInfo a, b;
  a.SetCompoTekst(&tekst);
  // The painter has a single OnChange, so this call replaces the notification that a had set. Both
  // panels still draw with the painter.
  b.SetCompoTekst(&tekst);
  a.Repaint();
  b.Repaint();
  tekst.SetMargenVenstre(8);
  EXPECT_TRUE(b.Ugyldig());
  EXPECT_FALSE(a.Ugyldig());

  a.SetCompoTekst(nullptr);
  EXPECT_TRUE(tekst.OnChange) << "a panel that never held the notification leaves it";
  {
    TTekstInfo c;
    // Here c takes the notification over from b, and its destructor clears it at the end of the
    // block. From then on b is not told of changes either.
    c.SetCompoTekst(&tekst);
  }
  EXPECT_FALSE(tekst.OnChange) << "a panel that goes lets go of it";
  // This would call into the destroyed panel if c had left its notification behind.
  tekst.SetMargenVenstre(2);
}

// A bitmap grid of three fields with pictures 0 … 5 in solid colours.
class Billedfelter : public testing::Test {
 protected:
  Billedfelter() : liste(8, 8) {
    for (QRgb farve : Farver) {
      QImage b(8, 8, QImage::Format_RGB32);
      b.fill(farve);
      liste.Add(b);
    }
    felter.SetBounds(0, 0, 100, 40);
    felter.SetAntalVandret(3);
    felter.SetAntalLodret(1);
    felter.SetAntalFelter(3);
    felter.FeltBitmap()->SetBitmapListe(&liste);
    felter.FeltBitmap()->SetFeltDim(true);
  }
  // One middle pixel is enough to tell the pictures apart, since each is a single colour. The
  // fields must have been laid out by a repaint first.
  QRgb Midt(int i) const {
    const TRect& r = felter.Felt()[i].IR;
    return felter.Billede().pixel((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }

  static constexpr QRgb Farver[6] = {qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(0, 0, 255),
                                     qRgb(255, 255, 0), qRgb(0, 255, 255), qRgb(255, 0, 255)};
  TImageList liste;
  TBitmapFelter felter;
};

TEST_F(Billedfelter, EachFieldShowsThePictureOfItsItemAndState) {
  felter.FeltBitmap()->SetBitType(btUnikDual);
  felter.Repaint();
  // Six pictures in two states give three per state: N for a normal field and N + 3 for an active
  // one, so active field 1 shows picture 4.
  EXPECT_EQ(felter.FeltBitmap()->Antal(), 3);
  EXPECT_EQ(Midt(0), Farver[0]);
  EXPECT_EQ(Midt(2), Farver[2]);
  felter.InitAktiv(1);
  felter.Repaint();
  EXPECT_EQ(Midt(1), Farver[4]) << "N + A for an active field";
  // Five items in three fields allow a start at 2, which puts items 2 to 4 in the fields.
  felter.SetAntalIalt(5);
  felter.SetStartNr(2);
  felter.Repaint();
  EXPECT_EQ(Midt(0), Farver[2]) << "field 0 shows item 2";
  EXPECT_EQ(Midt(2), Farver[4]);
}

TEST_F(Billedfelter, TheAnimationRaisesOnAniFrameByFrameOnItsTimer) {
  TTimerUr ur;
  felter.FeltBitmap()->SetBitType(btSimpel);  // picture S + TimerNr
  felter.Repaint();
  felter.SetTimerType(ttKonstant);
  felter.SetTimerSekvenser(3);
  // SetTimer makes the grid the timer's parent, so Qt deletes it together with the grid. It also
  // leaves the timer disabled until StartTimer.
  auto* tid = new TTimer;
  tid->SetInterval(1);
  felter.SetTimer(tid);
  EXPECT_EQ(tid->parent(), &felter);
  EXPECT_FALSE(tid->Enabled());
  std::vector<std::pair<int, int>> kald;
  std::vector<QRgb> vist;
  felter.OnAni = [&](int FeltNr, int AniNr) {
    kald.emplace_back(FeltNr, AniNr);
    // Read inside the call to show that the frame is already drawn when OnAni is raised: AniNr 2
    // finds picture 1 on the canvas.
    vist.push_back(Midt(1));
  };
  felter.StartTimer();
  EXPECT_TRUE(felter.FeltBitmap()->Animation());
  ur.Gaa(4);
  // This stops the test if fewer calls came, since the ranges below take four elements from each
  // vector.
  ASSERT_EQ(kald.size(), 4u);
  felter.SlutTimer();
  EXPECT_EQ(std::vector(kald.begin(), kald.begin() + 4),
            (std::vector<std::pair<int, int>>{{2, 1}, {2, 2}, {2, 3}, {2, 1}}));
  EXPECT_EQ(std::vector(vist.begin(), vist.begin() + 4), (std::vector<QRgb>{Farver[0], Farver[1], Farver[2], Farver[0]}));
  EXPECT_EQ(felter.FeltBitmap()->TimerNr(), 0);
  EXPECT_FALSE(felter.FeltBitmap()->Animation());
  EXPECT_FALSE(felter.Ugyldig()) << "only the pictures are drawn";
  const std::size_t n = kald.size();
  ur.Gaa(20);
  EXPECT_EQ(kald.size(), n) << "stopped";
}

TEST_F(Billedfelter, TheHoveredFieldAloneAnimatesAndAReplacedTimerFallsSilent) {
  felter.FeltBitmap()->SetBitType(btSimpel);
  felter.Repaint();
  felter.SetTimerType(ttOver);
  felter.SetTimerSekvenser(0);
  felter.SetOverNr(1);
  std::vector<std::pair<int, int>> kald;
  felter.OnAni = [&](int FeltNr, int AniNr) { kald.emplace_back(FeltNr, AniNr); };
  auto* gammel = new TTimer;
  felter.SetTimer(gammel);
  felter.SetTimer(new TTimer);
  // The old timer is read after its replacement, so SetTimer may detach it but must not delete it
  // at once.
  EXPECT_FALSE(gammel->OnTimer) << "the replaced timer no longer reaches the grid";
  felter.AniStep();
  felter.AniStep();
  felter.SetOverNr(9);  // no such field: nothing drawn, still reported
  felter.AniStep();
  EXPECT_EQ(kald, (std::vector<std::pair<int, int>>{{1, 1}, {1, 1}, {9, 1}})) << "TimerSekvenser 0 keeps frame 0";

  // The type alone switches the animation off: a direct AniStep then neither draws nor reports.
  felter.SetTimerType(ttIngen);
  EXPECT_FALSE(felter.FeltBitmap()->Animation());
  felter.AniStep();
  EXPECT_EQ(kald.size(), 3u);
}

TEST(BitmapFelter, SlutTimerWithoutARunningTimerChangesNothing) {
  TBitmapFelter felter;
  felter.FeltRamme()->SetFeltFarve(clLime);
  // Choosing a type other than ttIngen sets Animation without any timer. SlutTimer clears it only
  // when it stops a running timer, as the earlier test shows.
  felter.SetTimerType(ttOver);
  EXPECT_TRUE(felter.FeltBitmap()->Animation());
  EXPECT_EQ(felter.FeltBitmap()->CompoColor(), clLime);
  felter.SlutTimer();
  felter.StartTimer();
  EXPECT_TRUE(felter.FeltBitmap()->Animation()) << "no timer: neither does anything";
  felter.SetTimer(new TTimer);
  felter.SlutTimer();
  EXPECT_TRUE(felter.FeltBitmap()->Animation()) << "a timer never started";
}

}  // namespace
