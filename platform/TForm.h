#pragma once
// A top-level window of the program. With KeyPreview on, the form sees every
// character typed into it (FormKeyPress) before the focused control, which
// still receives it. A letter typed with Ctrl held arrives as its control
// character, never as the letter.
//
// On the desktop a form opens fully inside the available area of its
// screen (its owner's, when it has one), made smaller where it is larger
// and its minimum allows; a fixed dialog too large for the area scrolls its
// controls. A form that is not topmost also opens clear of the program's
// topmost windows, or where the least of it is covered. A window keeps the
// place it was given where that holds.

#include "platform/TColor.h"

#include <QPointer>
#include <QWidget>

class QScrollArea;

class TForm : public QWidget {
  Q_OBJECT

 public:
  explicit TForm(QWidget* parent = nullptr);

  bool KeyPreview() const { return FKeyPreview; }
  void SetKeyPreview(bool preview);

  TColor Color() const { return FColor; }
  void SetColor(TColor farve);

  // A fixed client size, without minimise and maximise buttons.
  void SetFastDialog(int bredde, int hojde);
  // Stays above all ordinary windows, except while a modal dialog or
  // message box of the program is open: that always opens in front.
  void SetTopmost(bool topmost);
  // The form belongs to the main window `ejer`: it has no entry of its own
  // in the task list, is hidden while ejer is minimised and comes back with
  // it, and when it closes ejer has the keyboard again. A topmost form is
  // owned by ejer as well (the window manager keeps it with ejer); any other
  // stays an ordinary window that ejer can come in front of.
  void SetEjer(TForm* ejer);
  // Shows the window, not modally, in front and active.
  void Vis();
  // Shows the window, not modally. A hidden window is first centred over
  // `over` (and kept on that window's screen); a visible one is only
  // brought forward, where the user left it.
  void VisCentreret(const QWidget* over);

  void setVisible(bool synlig) override;

 protected:
  virtual void FormKeyPress(QChar) {}
  bool eventFilter(QObject* modtager, QEvent* event) override;
  bool event(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void opdaterFilter();
  void anvendOverst(bool overst);
  void ejerSkiftet();
  // Shows the window and leaves the keys where they are.
  void VisUdenTaster();
  void placer();
  void rul(QSize klient);
  QMargins Ramme() const;

  bool FKeyPreview = false;
  bool FTopmost = false;
  bool FFilter = false;
  // Hidden because the owner was minimised, to come back with it.
  bool FSkjultMedEjer = false;
  // Shown before the window manager's frame was known: placed again once it is.
  bool FPlacerIgen = false;
  QRect FSted;  // the frame's place and the client's size as placed
  QSize FFast;   // a fixed dialog's client size as designed
  // Holds a fixed dialog's controls while the screen is too small for it.
  QScrollArea* FRulle = nullptr;
  bool FVarAktiv = false;  // had the keys when it was hidden
  TColor FColor = clBtnFace;
  QPointer<TForm> FEjer;
};
