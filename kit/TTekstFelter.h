#pragma once
// A bitmap grid with one text per field: entry StartNr + i of TekstListe is
// drawn in field i by the text painter CompoTekst, in the control's Font for
// a Normal field (the painter chooses the fonts of the other states). Without
// a painter no text is drawn; entries beyond the fields are reached by
// paging, fields beyond the entries stay empty.
//
// The painter is referred to, not owned, and may serve several grids; its
// OnChange repaints the grid that was given it last, and a grid that stops
// using it, or goes, lets go of it. Tekst and TekstFelt grow the list with
// empty entries as needed; TekstFelt redraws a field that shows its entry at
// once. A negative entry number raises EFejl, as a list index error.

#include "kit/TBitmapFelter.h"
#include "kit/TCompoTekst.h"

#include <QPointer>
#include <QStringList>

class TTekstFelter : public TBitmapFelter {
  Q_OBJECT

 public:
  Q_INVOKABLE explicit TTekstFelter(QWidget* AOwner = nullptr);
  ~TTekstFelter() override;

  // Changed in place, the list repaints nothing.
  QStringList& TekstListe() { return FTekstListe; }
  const QStringList& TekstListe() const { return FTekstListe; }
  void SetTekstListe(const QStringList& v);
  TCompoTekst* CompoTekst() const { return FCompoTekst; }
  void SetCompoTekst(TCompoTekst* v);

  // Stores without drawing: before the first layout appended at the end,
  // afterwards as entry TotalNr.
  void Tekst(int TotalNr, const QString& S);
  // Stores S as entry Nr and redraws the field showing it, if one does, in
  // its state as a paint draws it.
  void TekstFelt(int Nr, const QString& S);
  // The widest text and the text height in Font; 0 for an empty list.
  int TekstBredde();
  int TekstHojde();

 protected:
  void Paint() override;
  // Draws the text of field i, which must name a field, if it has one.
  void TegnTekst(int i);

 private:
  struct TekstForbindelse;
  void SaetIndgang(int Nr, const QString& S);
  void SlipCompoTekst();

  QStringList FTekstListe;
  QPointer<TCompoTekst> FCompoTekst;
};
