#pragma once
// The kit's scroll bar: not a window but a component that paints itself onto
// its host's canvas along the right edge (orLodret) or the bottom edge
// (orVandret) of a rectangle the host gives it, with an outer frame, two end
// buttons with arrow marks, a track and a knob. It holds a position in units
// (Position) and moves in steps of Frekvens units; it tells its host about
// every step the user makes through OnInterval, and about changes of its look
// through OnChange.
//
// The host calls BeregnDim whenever its layout changes (it remembers the
// canvas and computes every rectangle; Geometri() shows them) and Paint
// whenever it paints; mouse events it forwards in the same coordinates. A
// host that lets go of the bar, or goes, takes its canvas back (GlemCanvas).
// Rectangles are inclusive on all sides as the frame painter draws them,
// except the track (Rekt), which is kept in the form used to fill it.
// Pixels per step (Interval) are a double; every product or quotient with it
// is formed in extended precision, in the order written, and truncated
// toward zero, which decides some knob edges to the pixel.
//
// The bar owns its three frames (assigning one copies its settings) and the
// auto-repeat timer that exists while MedTimer is on: after an end button is
// pressed, it repeats after StartTid and then every MoveTid milliseconds.

#include "kit/KitTyper.h"
#include "platform/TCanvas.h"
#include "platform/TColor.h"
#include "platform/TComponent.h"
#include "kit/TXRamme.h"
#include "platform/Typer.h"

class TTimer;

// The bar's layout, as the last BeregnDim and the knob's moves left it.
struct TRulGeometri {
  TRect CRekt;  // the whole bar
  TRect OpR;    // first end button (up or left)
  TRect NedR;   // second end button (down or right)
  TRect RulR;   // the knob
  TRect Rekt;   // the track, right and bottom edges exclusive
  int Min = 0;       // knob position at step 0
  int Max = 0;       // knob position at the last step
  int Hojde = 0;     // knob length
  int Pos = 0;       // current knob position
  int OldPos = 0;    // knob position of the current step
  int KonPos = -1;   // knob position last drawn; -1: none
  double Interval = 0;  // pixels per step
  int AntalPos = 0;  // number of steps (the last step's index)
  int FPos = 0;      // current step
};

class TRulBar : public TComponent {
  Q_OBJECT
  Q_PROPERTY(int Bredde READ Bredde WRITE SetBredde)
  Q_PROPERTY(int MinKnabHojde READ MinKnabHojde WRITE SetMinKnabHojde)
  Q_PROPERTY(int MaxInterval READ MaxInterval WRITE SetMaxInterval)
  Q_PROPERTY(int Position READ Position WRITE SetPosition)
  Q_PROPERTY(TXRamme* Ramme READ Ramme WRITE SetRamme)
  Q_PROPERTY(TXKnabRamme* KnabRamme READ KnabRamme WRITE SetKnabRamme)
  Q_PROPERTY(TXKnabRamme* KnabberRamme READ KnabberRamme WRITE SetKnabberRamme)
  Q_PROPERTY(TColor BandFarve READ BandFarve WRITE SetBandFarve)
  Q_PROPERTY(Kit::TRammeType Reaktion READ Reaktion WRITE SetReaktion)
  Q_PROPERTY(int Frekvens READ Frekvens WRITE SetFrekvens)
  Q_PROPERTY(Kit::TRulBarType RulBarType READ RulBarType WRITE SetRulBarType)
  Q_PROPERTY(int StartTid READ StartTid WRITE SetStartTid)
  Q_PROPERTY(int MoveTid READ MoveTid WRITE SetMoveTid)
  Q_PROPERTY(bool MedTimer READ MedTimer WRITE SetMedTimer)
  Q_PROPERTY(Kit::TOrientering Orientering READ Orientering WRITE SetOrientering)
  Q_PROPERTY(int Afstand READ Afstand WRITE SetAfstand)
  Q_PROPERTY(bool MedMark READ MedMark WRITE SetMedMark)
  Q_PROPERTY(TColor MarkFarve READ MarkFarve WRITE SetMarkFarve)

 public:
  Q_INVOKABLE explicit TRulBar(QObject* AOwner = nullptr);
  ~TRulBar() override;

  // Lays the bar out along the right or bottom edge of R for positions
  // 0 … RulAntal on the canvas Can, which it keeps for drawing. Draws nothing.
  void BeregnDim(TCanvas& Can, TRect R, int RulAntal);
  // Forgets the canvas if it is Can: its host lets go of the bar or goes.
  // Until the next BeregnDim the bar then draws nothing.
  void GlemCanvas(const TCanvas& Can) {
    if (Canvas == &Can) Canvas = nullptr;
  }
  void Paint();
  // Moves to PosNr and redraws the knob, without OnInterval.
  void MakePosition(int PosNr);
  void MusDown(int X, int Y);
  void MusMove(int X, int Y);
  void MusUp(int X, int Y);

