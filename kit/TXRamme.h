#pragma once
// The kit's frame painter: a settings object that draws a frame of one-pixel
// rings onto a canvas, in one of four kinds (flat, raised, sunk, ridged),
// with an optional filled inside and an optional one-pixel outline. It draws
// only when its owner calls it, and keeps no drawing state between calls.
//
// Rectangles are inclusive on all four sides: the outermost ring passes
// through Right and Bottom. The painter leaves the canvas's pen and brush as
// its last step set them.
//
// Every setting is a property. Most setters notify the owner through
// OnChange only when the value changes; IndreFelt and TilpasAlign notify
// always; KlikType, FarveAktiv, FarveOver and AnvendOmrids store silently,
// since a field grid switches them per field while it paints. The spacing
// settings (Afstand..., Ekstra..., TilpasAlign, NytClientRekt) are never read
// here: the framed controls lay themselves out with them.
//
// The base publishes the drawing settings; the three subclasses publish more
// for their place: TXCompoRamme (a control's outer frame), TXFeltRamme (the
// fields of a grid), TXKnabRamme (a scroll bar's knob and buttons).

#include "kit/KitTyper.h"
#include "platform/TCanvas.h"
#include "platform/TColor.h"
#include "kit/TKitIndstilling.h"
#include "platform/Typer.h"

class TXRamme : public TKitIndstilling {
  Q_OBJECT
  Q_PROPERTY(int Bredde READ Bredde WRITE SetBredde)
  Q_PROPERTY(int RifleBredde READ RifleBredde WRITE SetRifleBredde)
  Q_PROPERTY(int Dybde READ Dybde WRITE SetDybde)
  Q_PROPERTY(TColor Farve READ Farve WRITE SetFarve)
  Q_PROPERTY(Kit::TRammeType Art READ Art WRITE SetArt)
  Q_PROPERTY(TColor FarveSkygge READ FarveSkygge WRITE SetFarveSkygge)
  Q_PROPERTY(TColor FarveLys READ FarveLys WRITE SetFarveLys)
  Q_PROPERTY(bool Omrids READ Omrids WRITE SetOmrids)

 public:
  Q_INVOKABLE explicit TXRamme(QObject* parent = nullptr);

  // Takes over every setting of the other frame (not its OnChange) and then
  // notifies once if anything changed.
  virtual void Assign(const TXRamme& kilde);

  void MakeRamme(TCanvas& Can, TRect Rekt);
  // As MakeRamme in the given kind, without touching Art; with AnvendOmrids
  // one ring more.
  void MakeRammeArt(TCanvas& Can, TRect Rekt, TRammeType RammeArt);
  // A fixed frame: black outline, two rings of kind Ret, button face inside.
  void MakeStandard(TCanvas& Can, TRect Rekt, TRammeRetning Ret);
  // As MakeRamme with Art (and Farve) replaced for this one drawing, silently.
  void TempRamme(TCanvas& Can, TRect Rekt, TRammeType RamType);
  void TempRammeCol(TCanvas& Can, TRect Rekt, TRammeType RamType, TColor Col);

  // The kind of ring i (1 is the outermost) of a frame of kind K with N
  // rings, depth D and ridge width W.
  static TRammeRetning RingArt(TRammeType K, long long N, long long D, long long W, long long i);

  int Bredde() const { return FBredde; }
  void SetBredde(int v) { Skift(FBredde, v); }
  int AfstandVandret() const { return FAfstandVandret; }
  void SetAfstandVandret(int v) { Skift(FAfstandVandret, v); }
  int RifleBredde() const { return FRifleBredde; }
  void SetRifleBredde(int v) { Skift(FRifleBredde, v); }
  int Dybde() const { return FDybde; }
  void SetDybde(int v) { Skift(FDybde, v); }
  TColor Farve() const { return FFarve; }
  void SetFarve(TColor v) { Skift(FFarve, v); }
  TRammeType Art() const { return FArt; }
  void SetArt(TRammeType v) { Skift(FArt, v); }
  int AfstandLodret() const { return FAfstandLodret; }
  void SetAfstandLodret(int v) { Skift(FAfstandLodret, v); }
  bool FarveFelt() const { return FFarveFelt; }
  void SetFarveFelt(bool v) { Skift(FFarveFelt, v); }
  TColor FeltFarve() const { return FFeltFarve; }
  void SetFeltFarve(TColor v) { Skift(FFeltFarve, v); }
  TRetning Retning() const { return FRetning; }
  void SetRetning(TRetning v) { Skift(FRetning, v); }
  TKlikType KlikType() const { return FKlikType; }
  void SetKlikType(TKlikType v) { FKlikType = v; }
  bool IndreFelt() const { return FIndreFelt; }
  void SetIndreFelt(bool v) { SaetOgMeld(FIndreFelt, v); }
  int EkstraNede() const { return FEkstraNede; }
  void SetEkstraNede(int v) { Skift(FEkstraNede, v); }
  int EkstraHojre() const { return FEkstraHojre; }
  void SetEkstraHojre(int v) { Skift(FEkstraHojre, v); }
  bool FarveAktiv() const { return FFarveAktiv; }
  void SetFarveAktiv(bool v) { FFarveAktiv = v; }
  TColor AktivFarve() const { return FAktivFarve; }
  void SetAktivFarve(TColor v) { Skift(FAktivFarve, v); }
  int EkstraVenstre() const { return FEkstraVenstre; }
  void SetEkstraVenstre(int v) { Skift(FEkstraVenstre, v); }
  int EkstraOppe() const { return FEkstraOppe; }
  void SetEkstraOppe(int v) { Skift(FEkstraOppe, v); }
  TColor FarveSkygge() const { return FFarveSkygge; }
  void SetFarveSkygge(TColor v) { Skift(FFarveSkygge, v); }
  TColor FarveLys() const { return FFarveLys; }
  void SetFarveLys(TColor v) { Skift(FFarveLys, v); }
  bool Omrids() const { return FOmrids; }
  void SetOmrids(bool v) { Skift(FOmrids, v); }
  bool TilpasAlign() const { return FTilpasAlign; }
  void SetTilpasAlign(bool v) { SaetOgMeld(FTilpasAlign, v); }
  bool FarveOver() const { return FFarveOver; }
  void SetFarveOver(bool v) { FFarveOver = v; }
  TColor OverFarve() const { return FOverFarve; }
  void SetOverFarve(TColor v) { Skift(FOverFarve, v); }
  bool AnvendOmrids() const { return FAnvendOmrids; }
  void SetAnvendOmrids(bool v) { FAnvendOmrids = v; }

