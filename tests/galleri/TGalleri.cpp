/*
 * Draws a fixed sheet of samples in three bands, frames, texts and scroll bars, and lets the mouse
 * work the bars. The frame and text samples are built anew at each paint, while the bars are made
 * once in the constructor and keep their positions between paints. Painting also lays the bars
 * out, and the mouse handlers find the bar under the pointer from that geometry. The gallery's
 * window test clicks and compares at fixed pixels, so moving a sample or changing a start position
 * means changing that test too.
 */
#include "TGalleri.h"

#include <functional>

namespace {

// Left edge of all three bands and top of the first. The window test's coordinates build on it.
constexpr int Margen = 12;

}  // namespace

TGalleri::TGalleri(QWidget* parent) : TCustomControl(parent) {
  SetColor(clBtnFace);
  FBaggrund.SetArt(rtInd);
  FBaggrund.SetBredde(1);
  FBaggrund.SetFarveFelt(true);
  FBaggrund.SetFeltFarve(clInfoBk);

  // Vertical bars of every preset, then horizontal ones of three.
  for (int type = 1; type <= 7; ++type) {
    // The rectangle stays empty until Rulleskakter gives the bar its place; 10 is the number of
    // steps later passed to BeregnDim.
    Bar b{std::make_unique<TRulBar>(), Rect(0, 0, 0, 0), 10};
    b.bar->SetRulBarType(TRulBarType(type));
    b.bar->SetMedTimer(true);
    // Positions 2 to 8 of 10, so each preset shows its knob at a different height. The window test
    // expects the first bar at step 2.
    b.bar->SetPosition(type + 1);
    FBarer.push_back(std::move(b));
  }
  for (int type : {1, 4, 7}) {
    Bar b{std::make_unique<TRulBar>(), Rect(0, 0, 0, 0), 20};
    b.bar->SetRulBarType(TRulBarType(type));
    b.bar->SetOrientering(orVandret);
    b.bar->SetMedTimer(true);
    // Integer division: types 1, 4 and 7 start at 0, 7 and 15 of 20.
    b.bar->SetPosition(5 * (type - 1) / 2);
    FBarer.push_back(std::move(b));
  }

  OnMouseDown = [this](TObject*, TMouseButton knap, TShiftState, int X, int Y) {
    if (knap != mbLeft) return;
    // The pressed bar is remembered so that it goes on getting the moves when the pointer slides
    // off it. A press outside every bar stores null, and the moves that follow do nothing.
    FAktivBar = Ramt(X, Y);
    if (FAktivBar) FAktivBar->MusDown(X, Y);
  };
  OnMouseMove = [this](TObject*, TShiftState, int X, int Y) {
    if (FAktivBar) FAktivBar->MusMove(X, Y);
  };
  OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int X, int Y) {
    // The bar must hear of the release before it is forgotten.
    if (FAktivBar) FAktivBar->MusUp(X, Y);
    FAktivBar = nullptr;
  };
}

TGalleri::~TGalleri() = default;

TRulBar* TGalleri::Ramt(int X, int Y) {
  for (Bar& b : FBarer) {
    const TRect& c = b.bar->Geometri().CRekt;
    // All four edges count as part of the bar. The rectangle is the one from the latest BeregnDim,
    // not the larger b.R that the bar was given.
    if (X >= c.Left && X <= c.Right && Y >= c.Top && Y <= c.Bottom) return b.bar.get();
  }
  return nullptr;
}

void TGalleri::Overskrift(int x, int y, const QString& tekst) {
  Canvas().Font() = TFont(QStringLiteral("Tahoma"), -13, clBlack, fsBold);
  // A clear brush lets the background show between the letters; solid is put back afterwards for
  // whatever is drawn next.
  Canvas().Brush().Style = bsClear;
  Canvas().TextOut(x, y, tekst);
  Canvas().Brush().Style = bsSolid;
}

void TGalleri::Etiket(const TRect& r, const QString& tekst) {
  TCompoTekst etiket;
  etiket.SetAlignLodret(tlOppe);
  // The strip is 10 pixels wider than the sample on each side. In Rammer, 56 wide samples 76 apart
  // thus get labels that meet exactly without overlapping.
  etiket.SkrivTekst(Canvas(), Rect(r.Left - 10, r.Bottom + 4, r.Right + 10, r.Bottom + 20), FEtiketFont, tekst, 0);
}

void TGalleri::Paint() {
  // The bands have fixed tops: the frame labels end at y = 116 and the text labels at 368, so a
  // taller sample or another row may run into the next band.
  Rammer(Margen);
  Tekster(140);
  Rulleskakter(400);
}

