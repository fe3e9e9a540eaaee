/*
 * Lays out, draws and steers a scroll bar on a borrowed canvas. BeregnDim turns the host's
 * rectangle and range into the geometry in G, which Paint and the mouse methods share, so it has
 * to run first. Three scales meet there: FPosition counts units, G.FPos steps of FFrekvens units,
 * and G.Pos pixels. A button press, a timer tick or a drag past a step changes G.FPos and calls
 * OpdaterPos, which derives the other two, redraws the knob and calls OnInterval.
 */
#include "kit/TRulBar.h"

#include "kit/Heltal.h"
#include "platform/TTimer.h"

#include <array>
#include <optional>

using Heltal::Afkort;
using Heltal::Klem;

namespace {

using Udvidet = long double;

// The largest k in 1 … loft for which passer(k) holds, given that passer(1)
// holds and passer is monotone; `skoen` is a guess close to it.
template <class Passer>
long long StoersteTrin(Udvidet skoen, long long loft, Passer passer) {
  // The guess comes from a division but passer tests a product, so rounding can leave it a step
  // off; the loops correct that. For 7 pixels at 2.5 per step, 2.8 becomes 2, and 3 fails because
  // 7.5 exceeds 7.
  if (loft < 1) return 0;
  // Comparing with loft before truncating keeps a huge quotient out of the integer conversion.
  long long k = skoen >= Udvidet(loft) ? loft : std::max<long long>(1, Afkort(skoen));
  while (k < loft && passer(k + 1)) ++k;
  while (k > 1 && !passer(k)) --k;
  return k;
}

void SaetRamme(TXRamme* r, TRammeType art, int bredde, int dybde, int rifleBredde) {
  r->SetArt(art);
  r->SetBredde(bredde);
  r->SetDybde(dybde);
  r->SetRifleBredde(rifleBredde);
}

// What a preset changes in one frame; the rest keeps the standard look.
struct TRammeForvalg {
  std::optional<TRammeType> Art{};
  std::optional<int> Bredde{}, Dybde{}, RifleBredde{};
  std::optional<TColor> Farve{};
};

// Through the frame's properties, so each actual change notifies.
void SaetRamme(TXRamme* r, const TRammeForvalg& forvalg) {
  if (forvalg.Art) r->SetArt(*forvalg.Art);
  if (forvalg.Bredde) r->SetBredde(*forvalg.Bredde);
  if (forvalg.Dybde) r->SetDybde(*forvalg.Dybde);
  if (forvalg.RifleBredde) r->SetRifleBredde(*forvalg.RifleBredde);
  if (forvalg.Farve) r->SetFarve(*forvalg.Farve);
}

// What a preset changes from the standard look.
struct TRulBarForvalg {
  std::optional<int> Bredde{}, MinKnabHojde{};
  std::optional<TColor> BandFarve{};
  std::optional<TRammeType> Reaktion{};
  std::optional<bool> MedMark{};
  std::optional<TColor> MarkFarve{};
  TRammeForvalg Ramme{}, KnabRamme{}, KnabberRamme{};
};

const TRammeForvalg Gennemsigtig{.Art = rtIngen, .Farve = clGray};
const TRammeForvalg Riflet4{.Art = rtRiflet, .Bredde = 4, .Dybde = 1, .RifleBredde = 1, .Farve = clGray};
const TRammeForvalg Riflet6{.Art = rtRiflet, .Bredde = 6, .Dybde = 1, .RifleBredde = 1, .Farve = clGray};

// rbType1 … rbType7.
const std::array<TRulBarForvalg, 7> RulBarForvalg{{
    {},
    {.Bredde = 12, .MinKnabHojde = 12, .BandFarve = clSilver, .KnabRamme = Gennemsigtig, .KnabberRamme = Gennemsigtig},
    {.MinKnabHojde = 8,
     .Reaktion = rtUd,
     .KnabRamme = {.Art = rtInd, .Bredde = 2, .Dybde = 1},
     .KnabberRamme = {.Art = rtInd, .Bredde = 2, .Dybde = 1}},
    {.Bredde = 18, .MinKnabHojde = 12, .MedMark = false, .KnabRamme = Riflet4, .KnabberRamme = Riflet6},
    {.Bredde = 12,
     .BandFarve = clSilver,
     .MarkFarve = clBlack,
     .Ramme = {.Art = rtInd, .Bredde = 1},
     .KnabberRamme = {.Farve = clGray}},
    {.Bredde = 14,
     .BandFarve = clSilver,
     .Ramme = {.Art = rtIngen, .Bredde = 1, .Farve = clBtnShadow},
     .KnabRamme = Gennemsigtig,
     .KnabberRamme = Gennemsigtig},
    {.Bredde = 24,
     .MinKnabHojde = 12,
     .MedMark = false,
     .Ramme = {.Art = rtUd, .Bredde = 4, .Dybde = 1, .Farve = clBtnFace},
     .KnabRamme = Riflet4,
     .KnabberRamme = Riflet6},
}};

}  // namespace

