#pragma once
// The universe control: a child of the main window that shows the grid of
// cells (TGitter) and draws every change at once on its own canvas. It sizes
// itself from its parent's client area, between the parent's two button bars,
// but only when initFelter runs.

#include "TCustomControl.h"
#include "TGitter.h"

class TGrundElement : public TCustomControl {
  Q_OBJECT

 public:
  // The owner is the main window, which also becomes the parent.
  explicit TGrundElement(QWidget* owner);
  ~TGrundElement() override;

  void initFelter();
  bool generationGo();
  QString getGenerationsNo() const { return FGitter.getGenerationsNo(); }
  // A new universe with catalogue entry strukturNo in it, counter 0. Too
  // small a universe gets the information box and stays empty at -1; a
  // number outside the catalogue leaves it empty at 0.
  void makeStruktur(int strukturNo);
  void setNaturlove(int val1, int val2, int val3) { FGitter.setNaturlove(val1, val2, val3); }

  // Makes an interior cell alive or empty, draws it and sets the counter to
  // 0, also when the cell already was so. Points outside the interior do nothing.
  void saetFelt(int i, int j, bool levende);

  // Saves the living cells to a setup file; the universe is not changed.
  // A failed save raises EFejl and leaves an existing file as it was.
  void GemOpstilling(const QString& aFilename);
  // A new universe set up from a setup file, counter 0. A file larger than
  // the universe gets the information box; a file that cannot be read or is
  // damaged raises EFejl. Either way the universe stays empty at -1.
  void HentOpstilling(const QString& aFilename);

  const TGitter& Gitter() const { return FGitter; }
  int FeltDim() const { return FFeltDim; }

 protected:
  void Paint() override;

 private:
  void paintFelt(int i, int j);
  void opdaterFelter();
  void ikkeFelterNok();
  void ElementClick(TObject* Sender);
  void ElementKeyDown(TObject* Sender, int& Key, TShiftState Shift);

  TGitter FGitter;
  bool anvendEllipse = false;
  bool udenOmrids = false;
  int FFeltDim = 16;
  TColor FFeltfarve = clBlack;
  TColor FStregfarve = clGray;
  TColor FAktivfarve = clMoneyGreen;
};
