#pragma once
// The layout settings of a field grid and the bookkeeping of its active and
// hovered field. AntalVandret columns by AntalLodret rows, of which
// AntalFelter fields are shown, FeltBredde × FeltHojde pixels each (worked
// out by the layout when AutoDim is on), numbered along the rows or, with
// NumLodret, down the columns. Reaktion and OverReaktion are the frame kinds
// of an active and a hovered field; RulFunktion paints fields as plain
// rectangles, where EnFunktionel gives a hovered field the active colour.
//
// Setters: AntalVandret, AntalLodret, AntalFelter, AutoDim and NumLodret
// clear FelterBeregnet and repaint only when the value changes; FeltBredde
// and FeltHojde repaint and count from the next layout; Reaktion,
// OverReaktion, EnFunktionel and RulFunktion only store.
//
// NewNr and OverNr are indexes among the fields shown (−1: none). The
// layout itself belongs to TFelter.

#include "kit/KitTyper.h"
#include "kit/TRammeFelt.h"

class TPropVar : public TRammeFelt {
  Q_OBJECT

 public:
  Q_INVOKABLE explicit TPropVar(QWidget* AOwner = nullptr) : TRammeFelt(AOwner) {}

  int AntalVandret() const { return FAntalVandret; }
  void SetAntalVandret(int v) { NyLayout(FAntalVandret, v); }
  int AntalLodret() const { return FAntalLodret; }
  void SetAntalLodret(int v) { NyLayout(FAntalLodret, v); }
  int AntalFelter() const { return FAntalFelter; }
  void SetAntalFelter(int v) { NyLayout(FAntalFelter, v); }
  int FeltBredde() const { return FFeltBredde; }
  void SetFeltBredde(int v) {
    FFeltBredde = v;
    Invalidate();
  }
  int FeltHojde() const { return FFeltHojde; }
  void SetFeltHojde(int v) {
    FFeltHojde = v;
    Invalidate();
  }
  bool AutoDim() const { return FAutoDim; }
  void SetAutoDim(bool v) { NyLayout(FAutoDim, v); }
  bool NumLodret() const { return FNumLodret; }
  void SetNumLodret(bool v) { NyLayout(FNumLodret, v); }
  TRammeType Reaktion() const { return FReaktion; }
  void SetReaktion(TRammeType v) { FReaktion = v; }
  TRammeType OverReaktion() const { return FOverReaktion; }
  void SetOverReaktion(TRammeType v) { FOverReaktion = v; }
  bool EnFunktionel() const { return FEnFunktionel; }
  void SetEnFunktionel(bool v) { FEnFunktionel = v; }
  bool RulFunktion() const { return FRulFunktion; }
  void SetRulFunktion(bool v) { FRulFunktion = v; }

  bool FelterBeregnet() const { return FFelterBeregnet; }
  bool CompoMade() const { return FCompoMade; }

  int GetAktivNr() const { return NewNr; }
  int GetOverNr() const { return OverNr; }
  // Only remembered: nothing is repainted and no field changes state.
  void SetOverNr(int FeltNr) { OverNr = FeltNr; }

 protected:
  int FAntalVandret = 0;
  int FAntalLodret = 0;
  int FAntalFelter = 0;
  int FFeltBredde = 0;
  int FFeltHojde = 0;
  bool FAutoDim = false;
  bool FNumLodret = false;
  TRammeType FReaktion = rtIngen;
  TRammeType FOverReaktion = rtIngen;
  bool FEnFunktionel = false;
  bool FRulFunktion = false;
  bool FFelterBeregnet = false;
  bool FCompoMade = false;
  int NewNr = 0;
  int OverNr = 0;

 private:
  template <class T>
  void NyLayout(T& felt, T v) {
    if (felt == v) return;
    felt = v;
    FFelterBeregnet = false;
    Invalidate();
  }
};
