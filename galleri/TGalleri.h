#pragma once
// The kit gallery: one control that shows every frame kind, the text
// layouts, the scroll-bar presets and the field grids (a paged text grid
// with its scroll bar, bitmap and plain fields in every state, an
// information panel), drawn by the kit itself, so the kit can be looked at
// in a real window. The scroll bars answer the mouse.

#include "kit/CompoTekst.h"
#include "kit/Felter.h"
#include "platform/TCustomControl.h"
#include "platform/TImageList.h"

#include <memory>
#include <vector>

class TGalleri : public TCustomControl {
  Q_OBJECT

 public:
  explicit TGalleri(QWidget* parent = nullptr);
  ~TGalleri() override;

 protected:
  void Paint() override;

 private:
  struct Bar {
    std::unique_ptr<TRulBar> bar;
    TRect R;
    int antal;
  };

  void Overskrift(int x, int y, const QString& tekst);
  void Etiket(const TRect& r, const QString& tekst);
  void Rammer(int y);
  void Tekster(int y);
  void Rulleskakter(int y);
  // Creates the grids of the last section, whose headings Paint draws.
  void LavFeltgitre(int y);
  void Feltgitre(int y);
  TRulBar* Ramt(int X, int Y);

  TXRamme FRamme;
  TXRamme FBaggrund;
  TCompoTekst FTekst;
  TFont FEtiketFont{QStringLiteral("Tahoma"), -11, clBlack};
  std::vector<Bar> FBarer;
  TRulBar* FAktivBar = nullptr;
  TImageList FBilleder{32, 32};
  TCompoTekst FFeltTekst;
  TCompoTekst FInfoTekst;
  TRulBar FSideBar;
  TTekstFelter* FSider = nullptr;
  TBitmapFelter* FBilledfelter = nullptr;
  Kit::TFelter* FFladeFelter = nullptr;
  TTekstInfo* FInfo = nullptr;
};