  const TRulGeometri& Geometri() const { return G; }

  int Bredde() const { return FBredde; }
  void SetBredde(int v) { SaetOgMeld(FBredde, v); }
  int Position() const { return FPosition; }
  void SetPosition(int v) { FPosition = v; }
  int MinKnabHojde() const { return FMinKnabHojde; }
  void SetMinKnabHojde(int v) { SaetOgMeld(FMinKnabHojde, v); }
  TXKnabRamme* KnabberRamme() const { return FKnabberRamme; }
  void SetKnabberRamme(TXKnabRamme* v) { Kopier(FKnabberRamme, v); }
  TXKnabRamme* KnabRamme() const { return FKnabRamme; }
  void SetKnabRamme(TXKnabRamme* v) { Kopier(FKnabRamme, v); }
  TColor BandFarve() const { return FBandFarve; }
  void SetBandFarve(TColor v) { SaetOgMeld(FBandFarve, v); }
  TRammeType Reaktion() const { return FReaktion; }
  void SetReaktion(TRammeType v) { FReaktion = v; }
  int Frekvens() const { return FFrekvens; }
  void SetFrekvens(int v);
  TRulBarType RulBarType() const { return FRulBarType; }
  void SetRulBarType(TRulBarType v);
  int StartTid() const { return FStartTid; }
  void SetStartTid(int v);
  int MoveTid() const { return FMoveTid; }
  void SetMoveTid(int v) { FMoveTid = v; }
  bool MedTimer() const { return FMedTimer; }
  void SetMedTimer(bool v);
  TOrientering Orientering() const { return FOrientering; }
  void SetOrientering(TOrientering v) { SaetOgMeld(FOrientering, v); }
  TXRamme* Ramme() const { return FRamme; }
  void SetRamme(TXRamme* v) { Kopier(FRamme, v); }
  int Afstand() const { return FAfstand; }
  void SetAfstand(int v) { SaetOgMeld(FAfstand, v); }
  bool MedMark() const { return FMedMark; }
  void SetMedMark(bool v) { SaetOgMeld(FMedMark, v); }
  TColor MarkFarve() const { return FMarkFarve; }
  void SetMarkFarve(TColor v) { SaetOgMeld(FMarkFarve, v); }
  int MaxInterval() const { return FMaxInterval; }
  void SetMaxInterval(int v) { SaetOgMeld(FMaxInterval, v); }
  // The auto-repeat timer while MedTimer is on, else nullptr.
  TTimer* RbTid() const { return FRbTid; }

  TNoParam OnChange;
  TNummer OnInterval;

 private:
  template <class T>
  void SaetOgMeld(T& felt, T v) {
    felt = v;
    Aendret();
  }
  void Aendret() {
    if (OnChange) OnChange();
  }
  static void Kopier(TXRamme* ejet, const TXRamme* kilde) {
    if (kilde) ejet->Assign(*kilde);
  }
  // The look every predefined type starts from, also a new bar's.
  void StandardUdseende();
  bool Lodret() const { return FOrientering == orLodret; }
  // The knob's pixel position for step FPos, without clamping.
  int KnabPos(long long trin) const;
  void SaetKnabKanter();
  // The track and the knob at G.Pos.
  void TegnKnab();
  void MakeKnab();
  void OpdaterPos(bool melde);
  void MakeMark(int ende, const TRect& M);
  // End button 1 (up or left) or 2 in B, pressed (nede: in Reaktion's kind)
  // or not.
  void MakeKnabber(int ende, const TRect& B, bool nede = false);
  void RbTidTimer();

  int FBredde = 16;
  int FPosition = 0;
  int FMinKnabHojde = 16;
  TXKnabRamme* FKnabberRamme;
  TXKnabRamme* FKnabRamme;
  TColor FBandFarve = RGBFarve(224, 224, 224);
  TRammeType FReaktion = rtInd;
  int FFrekvens = 1;
  TRulBarType FRulBarType = rbSelvDef;
  int FStartTid = 500;
  int FMoveTid = 100;
  bool FMedTimer = false;
  TOrientering FOrientering = orLodret;
  TXRamme* FRamme;
  int FAfstand = 0;
  bool FMedMark = true;
  TColor FMarkFarve = clGray;
  int FMaxInterval = 0;
  TCanvas* Canvas = nullptr;
  bool MusNede = false;
  bool MusOpNede = false;
  bool MusNedNede = false;
  TRulGeometri G;
  TTimer* FRbTid = nullptr;
};
