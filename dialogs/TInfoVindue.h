#pragma once
// What the two windows "Information" share: a fixed dialog of the program's
// face colour and Tahoma 8 point, whose information panels are read from a
// form file compiled into the program, and the button bar funkPanel along
// the bottom with the program's icon (Image1), "Celvaria version 1.0"
// (Label1) and "Luk" (lukKnap). The window is created hidden; closing it,
// with "Luk" or otherwise, only hides it. The panels are read when the
// window is first shown: most runs of the program never open it, and start-up
// should not pay for it.

#include "platform/TForm.h"

#include <QString>

class QLabel;
class QPushButton;
class TLabel;
class TPanel;

class TInfoVindue : public TForm {
  Q_OBJECT

 public:
  void lukKnapClick();
  void setVisible(bool synlig) override;

  TPanel* funkPanel = nullptr;
  QLabel* Image1 = nullptr;
  TLabel* Label1 = nullptr;
  QPushButton* lukKnap = nullptr;

 protected:
  // formfil holds the panels and their text painter. A form that cannot be
  // read shows in the error box and leaves the window without panels.
  TInfoVindue(int hojde, TColor skriftfarve, QString formfil, QWidget* parent);

 private:
  QString FFormfil;  // emptied once read
};