 protected:
  // Copies the settings and tells whether any differed; no notification.
  bool KopierIndstillinger(const TXRamme& kilde);

 private:
  void MakeRing(TCanvas& Can, const TRect& Rekt, TRammeRetning ring);
  // The colour of a ring's top-left (first) or bottom-right half.
  TColor RingFarve(TRammeRetning ring, bool foerste) const;
  // The steps shared by MakeRamme and MakeRammeArt: N rings of kind K.
  void Tegn(TCanvas& Can, TRect Rekt, TRammeType K, long long N);

  int FBredde = 0;
  int FAfstandVandret = 0;
  int FRifleBredde = 0;
  int FDybde = 0;
  TColor FFarve = clBlack;
  TRammeType FArt = rtIngen;
  int FAfstandLodret = 0;
  bool FFarveFelt = false;
  TColor FFeltFarve = clBlack;
  TRetning FRetning = reLodret;
  TKlikType FKlikType = ktLodret;
  bool FIndreFelt = false;
  int FEkstraNede = 0;
  int FEkstraHojre = 0;
  bool FFarveAktiv = false;
  TColor FAktivFarve = clBlack;
  int FEkstraVenstre = 0;
  int FEkstraOppe = 0;
  TColor FFarveSkygge = clBtnShadow;
  TColor FFarveLys = clBtnHighlight;
  bool FOmrids = false;
  bool FTilpasAlign = false;
  bool FFarveOver = false;
  TColor FOverFarve = clBlack;
  bool FAnvendOmrids = false;
};

// The frame of a scroll bar's knob and end buttons.
class TXKnabRamme : public TXRamme {
  Q_OBJECT
  Q_PROPERTY(TColor FeltFarve READ FeltFarve WRITE SetFeltFarve)

 public:
  Q_INVOKABLE explicit TXKnabRamme(QObject* parent = nullptr) : TXRamme(parent) {}
};

// The outer frame of a framed control; NytClientRekt tells the control to
// place its children inside the spacing rather than inside the rings alone.
class TXCompoRamme : public TXRamme {
  Q_OBJECT
  Q_PROPERTY(bool NytClientRekt READ NytClientRekt WRITE SetNytClientRekt)
  Q_PROPERTY(int AfstandVandret READ AfstandVandret WRITE SetAfstandVandret)
  Q_PROPERTY(int AfstandLodret READ AfstandLodret WRITE SetAfstandLodret)
  Q_PROPERTY(int EkstraHojre READ EkstraHojre WRITE SetEkstraHojre)
  Q_PROPERTY(int EkstraNede READ EkstraNede WRITE SetEkstraNede)
  Q_PROPERTY(int EkstraVenstre READ EkstraVenstre WRITE SetEkstraVenstre)
  Q_PROPERTY(int EkstraOppe READ EkstraOppe WRITE SetEkstraOppe)
  Q_PROPERTY(bool TilpasAlign READ TilpasAlign WRITE SetTilpasAlign)

 public:
  Q_INVOKABLE explicit TXCompoRamme(QObject* parent = nullptr) : TXRamme(parent) {}

  // From another TXCompoRamme NytClientRekt comes along.
  void Assign(const TXRamme& kilde) override;

  bool NytClientRekt() const { return FNytClientRekt; }
  void SetNytClientRekt(bool v) { Skift(FNytClientRekt, v); }

 private:
  bool FNytClientRekt = false;
};

// The frame of the fields of a field grid.
class TXFeltRamme : public TXRamme {
  Q_OBJECT
  Q_PROPERTY(TColor FeltFarve READ FeltFarve WRITE SetFeltFarve)
  Q_PROPERTY(bool FarveFelt READ FarveFelt WRITE SetFarveFelt)
  Q_PROPERTY(TColor AktivFarve READ AktivFarve WRITE SetAktivFarve)
  Q_PROPERTY(TColor OverFarve READ OverFarve WRITE SetOverFarve)
  Q_PROPERTY(int AfstandVandret READ AfstandVandret WRITE SetAfstandVandret)
  Q_PROPERTY(int AfstandLodret READ AfstandLodret WRITE SetAfstandLodret)
  Q_PROPERTY(bool TilpasAlign READ TilpasAlign WRITE SetTilpasAlign)

 public:
  Q_INVOKABLE explicit TXFeltRamme(QObject* parent = nullptr) : TXRamme(parent) {}
};