void TGalleri::Rammer(int y) {
  Overskrift(Margen, y, QStringLiteral("Rammer"));
  struct Eksempel {
    const char* navn;
    std::function<void(TXRamme&)> saet;
    std::function<void(TXRamme&, TCanvas&, const TRect&)> tegn;
  };
  // The usual way to draw a sample; the last three bring their own because they call MakeRammeArt
  // or MakeStandard.
  const auto ramme = [](TXRamme& r, TCanvas& c, const TRect& R) { r.MakeRamme(c, R); };
  const std::vector<Eksempel> eksempler = {
      {"Flad 2", [](TXRamme& r) { r.SetArt(rtIngen); r.SetBredde(2); }, ramme},
      {"Hævet 2", [](TXRamme& r) { r.SetArt(rtUd); r.SetBredde(2); }, ramme},
      {"Sænket 2", [](TXRamme& r) { r.SetArt(rtInd); r.SetBredde(2); }, ramme},
      {"Hævet 4, D 1", [](TXRamme& r) { r.SetArt(rtUd); r.SetBredde(4); r.SetDybde(1); }, ramme},
      {"Sænket 6, D 2", [](TXRamme& r) { r.SetArt(rtInd); r.SetBredde(6); r.SetDybde(2); }, ramme},
      {"Riflet 6, 1/1", [](TXRamme& r) { r.SetArt(rtRiflet); r.SetBredde(6); r.SetDybde(1); r.SetRifleBredde(1); }, ramme},
      {"Riflet 8, 2/1", [](TXRamme& r) { r.SetArt(rtRiflet); r.SetBredde(8); r.SetDybde(2); r.SetRifleBredde(1); }, ramme},
      {"Fyld og omrids",
       [](TXRamme& r) {
         r.SetArt(rtUd); r.SetBredde(3); r.SetFarveFelt(true); r.SetFeltFarve(clInfoBk); r.SetOmrids(true);
       }, ramme},
      {"Bredde 0, fyld", [](TXRamme& r) { r.SetFarveFelt(true); r.SetFeltFarve(clLime); r.SetOmrids(true); }, ramme},
      {"Aktiv farve",
       [](TXRamme& r) { r.SetBredde(3); r.SetAktivFarve(clRed); r.SetFarveAktiv(true); }, ramme},
      {"Art: sænket",
       [](TXRamme& r) { r.SetArt(rtUd); r.SetBredde(2); r.SetAnvendOmrids(true); r.SetFarveFelt(true); r.SetFeltFarve(clWhite); },
       [](TXRamme& r, TCanvas& c, const TRect& R) { r.MakeRammeArt(c, R, rtInd); }},
      {"Standard ud", [](TXRamme&) {}, [](TXRamme& r, TCanvas& c, const TRect& R) { r.MakeStandard(c, R, rrUd); }},
      {"Standard ind", [](TXRamme&) {}, [](TXRamme& r, TCanvas& c, const TRect& R) { r.MakeStandard(c, R, rrInd); }},
  };
  int x = Margen;
  for (const Eksempel& e : eksempler) {
    // A fresh frame for each sample, so no setting carries over to the next.
    TXRamme r;
    e.saet(r);
    const TRect R = Rect(x, y + 28, x + 56, y + 28 + 56);
    e.tegn(r, Canvas(), R);
    // The names hold Danish letters as UTF-8, which a Latin-1 conversion would garble.
    Etiket(R, QString::fromUtf8(e.navn));
    x += 76;
  }
}

