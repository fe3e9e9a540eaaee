#pragma once
// "Indsæt struktur", the control panel: the catalogue of structures, cell
// size, shape, outlines and the two colours. It never touches the universe;
// every request leaves as a signal that the main window answers. It stays
// above other windows and closing only hides it.

#include "optionsfil/Optionsfil.h"
#include "platform/TColor.h"
#include "platform/TForm.h"

#include <optional>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class TFarveBoks;
class TImageList;
class TPanel;
class TRadioGroup;

class Tstrukturform : public TForm {
  Q_OBJECT

 public:
  // The glyph buttons take their pictures from the main window's image list.
  explicit Tstrukturform(const TImageList& billeder, QWidget* parent = nullptr);

  // The laws-of-nature dialog, shown by lovKnap.
  void KendLovform(TForm* lovform) { FLovform = lovform; }

  // Makes the controls. The dialog does it when it first shows: at start-up
  // it is hidden, and its list and pickers would delay the main window.
  void Byg();
  void setVisible(bool synlig) override;

  // Shows the options read at start-up: the size, the two check marks and
  // the colours their palette indexes select. The size and the check marks
  // report themselves as a click does; the colours report nothing. Before
  // the controls exist the options wait for them, and report nothing.
  void VisOptioner(const TOptioner& optioner);
  // The colour of a palette entry in the background or the living-cell picker.
  TColor BgPaletFarve(int index) const;
  TColor FeltPaletFarve(int index) const;

  TRadioGroup* sizeBox() {
    Byg();
    return FsizeBox;
  }
  QCheckBox* figurBox() {
    Byg();
    return FfigurBox;
  }
  QCheckBox* omridsBox() {
    Byg();
    return FomridsBox;
  }
  TFarveBoks* farveBoksBg() {
    Byg();
    return FfarveBoksBg;
  }
  TFarveBoks* farveBoksFelt() {
    Byg();
    return FfarveBoksFelt;
  }
  // The selected row of the list, -1 for none.
  int ValgtRaekke() const;

 signals:
  void makeStruktur(int strukturNo);
  void setFeltDim(int dimNo);
  void setFigurer(bool somEllipser);
  void setOmrids(bool udenFeltOmrids);
  // A colour was chosen: its palette index and the colour.
  void bgFarveValgt(int index, TColor farve);
  void aktivFarveValgt(int index, TColor farve);
  void info();
  void infoLitt();

 protected:
  bool eventFilter(QObject* objekt, QEvent* event) override;

 private:
  void LavListe();
  void LavBund(const TImageList& billeder);
  void strukturListeDblClick();
  void loadKnapClick();
  void loadLukKnapClick();
  void lukKnapClick();
  void lovKnapClick();
  void farveValg(TFarveBoks* boks, int& valgtFra, int index, void (Tstrukturform::*signal)(int, TColor));

  const TImageList* FBilleder;
  // Options shown before the controls exist, for when they do.
  std::optional<TOptioner> FVenterOptioner;
  TForm* FLovform = nullptr;
  QTableWidget* strukturListe = nullptr;
  QLabel* Label1 = nullptr;
  QPlainTextEdit* Memo1 = nullptr;
  QLabel* Label2 = nullptr;
  TRadioGroup* FsizeBox = nullptr;
  QCheckBox* FfigurBox = nullptr;
  QCheckBox* FomridsBox = nullptr;
  TFarveBoks* FfarveBoksBg = nullptr;
  TFarveBoks* FfarveBoksFelt = nullptr;
  // The palette entry whose colour each picker's "Valgt farve" shows: 0
  // while it still shows its own starting colour.
  int FBgValgtFra = 0;
  int FFeltValgtFra = 0;
  TPanel* funkPanel = nullptr;
};