TRulBar::TRulBar(QObject* AOwner)
    : TComponent(AOwner), FKnabberRamme(new TXKnabRamme(this)), FKnabRamme(new TXKnabRamme(this)), FRamme(new TXRamme(this)) {
  // Runs before the frames get their handlers, so setting the first look does not call Aendret.
  StandardUdseende();
  for (TXRamme* ramme : {static_cast<TXRamme*>(FRamme), static_cast<TXRamme*>(FKnabRamme), static_cast<TXRamme*>(FKnabberRamme)})
    ramme->OnChange = [this](TObject*) { Aendret(); };
}

// The frames and the timer are children of the bar and go with it.
TRulBar::~TRulBar() = default;

void TRulBar::SetFrekvens(int v) {
  // A step of no units or fewer would divide by zero: one unit instead.
  FFrekvens = v < 1 || G.AntalPos % v != 0 ? 1 : v;
}

void TRulBar::SetStartTid(int v) {
  FStartTid = v;
  if (FRbTid) FRbTid->SetInterval(v);
}

// The timer exists only while this is on, so the mouse methods test FRbTid itself. It is created
// disabled; MusDown starts it.
void TRulBar::SetMedTimer(bool v) {
  FMedTimer = v;
  if (v && !FRbTid) {
    FRbTid = new TTimer(this);
    FRbTid->SetEnabled(false);
    FRbTid->SetInterval(FStartTid);
    FRbTid->OnTimer = [this](TObject*) { RbTidTimer(); };
  } else if (!v && FRbTid) {
    delete FRbTid;
    FRbTid = nullptr;
  }
}

// Resets the look alone: orientation, position, Frekvens, MaxInterval and the timer settings keep
// their values.
void TRulBar::StandardUdseende() {
  FBredde = 16;
  FMinKnabHojde = 16;
  FBandFarve = RGBFarve(224, 224, 224);
  FReaktion = rtInd;
  FMedMark = true;
  FMarkFarve = clGray;
  SaetRamme(FRamme, rtInd, 0, 0, 0);
  FRamme->SetFarve(clBlack);
  FRamme->SetFarveLys(clBtnHighlight);
  FRamme->SetFarveSkygge(clBtnShadow);
  FRamme->SetOmrids(false);
  for (TXKnabRamme* knab : {FKnabberRamme, FKnabRamme}) {
    SaetRamme(knab, rtUd, 1, 0, 0);
    knab->SetFeltFarve(clBtnFace);
    knab->SetFarveFelt(true);
    knab->SetFarveLys(clBtnHighlight);
    knab->SetFarveSkygge(clBtnShadow);
    knab->SetOmrids(false);
  }
  FKnabRamme->SetFarve(clBlack);
}

// Each preset is laid over a fresh standard look, so presets do not pile up: going from rbType2
// (Bredde 12) to rbType3, which names no Bredde, gives 16. rbSelvDef keeps the present look and
// notifies nobody.
void TRulBar::SetRulBarType(TRulBarType v) {
  if (v == FRulBarType) return;
  FRulBarType = v;
  if (v == rbSelvDef) return;

  StandardUdseende();
  const TRulBarForvalg& forvalg = RulBarForvalg[std::size_t(v) - std::size_t(rbType1)];
  FBredde = forvalg.Bredde.value_or(FBredde);
  FMinKnabHojde = forvalg.MinKnabHojde.value_or(FMinKnabHojde);
  FBandFarve = forvalg.BandFarve.value_or(FBandFarve);
  FReaktion = forvalg.Reaktion.value_or(FReaktion);
  FMedMark = forvalg.MedMark.value_or(FMedMark);
  FMarkFarve = forvalg.MarkFarve.value_or(FMarkFarve);
  SaetRamme(FRamme, forvalg.Ramme);
  SaetRamme(FKnabRamme, forvalg.KnabRamme);
  SaetRamme(FKnabberRamme, forvalg.KnabberRamme);
  // The fields above were written directly, without notifying, so one call here reports them.
  Aendret();
}