void TGalleri::Tekster(int y) {
  Overskrift(Margen, y, QStringLiteral("Tekster"));
  struct Eksempel {
    const char* navn;
    std::function<void(TCompoTekst&)> saet;
    const char* tekst;
    std::uint8_t sit;
  };
  const std::vector<Eksempel> eksempler = {
      {"Centreret", [](TCompoTekst&) {}, "Midt i feltet", FeltSit::Normal},
      {"Venstre, oppe", [](TCompoTekst& t) { t.SetAlignVandret(tvVenstre); t.SetAlignLodret(tlOppe); t.SetMargenVenstre(4); t.SetMargenOppe(2); },
       "Oppe til venstre", FeltSit::Normal},
      {"Højre, nede", [](TCompoTekst& t) { t.SetAlignVandret(tvHojre); t.SetAlignLodret(tlNede); t.SetMargenHojre(4); t.SetMargenNede(2); },
       "Nede til højre", FeltSit::Normal},
      {"Skåret", [](TCompoTekst&) {}, "En alt for lang linje der skæres af", FeltSit::Normal},
      {"Aktiv (+2, +2)", [](TCompoTekst&) {}, "Aktivt felt", FeltSit::Aktiv},
      {"Genvej", [](TCompoTekst& t) { t.SetGenkey(true); }, "&Fil og &&", FeltSit::Normal},
      {"Ombrudt", [](TCompoTekst& t) { t.SetOpdelTekst(true); t.SetMargenVenstre(8); t.SetMargenOppe(2); t.SetLinieAfstand(1); },
       "Venstre musknap indsætter, højre fjerner allerede indsat.", FeltSit::Normal},
      {"Lodret", [](TCompoTekst& t) { t.SetLodretTekst(true); }, "Lodret", FeltSit::Normal},
      {"Relief ud",
       [](TCompoTekst& t) {
         t.SetTypeTekst(true); t.SetNormal(ttUd); t.SetDybdeLodret(1); t.SetDybdeVandret(1);
         t.SetFontDybde(TFont(QStringLiteral("Tahoma"), -16, clWhite, fsBold));
       }, "Relief", FeltSit::Normal},
      {"Relief ind",
       [](TCompoTekst& t) {
         t.SetTypeTekst(true); t.SetNormal(ttInd); t.SetDybdeLodret(2); t.SetDybdeVandret(2);
         t.SetFontDybde(TFont(QStringLiteral("Tahoma"), -16, clGray, fsBold));
       }, "Relief", FeltSit::Normal},
  };
  const TFont font(QStringLiteral("Tahoma"), -13, clBlack);
  const TFont relief(QStringLiteral("Tahoma"), -16, clNavy, fsBold);
  int x = Margen, top = y + 28;
  for (std::size_t i = 0; i < eksempler.size(); ++i) {
    const Eksempel& e = eksempler[i];
    TCompoTekst t;
    // Set before saet, so that a sample could replace it. Every text gets this font, though only
    // one is drawn as FeltSit::Aktiv.
    t.FontAktiv() = TFont(QStringLiteral("Tahoma"), -13, clMaroon);
    e.saet(t);
    const bool lodret = t.LodretTekst(), ombrudt = t.OpdelTekst();
    // Upright text gets a narrow, tall field, wrapped text a higher one, and the rest 150 x 40.
    const TRect R = Rect(x, top, x + (lodret ? 40 : 150), top + (lodret ? 110 : ombrudt ? 60 : 40));
    FBaggrund.MakeRamme(Canvas(), R);
    t.SkrivTekst(Canvas(), Rect(R.Left + 1, R.Top + 1, R.Right, R.Bottom), t.TypeTekst() ? relief : font,
                 QString::fromUtf8(e.tekst), e.sit);
    Etiket(R, QString::fromUtf8(e.navn));
    x = R.Right + 24;
    // Five fields of 150 with gaps of 24 bring x to 882, so the sixth starts a new row. A row of
    // 70 holds a 40 high field and its label; the two taller fields fit only because they stand in
    // the last row.
    if (x > 850) {
      x = Margen;
      top += 70;
    }
  }
}

void TGalleri::Rulleskakter(int y) {
  Overskrift(Margen, y, QStringLiteral("Rullebjælker"));
  const int top = y + 28;
  // x moves on only for upright bars and raekke only for level ones, so the two groups fill
  // separate areas whatever their order in FBarer.
  int x = Margen + 16, raekke = 0;
  for (Bar& b : FBarer) {
    // A bar lies along the right or the bottom edge of the rectangle it is given.
    if (b.bar->Orientering() == orLodret) {
      b.R = Rect(x - 30, top, x + b.bar->Bredde() + 1, top + 200);
      x += 76;
    } else {
      b.R = Rect(600, top + raekke * 70, 960, top + raekke * 70 + 44);
      ++raekke;
    }
    // The geometry must be worked out before the bar is painted and before CRekt is read for the
    // label. Doing it at every paint also keeps Ramt in step with what is on the screen.
    b.bar->BeregnDim(Canvas(), b.R, b.antal);
    b.bar->Paint();
    const TRect& c = b.bar->Geometri().CRekt;
    // Widened by 20 on each side, and by 10 more in Etiket, since a bar is narrower than its name.
    Etiket(Rect(c.Left - 20, c.Top, c.Right + 20, c.Bottom), QStringLiteral("rbType%1").arg(int(b.bar->RulBarType())));
  }
}
