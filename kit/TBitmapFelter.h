#pragma once
// A field grid that draws one picture per field through its own TFeltBit
// (FeltBitmap), by the field's total number (StartNr + i) and state, and can
// animate the pictures with a timer: each tick redraws the pictures only
// (of the hovered field for ttOver, of all fields for ttKonstant), raises
// OnAni with the field drawn last and the 1-based frame number, and steps
// FeltBitmap.TimerNr round 0 … TimerSekvenser − 1. A timer, once assigned,
// is owned by the grid, disabled until StartTimer and stopped by SlutTimer;
// a timer replaced by another no longer reaches the grid.
//
// A form can set its fields and its pictures (FeltBitmap, with an image list
// of the form as FeltBitmap.BitmapListe), so that it shows them without code.

#include "kit/TFeltBit.h"
#include "kit/TFelter.h"
#include "platform/TTimer.h"

#include <QPointer>

class TBitmapFelter : public Kit::TFelter {
  Q_OBJECT
  Q_PROPERTY(int AntalVandret READ AntalVandret WRITE SetAntalVandret)
  Q_PROPERTY(int AntalLodret READ AntalLodret WRITE SetAntalLodret)
  Q_PROPERTY(int AntalFelter READ AntalFelter WRITE SetAntalFelter)
  Q_PROPERTY(int AntalIalt READ AntalIalt WRITE SetAntalIalt)
  Q_PROPERTY(int StartNr READ StartNr WRITE SetStartNr)
  Q_PROPERTY(TFeltBit* FeltBitmap READ FeltBitmap WRITE SetFeltBitmap)
  Q_CLASSINFO("Standard:StartNr", "0")

 public:
  Q_INVOKABLE explicit TBitmapFelter(QWidget* AOwner = nullptr);

  TFeltBit* FeltBitmap() const { return FFeltBitmap; }
  void SetFeltBitmap(TFeltBit* v);
  TTimer* Timer() const { return FTimer; }
  void SetTimer(TTimer* v);
  TTimerTYpe TimerType() const { return FTimerType; }
  void SetTimerType(TTimerTYpe v);
  int TimerSekvenser() const { return FTimerSekvenser; }
  void SetTimerSekvenser(int v) { FTimerSekvenser = v; }
  void StartTimer();
  void SlutTimer();
  // One animation step, as a tick of the timer runs it.
  void AniStep();

  TOnAni OnAni;

 protected:
  void Paint() override;
  // Draws the picture of field i, which must name a field.
  void TegnBitmap(int i);

 private:
  TFeltBit* FFeltBitmap;
  QPointer<TTimer> FTimer;
  TTimerTYpe FTimerType = ttIngen;
  int FTimerSekvenser = 0;
};
