#pragma once
// A top-level window of the program. With KeyPreview on, the form sees every
// character typed into it (FormKeyPress) before the focused control, which
// still receives it. A letter typed with Ctrl held arrives as its control
// character, never as the letter.

#include "platform/TColor.h"

#include <QWidget>

class TForm : public QWidget {
  Q_OBJECT

 public:
  explicit TForm(QWidget* parent = nullptr);

  bool KeyPreview() const { return FKeyPreview; }
  void SetKeyPreview(bool preview);

  TColor Color() const { return FColor; }
  void SetColor(TColor farve);

  // A dialog frame of a fixed client size, without minimise and maximise.
  void SetFastDialog(int bredde, int hojde);
  // Stays above all ordinary windows.
  void SetTopmost(bool topmost);
  // Shows the window, not modally, in front and active.
  void Vis();
  // Shows the window, not modally. A hidden window is first centred over
  // `over` (and kept on that window's screen); a visible one is only
  // brought forward, where the user left it.
  void VisCentreret(const QWidget* over);

 protected:
  virtual void FormKeyPress(QChar) {}
  bool eventFilter(QObject* modtager, QEvent* event) override;

 private:
  bool FKeyPreview = false;
  TColor FColor = clBtnFace;
};