void TRulBar::BeregnDim(TCanvas& Can, TRect R, int RulAntal) {
  Canvas = &Can;
  G.AntalPos = RulAntal;
  if (RulAntal < 1) {
    G.AntalPos = 0;
    FPosition = 0;
    G.FPos = 0;
    G.Interval = 0;
  } else {
    // Frekvens must divide the range evenly or it falls back to 1: a range of 100 gives 10 steps
    // with Frekvens 10, but 100 steps with Frekvens 30.
    if (RulAntal % FFrekvens != 0) FFrekvens = 1;
    else G.AntalPos = RulAntal / FFrekvens;
    G.FPos = FPosition / FFrekvens;
  }

  const long long b = FRamme->Bredde();
  // R excludes its right and bottom edges while C includes them: with R.Right 200 and FBredde 16
  // an upright bar covers columns 184 to 199.
  const TRect C = Lodret() ? TRect{Klem(static_cast<long long>(R.Right) - FBredde), R.Top, Klem(R.Right - 1LL), Klem(R.Bottom - 1LL)}
                           : TRect{R.Left, Klem(R.Bottom - 1LL - FBredde), Klem(R.Right - 1LL), Klem(R.Bottom - 1LL)};
  G.CRekt = C;
  const long long Li = C.Left + b, Ti = C.Top + b, Ri = C.Right - b, Bi = C.Bottom - b;
  long long L, E;
  if (Lodret()) {
    // The buttons are square, as long as the bar is wide inside its frame. The track begins one
    // pixel after the first and ends where the second begins.
    const long long s = Ri - Li;
    G.OpR = TRect{Klem(Li), Klem(Ti), Klem(Ri), Klem(Ti + s)};
    G.NedR = TRect{Klem(Li), Klem(Bi - s), Klem(Ri), Klem(Bi)};
    G.Rekt = TRect{Klem(Li), Klem(Ti + s + 1), Klem(Ri), Klem(Bi - s)};
    G.Min = G.Rekt.Top;
    L = static_cast<long long>(G.Rekt.Bottom) - G.Rekt.Top;
    E = G.Rekt.Bottom;
  } else {
    const long long s = Bi - Ti;
    G.OpR = TRect{Klem(Li), Klem(Ti), Klem(Li + s), Klem(Bi)};
    G.NedR = TRect{Klem(Ri - s), Klem(Ti), Klem(Ri), Klem(Bi)};
    G.Rekt = TRect{Klem(Li + s + 1), Klem(Ti), Klem(Ri - s), Klem(Bi)};
    G.Min = G.Rekt.Left;
    L = static_cast<long long>(G.Rekt.Right) - G.Rekt.Left;
    E = G.Rekt.Right;
  }

  if (G.AntalPos == 0) {
    // With nothing to scroll the knob fills the track and has a single position.
    G.Hojde = Klem(L - 1);
    G.Pos = G.Min;
    G.Max = G.Min;
  } else {
    // F is the room left for movement beside the smallest knob. With a track from 16 to 284,
    // FMinKnabHojde 16 and 126 steps, F is 252, Interval 2, Hojde 16 and Max 268. A MaxInterval of
    // 1 caps the interval, and the spare room lengthens the knob: Hojde 142, Max 142. Pixels lost
    // to truncation go into the knob too, so the last step still ends at the track's end.
    const long long F = L - FMinKnabHojde;
    G.Interval = FMaxInterval > 0 && static_cast<long long>(FMaxInterval) * G.AntalPos < F
                     ? double(FMaxInterval)
                     : double(Udvidet(F) / G.AntalPos);
    G.Hojde = Klem(F - Afkort(Udvidet(G.AntalPos) * G.Interval) + FMinKnabHojde);
    G.Max = Klem(E - G.Hojde);
    G.Pos = KnabPos(G.FPos);
  }
  G.OldPos = G.Pos;
  if (Lodret()) G.RulR = TRect{Klem(Li), G.Pos, Klem(Ri), Klem(static_cast<long long>(G.Pos) + G.Hojde)};
  else G.RulR = TRect{G.Pos, Klem(Ti), Klem(static_cast<long long>(G.Pos) + G.Hojde), Klem(Bi)};

  // Across the bar the track's edge was still inclusive, so it moves one pixel on for FillRect.
  // Along the bar it already excludes the second button.
  if (Lodret()) G.Rekt.Right = Klem(G.Rekt.Right + 1LL);
  else G.Rekt.Bottom = Klem(G.Rekt.Bottom + 1LL);
}

