#pragma once
// An information panel: a text grid that is, when new, an 80 × 80 control
// with a sunken one-pixel frame and 4 pixels of spacing left and right inside
// it, holding one column of 4 fields filled with the tooltip colour. It
// publishes what a form file sets on it, its mouse-down event included,
// which a form binds to a method of its own by name. After a page change it
// repaints its fields in place (frames, pictures, texts) without erasing the
// control or laying it out again.

#include "kit/TTekstFelter.h"
#include "platform/TMetode.h"

class TTekstInfo : public TTekstFelter {
  Q_OBJECT
  Q_PROPERTY(int AntalVandret READ AntalVandret WRITE SetAntalVandret)
  Q_PROPERTY(int AntalLodret READ AntalLodret WRITE SetAntalLodret)
  Q_PROPERTY(int AntalFelter READ AntalFelter WRITE SetAntalFelter)
  Q_PROPERTY(int AntalIalt READ AntalIalt WRITE SetAntalIalt)
  Q_PROPERTY(int StartNr READ StartNr WRITE SetStartNr)
  Q_PROPERTY(TCompoTekst* CompoTekst READ CompoTekst WRITE SetCompoTekst)
  Q_PROPERTY(QStringList TekstListe READ TekstListe WRITE SetTekstListe)
  Q_PROPERTY(TFeltBit* FeltBitmap READ FeltBitmap WRITE SetFeltBitmap)
  Q_PROPERTY(TFont Font READ Font WRITE SetFont)
  Q_PROPERTY(TMetode OnMouseDown READ OnMouseDownMetode WRITE SetOnMouseDownMetode)
  Q_CLASSINFO("Standard:StartNr", "0")

 public:
  Q_INVOKABLE explicit TTekstInfo(QWidget* AOwner = nullptr);

  // OnMouseDown as a form binds it: to a method of the form, by name. A
  // method that does not take the event's parameters is an EFejl.
  TMetode OnMouseDownMetode() const;
  void SetOnMouseDownMetode(const TMetode& metode);

 private:
  void Sideskift();
};
