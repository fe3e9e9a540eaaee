#pragma once
// What the two windows "Information" share: a fixed dialog of the program's
// face colour and Tahoma 8 point, whose information panels are read from a
// form file compiled into the program, and the button bar funkPanel along
// the bottom with the program's icon (Image1), "Celvaria version 1.0"
// (Label1) and "Luk" (lukKnap). The window is created hidden; closing it,
// with "Luk" or otherwise, only hides it.

#include "TForm.h"

#include <QString>

class QLabel;
class QPushButton;
class TLabel;
class TPanel;

class TInfoVindue : public TForm {
  Q_OBJECT

 public:
  void lukKnapClick();

  TPanel* funkPanel = nullptr;
  QLabel* Image1 = nullptr;
  TLabel* Label1 = nullptr;
  QPushButton* lukKnap = nullptr;

 protected:
  TInfoVindue(int hojde, TColor skriftfarve, QWidget* parent);
  // Reads the panels and their text painter from the form file; called by
  // the window itself once it is fully made, since the form names its class.
  // A form that cannot be read shows in the error box and leaves the
  // window without panels.
  void LaesPaneler(const QString& formfil);
};
