#pragma once
// A grid of framed fields inside the content area (CompoRekt) of a framed
// control. The layout pass (at the first paint after a layout setting
// changed) keeps AntalFelter within columns × rows, gives the field array
// exactly AntalFelter records, leaves room for the scroll bar, and with
// AutoDim works out the field size from the area, splitting left-over pixels
// evenly (the odd one right and down). Fields are placed along the rows, or
// down the columns with NumLodret. Field i shows item StartNr + i of
// AntalIalt; SlutNr is the last item shown as of the last layout.
//
// Each field is painted by its state: framed with FeltRamme (Normal and
// Inaktiv in the frame's own kind, Aktiv in Reaktion, Over in OverReaktion,
// OverAktiv in Reaktion with ToolFunktion, else OverReaktion), or with
// RulFunktion as a plain rectangle (Normal FeltFarve, Aktiv AktivFarve, Over
// FeltFarve or with EnFunktionel AktivFarve, OverAktiv AktivFarve, Inaktiv
// OverFarve). BrugAktivFarve, BrugOverFarve and BrugOmrids switch the
// frame's colour and outline flags field by field.
//
// States change only through the Init operations (which grow the array as
// needed and repaint nothing), EnabledAll and a page change (StartNr). The
// grid reacts to no input and never calls the scroll bar's mouse
// operations. The frame painter is owned; the scroll bar is only referred
// to: the grid takes its OnChange and OnInterval while it uses it, and a bar
// that is destroyed is simply gone. Indices that name no field are ignored.
//
// The grid and its records live in namespace Kit with the kit's other types:
// "Felt" means a cell to the universe and a field here, and the names say
// whose they are.

#include "kit/KitTyper.h"
#include "kit/TPropVar.h"
#include "kit/TRulBar.h"
#include "kit/TXRamme.h"

#include <QPointer>
#include <cstdint>
#include <vector>

namespace Kit {

// One field: its place, its state and what its owner keeps with it.
struct TFelt {
  int Nummer = 0;
  int X1 = 0;
  int Y1 = 0;
  int X2 = 0;
  int Y2 = 0;
  TRect YR;  // the frame's rectangle (X1, Y1, X2, Y2)
  TRect IR;  // YR less the frame's width on every side: pictures and text go here
  std::uint8_t FSit = FeltSit::Normal;
  bool Checked = false;  // was active when the grid was disabled
  QObject* Action = nullptr;
  bool ActionEnabled = false;
};

using TFeltArray = std::vector<TFelt>;

class TFelter : public TPropVar {
  Q_OBJECT
  Q_PROPERTY(TXFeltRamme* FeltRamme READ FeltRamme WRITE SetFeltRamme)
  Q_PROPERTY(QObject* Action READ Action WRITE SetAction)

 public:
  Q_INVOKABLE explicit TFelter(QWidget* AOwner = nullptr);
  ~TFelter() override;

  TXFeltRamme* FeltRamme() const { return FFeltRamme; }
  void SetFeltRamme(TXFeltRamme* v);
  QObject* Action() const { return FAction; }
  void SetAction(QObject* v) { FAction = v; }

  TFeltArray& Felt() { return FFelt; }
  const TFeltArray& Felt() const { return FFelt; }
  void SetFelt(TFeltArray v) { FFelt = std::move(v); }

  bool BrugAktivFarve() const { return FBrugAktivFarve; }
  void SetBrugAktivFarve(bool v);
  bool BrugOverFarve() const { return FBrugOverFarve; }
  void SetBrugOverFarve(bool v);
  bool BrugOmrids() const { return FBrugOmrids; }
  void SetBrugOmrids(bool v);
  bool ToolFunktion() const { return FToolFunktion; }
  void SetToolFunktion(bool v) { FToolFunktion = v; }
  bool AlleOppe() const { return FAlleOppe; }
  void SetAlleOppe(bool v) { FAlleOppe = v; }
  int StartNr() const { return FStartNr; }
  // A page change, see the header.
  void SetStartNr(int v);
  int SlutNr() const { return FSlutNr; }
  int AntalIalt() const { return FAntalIalt; }
  void SetAntalIalt(int v);
  TRulBar* RulBar() const { return FRulBar; }
  void SetRulBar(TRulBar* v);

  void InitNormal(int FeltNr);
  void InitAktiv(int FeltNr);
  void InitOver(int FeltNr);
  void InitInAktiv(int FeltNr);
  void EnabledAll(bool Aktiv);

 protected:
  void Paint() override;
  // Paints field i's frame or rectangle by its state.
  void TegnFelt(int i);
  // Whether i names a record of the field array.
  bool ErFelt(long long i) const { return i >= 0 && i < static_cast<long long>(FFelt.size()); }
  // The fields to paint: AntalFelter, as far as the array reaches.
  int AntalTegnes() const;

  // Repaints after a page change instead of invalidating; set by descendants.
  TNoParam OnStartNr;

 private:
  struct RulForbindelse;
  void Layout();
  bool Vokset(int FeltNr);
  void FeltRammeAendret();
  void SlipRulBar();

  TXFeltRamme* FFeltRamme;
  QPointer<QObject> FAction;
  TFeltArray FFelt;
  bool FBrugAktivFarve = false;
  bool FBrugOverFarve = false;
  bool FBrugOmrids = false;
  int FStartNr = 0;
  int FSlutNr = 0;
  int FAntalIalt = 0;
  bool FToolFunktion = false;
  bool FAlleOppe = false;
  QPointer<TRulBar> FRulBar;
};

}  // namespace Kit

