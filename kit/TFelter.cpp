/*
 * Lays out a grid of fields, keeps their states and paints them, with paging through a scroll bar.
 * Changes to the frame, the total or the bar clear FFelterBeregnet and invalidate; the next Paint
 * then runs Layout, draws each field through TegnFelt and finishes with the bar. The bar's events
 * come back through RulForbindelse, either as a new layout or as a page change in SetStartNr.
 * NewNr and OverNr remember the active and the hovered field by position in the grid, not by item.
 */
#include "kit/TFelter.h"

#include "kit/Heltal.h"

#include <algorithm>

using Heltal::Klem;

namespace Kit {

// The grid's hold on its scroll bar's events; recognisable in the bar, so the
// grid lets go of them only while they are still its own.
struct TFelter::RulForbindelse {
  TFelter* felter;
  // The same object is hung on both of the bar's events, and the event's own signature picks the
  // overload.
  void operator()() const {
    felter->FFelterBeregnet = false;
    felter->Invalidate();
  }
  void operator()(int Nr) const { felter->SetStartNr(Nr); }
};

TFelter::TFelter(QWidget* AOwner) : TPropVar(AOwner), FFeltRamme(new TXFeltRamme(this)) {
  SetAutoDim(true);
  FFeltRamme->OnChange = [this](TObject*) { FeltRammeAendret(); };
  FFeltRamme->SetFarveFelt(true);
  FFeltRamme->SetFeltFarve(clBtnFace);
}

// The bar is not owned and may outlive the grid, while its handlers hold a plain pointer to the
// grid.
TFelter::~TFelter() { SlipRulBar(); }

void TFelter::SetFeltRamme(TXFeltRamme* v) {
  if (v) FFeltRamme->Assign(*v);
}

void TFelter::FeltRammeAendret() {
  FFelterBeregnet = false;
  if (FFeltRamme->Omrids()) FBrugOmrids = false;
  Invalidate();
}

// While the switch is on, TegnFelt sets the frame's flag anew for each field. Clearing it here
// keeps the last painted field's value from sticking when the switch goes off; the next two
// setters do the same for their flags.
void TFelter::SetBrugAktivFarve(bool v) {
  FBrugAktivFarve = v;
  FFeltRamme->SetFarveAktiv(false);
}

void TFelter::SetBrugOverFarve(bool v) {
  FBrugOverFarve = v;
  FFeltRamme->SetFarveOver(false);
}

void TFelter::SetBrugOmrids(bool v) {
  FBrugOmrids = v;
  FFeltRamme->SetAnvendOmrids(false);
}

void TFelter::SetAntalIalt(int v) {
  if (v == FAntalIalt) return;
  FFelterBeregnet = false;
  FAntalIalt = v;
  Invalidate();
}

void TFelter::SlipRulBar() {
  if (!FRulBar) return;
  FRulBar->GlemCanvas(Canvas());
  // Handlers that another grid or other code has since put on the bar are left alone.
  if (const auto* f = FRulBar->OnChange.target<RulForbindelse>(); f && f->felter == this) FRulBar->OnChange = nullptr;
  if (const auto* f = FRulBar->OnInterval.target<RulForbindelse>(); f && f->felter == this) FRulBar->OnInterval = nullptr;
}

void TFelter::SetRulBar(TRulBar* v) {
  // The old bar must be released while FRulBar still points to it.
  if (v != FRulBar) SlipRulBar();
  FRulBar = v;
  if (v) {
    if (FAntalIalt < FAntalFelter) FAntalIalt = FAntalFelter;
    v->OnChange = RulForbindelse{this};
    v->OnInterval = RulForbindelse{this};
    FFelterBeregnet = false;
  }
  Invalidate();
}

// The start is held so that the last page is full: with 25 items and 10 fields, 20 becomes 15.
// With fewer items than fields the result is negative and becomes 0. The comparison comes after
// this, so asking beyond the last page while on it does nothing.
void TFelter::SetStartNr(int ny) {
  long long v = ny;
  if (v + FAntalFelter > FAntalIalt) v = static_cast<long long>(FAntalIalt) - FAntalFelter;
  if (v < 0) v = 0;
  if (v == FStartNr) return;
  // The marks belong to positions, so they would otherwise pass to whatever item the new page puts
  // there.
  if (ErFelt(NewNr)) FFelt[std::size_t(NewNr)].FSit = FeltSit::Normal;
  NewNr = -1;
  FStartNr = Klem(v);
  if (ErFelt(OverNr)) FFelt[std::size_t(OverNr)].FSit = FeltSit::Normal;
  // No new layout: SlutNr stays as the last one left it.
  if (FCompoMade && OnStartNr) OnStartNr();
  else Invalidate();
}

// Must succeed before FFelt is indexed. New records have empty rectangles until Layout places
// them, and Layout cuts the array back to AntalFelter.
bool TFelter::Vokset(int FeltNr) {
  if (FeltNr < 0) return false;
  if (!ErFelt(FeltNr)) FFelt.resize(std::size_t(FeltNr) + 1);
  return true;
}

// Clears NewNr whichever field is named, so when the active field moves, call this for the old one
// before InitAktiv for the new one.
void TFelter::InitNormal(int FeltNr) {
  if (!Vokset(FeltNr) || !FCompoMade) return;
  NewNr = -1;
  FFelt[std::size_t(FeltNr)].FSit = FeltSit::Normal;
}

void TFelter::InitAktiv(int FeltNr) {
  if (!Vokset(FeltNr)) return;
  FFelt[std::size_t(FeltNr)].FSit = FeltSit::Aktiv;
  NewNr = FeltNr;
}

void TFelter::InitOver(int FeltNr) {
  if (!Vokset(FeltNr)) return;
  FFelt[std::size_t(FeltNr)].FSit = FeltSit::Over;
  OverNr = FeltNr;
}

void TFelter::InitInAktiv(int FeltNr) {
  if (Vokset(FeltNr)) FFelt[std::size_t(FeltNr)].FSit = FeltSit::Inaktiv;
}

// The two can differ: the Init operations may grow the array past AntalFelter, and SetFelt may
// hand over a shorter one.
int TFelter::AntalTegnes() const {
  return int(std::clamp<long long>(FAntalFelter, 0, static_cast<long long>(FFelt.size())));
}

void TFelter::EnabledAll(bool Aktiv) {
  if (!FCompoMade) FFelt.resize(std::size_t(std::max(FAntalFelter, 0)));
  // A second disabling must not run the loop.
  if (Enabled() == Aktiv) return;
  SetEnabled(Aktiv);
  for (int i = 0; i < AntalTegnes(); ++i) {
    TFelt& f = FFelt[std::size_t(i)];
    if (!Aktiv) {
      // Only Aktiv is remembered; a field in OverAktiv comes back as Normal.
      if (f.FSit == FeltSit::Aktiv) f.Checked = true;
      f.FSit = FeltSit::Inaktiv;
      NewNr = -1;
    } else if (f.Checked) {
      f.Checked = false;
      f.FSit = FeltSit::Aktiv;
      NewNr = i;
    } else {
      f.FSit = FeltSit::Normal;
    }
  }
  if (FCompoMade) Invalidate();
}

void TFelter::Layout() {
  const long long produkt = static_cast<long long>(FAntalVandret) * FAntalLodret;
  if (produkt < FAntalFelter) FAntalFelter = Klem(produkt);
  if (FAntalFelter <= 0) {
    FFelt.clear();
    // FFelterBeregnet stays as it was, so a grid without fields is laid out again at a later
    // paint.
    return;
  }
  FFelt.resize(std::size_t(FAntalFelter));
  FSlutNr = Klem(static_cast<long long>(FStartNr) + FAntalFelter - 1);

  long long x0 = FCompoRekt.Left, y0 = FCompoRekt.Top;
  long long W = static_cast<long long>(FCompoRekt.Right) - FCompoRekt.Left;
  long long H = static_cast<long long>(FCompoRekt.Bottom) - FCompoRekt.Top;
  if (FRulBar) {
    if (FAntalIalt < FAntalFelter) FAntalIalt = FAntalFelter;
    // The last argument is the highest start number, 15 for 25 items and 10 fields; raising
    // AntalIalt first keeps it from going negative.
    FRulBar->BeregnDim(Canvas(), FCompoRekt, Klem(static_cast<long long>(FAntalIalt) - FAntalFelter));
    const long long plads = static_cast<long long>(FRulBar->Bredde()) + FRulBar->Afstand() + 1;
    if (FRulBar->Orientering() == orLodret) W -= plads;
    else H -= plads;
  }
  // By use, aL is the gap between columns and aV the gap between rows.
  const long long aL = FFeltRamme->AfstandLodret(), aV = FFeltRamme->AfstandVandret();
  if (FAutoDim) {
    // With W = 100, three columns and gaps of 4, 92 pixels are shared: each field gets 30, and of
    // the 2 left over 1 goes before the first column. The column and row counts cannot be zero
    // here, since their product is at least AntalFelter, which is above zero.
    const long long W2 = W - (FAntalVandret - 1LL) * aL;
    FFeltBredde = Klem(W2 / FAntalVandret);
    x0 += (W2 - static_cast<long long>(FFeltBredde) * FAntalVandret) / 2;
    const long long H2 = H - (FAntalLodret - 1LL) * aV;
    FFeltHojde = Klem(H2 / FAntalLodret);
    y0 += (H2 - static_cast<long long>(FFeltHojde) * FAntalLodret) / 2;
  }

  const long long b = FFeltRamme->Bredde();
  long long x = x0, y = y0;
  for (int i = 0; i < FAntalFelter; ++i) {
    TFelt& f = FFelt[std::size_t(i)];
    f.Nummer = i;
    f.X1 = Klem(x);
    f.Y1 = Klem(y);
    f.X2 = Klem(x + FFeltBredde);
    f.Y2 = Klem(y + FFeltHojde);
    f.YR = TRect{f.X1, f.Y1, f.X2, f.Y2};
    f.IR = TRect{Klem(f.X1 + b), Klem(f.Y1 + b), Klem(f.X2 - b), Klem(f.Y2 - b)};
    // With three columns, field 2 ends the first row and field 3 starts at x0 one row down.
    // NumLodret does the same with rows and columns exchanged.
    if (!FNumLodret) {
      if ((i + 1) % FAntalVandret != 0) {
        x = f.X2 + aL;
      } else {
        x = x0;
        y = f.Y2 + aV;
      }
    } else if ((i + 1) % FAntalLodret != 0) {
      y = f.Y2 + aV;
    } else {
      y = y0;
      x = f.X2 + aL;
    }
  }
  // There is no form designer here, so only TilpasAlign keeps it fresh.
  FFelterBeregnet = !FFeltRamme->TilpasAlign();
  FCompoMade = true;
}

void TFelter::TegnFelt(int i) {
  const TFelt& f = FFelt[std::size_t(i)];
  const std::uint8_t s = f.FSit;
  TXFeltRamme& r = *FFeltRamme;
  TCanvas& c = Canvas();
  if (FRulFunktion) {
    switch (s) {
      case FeltSit::Normal: c.Brush().Color = r.FeltFarve(); break;
      case FeltSit::Aktiv: c.Brush().Color = r.AktivFarve(); break;
      case FeltSit::Over: c.Brush().Color = FEnFunktionel ? r.AktivFarve() : r.FeltFarve(); break;
      case FeltSit::OverAktiv: c.Brush().Color = r.AktivFarve(); break;
      case FeltSit::Inaktiv: c.Brush().Color = r.OverFarve(); break;
      default: break;
    }
    c.Brush().Style = bsSolid;
    // The outline takes the fill colour, and so does not show, unless BrugOverFarve marks a
    // hovered field.
    c.Pen().Color = FBrugOverFarve && (s == FeltSit::Over || s == FeltSit::OverAktiv) ? r.OverFarve() : c.Brush().Color;
    c.Rectangle(f.YR);
    return;
  }
  const bool over = s == FeltSit::Over || s == FeltSit::OverAktiv;
  // All fields share one frame object, so its flags must be set before each MakeRamme or
  // MakeRammeArt call, also to switch off what the previous field needed.
  if (FBrugAktivFarve) r.SetFarveAktiv(s == FeltSit::Aktiv || s == FeltSit::OverAktiv);
  // With ToolFunktion and without AlleOppe, a field in OverAktiv does not get the hover colour.
  if (FBrugOverFarve) r.SetFarveOver(FToolFunktion && !FAlleOppe ? s == FeltSit::Over : over);
  if (FBrugOmrids) r.SetAnvendOmrids(over);
  switch (s) {
    case FeltSit::Normal:
    case FeltSit::Inaktiv: r.MakeRamme(c, f.YR); break;
    case FeltSit::Aktiv: r.MakeRammeArt(c, f.YR, FReaktion); break;
    case FeltSit::Over: r.MakeRammeArt(c, f.YR, FOverReaktion); break;
    case FeltSit::OverAktiv: r.MakeRammeArt(c, f.YR, FToolFunktion ? FReaktion : FOverReaktion); break;
    default: break;
  }
}

void TFelter::Paint() {
  TRammeFelt::Paint();
  if (FAntalFelter == 0) return;
  // Must come before the loop, because Layout may lower AntalFelter and resizes the array.
  if (!FFelterBeregnet) Layout();
  for (int i = 0; i < AntalTegnes(); ++i) TegnFelt(i);
  if (FRulBar) {
    FRulBar->SetPosition(FStartNr);
    FRulBar->Paint();
  }
}

}  // namespace Kit