int TRulBar::KnabPos(long long trin) const { return Klem(Afkort(Udvidet(trin) * G.Interval) + G.Min); }

void TRulBar::SaetKnabKanter() {
  const int slut = Klem(static_cast<long long>(G.Pos) + G.Hojde);
  if (Lodret()) {
    G.RulR.Top = G.Pos;
    G.RulR.Bottom = slut;
  } else {
    G.RulR.Left = G.Pos;
    G.RulR.Right = slut;
  }
}

void TRulBar::Paint() {
  if (!Canvas) return;
  G.KonPos = -1;
  FRamme->MakeRamme(*Canvas, G.CRekt);
  MakeKnabber(1, G.OpR);
  MakeKnabber(2, G.NedR);
  // Divides without truncating, so a position between two steps shows there: Position 25 with
  // Frekvens 10 and Interval 2 lies 5 pixels past Min, while G.FPos below becomes 2.
  G.Pos = Klem(Afkort(Udvidet(FPosition) / FFrekvens * G.Interval) + G.Min);
  G.OldPos = G.Pos;
  TegnKnab();
  G.FPos = FPosition / FFrekvens;
}

// Filling the track first wipes the old knob. The callers have checked Canvas.
void TRulBar::TegnKnab() {
  Canvas->Brush().Color = FBandFarve;
  Canvas->FillRect(G.Rekt);
  SaetKnabKanter();
  FKnabRamme->MakeRamme(*Canvas, G.RulR);
}

void TRulBar::MakeKnab() {
  if (!Canvas || G.Pos == G.KonPos) return;
  TegnKnab();
  G.KonPos = G.Pos;
}

// With melde on, the knob snaps to the pixel of step G.FPos, and an unchanged pixel ends the call
// before any drawing. With melde off, the knob is drawn where the pointer holds it, and OldPos
// stays at the last step.
void TRulBar::OpdaterPos(bool melde) {
  if (melde) {
    FPosition = Klem(static_cast<long long>(G.FPos) * FFrekvens);
    G.Pos = G.FPos == 0 ? G.Min : G.FPos == G.AntalPos ? G.Max : KnabPos(G.FPos);
    if (G.Pos == G.OldPos) return;
    G.OldPos = G.Pos;
  }
  MakeKnab();
  // Comes last, so a host that reads Position or Geometri in the handler finds the new state.
  if (melde && OnInterval) OnInterval(FPosition);
}

void TRulBar::MakePosition(int PosNr) {
  if (G.AntalPos == 0 || PosNr == FPosition) return;
  FPosition = PosNr;
  G.FPos = PosNr / FFrekvens;
  G.Pos = KnabPos(G.FPos);
  if (G.Pos < G.Min) G.Pos = G.Min;
  else if (G.Pos > G.Max) G.Pos = G.Max;
  // The next drag counts its steps from here.
  G.OldPos = G.Pos;
  MakeKnab();
}

// Draws a filled triangle whose tip points away from the track. For end 1 of an upright bar and M
// from 0 to 15 both ways, the base runs from (3, 11) to (12, 11) and the tip is (7, 4).
void TRulBar::MakeMark(int ende, const TRect& M) {
  std::array<TPoint, 4> p;
  if (Lodret()) {
    const long long x1 = M.Left + 3LL, x2 = M.Right - 3LL, xm = x1 + (x2 - x1) / 2;
    const long long spids = ende == 1 ? M.Top + 4LL : M.Bottom - 4LL;
    const long long bund = ende == 1 ? M.Bottom - 4LL : M.Top + 4LL;
    p = {TPoint{Klem(x1), Klem(bund)}, TPoint{Klem(x2), Klem(bund)}, TPoint{Klem(xm), Klem(spids)}, TPoint{}};
  } else {
    const long long y1 = M.Top + 3LL, y2 = M.Bottom - 3LL, ym = y1 + (y2 - y1) / 2;
    const long long spids = ende == 1 ? M.Left + 4LL : M.Right - 4LL;
    const long long bund = ende == 1 ? M.Right - 4LL : M.Left + 4LL;
    p = {TPoint{Klem(bund), Klem(y1)}, TPoint{Klem(bund), Klem(y2)}, TPoint{Klem(spids), Klem(ym)}, TPoint{}};
  }
  p[3] = p[0];
  Canvas->Pen().Color = FMarkFarve;
  Canvas->Brush().Color = FMarkFarve;
  Canvas->Polygon(p);
}

