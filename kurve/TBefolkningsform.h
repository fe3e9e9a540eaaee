#pragma once
// The window "Befolkning": the population curve (TKurveKontrol) above a
// bar with "Logaritmisk skala", "Gem billede…", "Gem tal…" and "Luk". It
// shows the curve it is given and reaches nothing else: saving is asked of
// its owner through the two signals, which the main window answers, and
// the scale chosen is told, for the owner to keep. It can
// be made larger and smaller; Escape closes it, as "Luk" does.

#include "kurve/TKurveKontrol.h"
#include "platform/TForm.h"

class QCheckBox;
class QPushButton;
class TPanel;

class TBefolkningsform : public TForm {
  Q_OBJECT

 public:
  // The curve must outlive the window.
  explicit TBefolkningsform(const TBefolkningsKurve& kurve, QWidget* parent = nullptr);

  TKurveKontrol& Kontrol() { return *FKontrol; }
  // The scale shown, as the check box sets it.
  void SetLogaritmisk(bool logaritmisk);
  // The curve was noted (TKurveKontrol::Opdater).
  void Opdater() { FKontrol->Opdater(); }

 signals:
  void gemBillede();
  void gemTal();
  // The user chose the scale.
  void logaritmiskValgt(bool logaritmisk);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  TKurveKontrol* FKontrol;
  TPanel* FPanel;
  QCheckBox* FLogBoks;
};
