#pragma once
// A framed control: its outer frame (GrundRamme) drawn around the whole
// control, a background picture (GrundBitmap) stretched inside the frame's
// rings, and the rectangles the frame encloses:
//   GrundRekt  (0, 0, W − 1, H − 1)            the frame, inclusive
//   IndreRekt  (b, b, W − b, H − b)            inside the rings, where the picture goes
//   CompoRekt  inside rings, spacing (AfstandLodret left and right,
//              AfstandVandret top and bottom) and the Ekstra margins, with
//              Right and Bottom one less: where fields and children go
// with b the frame's Bredde and W × H the control's size. They are worked out
// at the first paint after the frame changed (CompoBeregnet), not when the
// control is only resized; with the frame's TilpasAlign on at every paint.
// Aligned children are placed in CompoRekt: the cached one while it is
// valid, else one worked out afresh, so a change of the frame moves them at
// once. Only before the first paint, with the frame's NytClientRekt off, do
// they go in the control less b on every side.
//
// The frame and the picture are owned; assigning either copies its settings.
// A change of the frame realigns the children and repaints, a new picture
// repaints; the control takes both OnChange slots for itself. A form stores
// the picture as binary data (GrundBitmap.Data).

#include "platform/TBitmap.h"
#include "kit/TGrundFelt.h"
#include "kit/TXRamme.h"

class TRammeFelt : public TGrundFelt {
  Q_OBJECT
  Q_PROPERTY(TXCompoRamme* GrundRamme READ GrundRamme WRITE SetGrundRamme)
  Q_PROPERTY(TBitmap* GrundBitmap READ GrundBitmap WRITE SetGrundBitmap)

 public:
  Q_INVOKABLE explicit TRammeFelt(QWidget* AOwner = nullptr);

  TXCompoRamme* GrundRamme() const { return FGrundRamme; }
  void SetGrundRamme(TXCompoRamme* v);
  TBitmap* GrundBitmap() const { return FGrundBitmap; }
  void SetGrundBitmap(TBitmap* v);

  const TRect& GrundRekt() const { return FGrundRekt; }
  const TRect& IndreRekt() const { return FIndreRekt; }
  const TRect& CompoRekt() const { return FCompoRekt; }
  bool CompoBeregnet() const { return FCompoBeregnet; }

 protected:
  void Paint() override;
  void AdjustClientRect(TRect& Rect) override;

  TRect FGrundRekt;
  TRect FIndreRekt;
  TRect FCompoRekt;
  bool FCompoBeregnet = false;

 private:
  TRect BeregnCompoRekt() const;
  void BeregnRekt();
  void GrundRammeAendret();

  TXCompoRamme* FGrundRamme;
  TBitmap* FGrundBitmap;
  bool FRektKendt = false;  // the rectangles have been worked out once
};