void TRulBar::MakeKnabber(int ende, const TRect& B, bool nede) {
  if (nede) FKnabberRamme->MakeRammeArt(*Canvas, B, FReaktion);
  else FKnabberRamme->MakeRamme(*Canvas, B);
  const long long k = FKnabberRamme->Bredde();
  // The mark moves one pixel right and down with the pressed button.
  const long long d = nede ? 1 : 0;
  if (FMedMark)
    MakeMark(ende, TRect{Klem(B.Left + k + d), Klem(B.Top + k + d), Klem(B.Right - k + d), Klem(B.Bottom - k + d)});
}

void TRulBar::MusDown(int X, int Y) {
  if (G.AntalPos == 0 || !Canvas) return;
  if (G.OpR.Contains(X, Y)) {
    // At the first step the press is ignored, which keeps G.FPos from going below 0; the other
    // button does the same at AntalPos.
    if (G.FPos <= 0) return;
    --G.FPos;
    MakeKnabber(1, G.OpR, true);
    OpdaterPos(true);
    MusOpNede = true;
    if (FRbTid) FRbTid->SetEnabled(true);
  } else if (G.NedR.Contains(X, Y)) {
    if (G.FPos >= G.AntalPos) return;
    ++G.FPos;
    MakeKnabber(2, G.NedR, true);
    OpdaterPos(true);
    MusNedNede = true;
    if (FRbTid) FRbTid->SetEnabled(true);
  } else if (G.RulR.Contains(X, Y)) {
    MusNede = true;
  }
}

void TRulBar::RbTidTimer() {
  // The first tick came after StartTid; later ones follow at MoveTid until MusUp restores the long
  // delay.
  FRbTid->SetInterval(FMoveTid);
  if (MusOpNede) {
    if (G.FPos > 0) {
      --G.FPos;
      OpdaterPos(true);
    } else {
      FRbTid->SetEnabled(false);
    }
  } else if (MusNedNede) {
    if (G.FPos < G.AntalPos) {
      ++G.FPos;
      OpdaterPos(true);
    } else {
      FRbTid->SetEnabled(false);
    }
  }
}

void TRulBar::MusMove(int X, int Y) {
  if (!MusNede) return;
  // The pointer holds the knob by its middle.
  const int v = Klem(static_cast<long long>(Lodret() ? Y : X) - G.Hojde / 2);
  if (v == G.Pos) return;
  G.Pos = v;
  if (v < G.Min || v > G.Max) {
    G.FPos = v < G.Min ? 0 : G.AntalPos;
    OpdaterPos(true);
    // Already at that step, OpdaterPos draws nothing, and the knob would stay
    // where the pointer last held it, a few pixels off its step.
    MakeKnab();
    return;
  }
  OpdaterPos(false);
  // Steps are counted from OldPos, not from the previous mouse event, so slow drags add up. With
  // Interval 10, OldPos 20 at step 0 and the knob dragged to 45, two steps fit; G.FPos becomes 2
  // and the knob snaps to 40.
  const Udvidet I = G.Interval, pos = G.Pos, gammel = G.OldPos;
  // The step never leaves 0 … AntalPos, however small or odd the interval.
  if (pos >= gammel + I) {
    const long long n = StoersteTrin(I > 0 ? (pos - gammel) / I : Udvidet(G.AntalPos), static_cast<long long>(G.AntalPos) - G.FPos,
                                     [&](long long k) { return pos >= gammel + Udvidet(k) * I; });
    if (n < 1) return;
    G.FPos = Klem(G.FPos + n);
    OpdaterPos(true);
  } else if (pos <= gammel - I) {
    const long long n = StoersteTrin(I > 0 ? (gammel - pos) / I : Udvidet(G.FPos), G.FPos,
                                     [&](long long k) { return pos <= gammel - Udvidet(k) * I; });
    if (n < 1) return;
    G.FPos = Klem(G.FPos - n);
    OpdaterPos(true);
  }
}

// Takes no notice of where the button is released, so letting go outside the bar ends a press or
// drag as well.
void TRulBar::MusUp(int, int) {
  if (G.AntalPos == 0) return;
  if (FRbTid) {
    FRbTid->SetEnabled(false);
    FRbTid->SetInterval(FStartTid);
  }
  MusNede = false;
  if (MusOpNede) {
    if (Canvas) MakeKnabber(1, G.OpR);
    MusOpNede = false;
  } else if (MusNedNede) {
    if (Canvas) MakeKnabber(2, G.NedR);
    MusNedNede = false;
  }
}
