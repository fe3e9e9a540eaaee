#pragma once
// The colour picker: a box showing the selected colour with a drop-down
// button. Its palette pops up with entry 0 as a full-width "Valgt farve"
// button and entries 1 to 20 as colour cells, each with its hint as tooltip.
// Choosing an entry first makes its colour the selected colour and then
// reports the entry's index with Valgt.

#include "dialogs/Palet.h"
#include "platform/TColor.h"

#include <QWidget>
#include <array>

class QFrame;

class TFarveBoks : public QWidget {
  Q_OBJECT

 public:
  explicit TFarveBoks(QWidget* parent = nullptr);

  TColor SelectedColor() const { return FValgt; }
  // Shows the colour; reports nothing.
  void SetSelectedColor(TColor farve);
  // The colour of a palette entry; clNone outside the palette.
  TColor Farve(int index) const;
  void SetFarve(int index, TColor farve);

  // Chooses an entry as a click in the palette does.
  void Vaelg(int index);
  // Opens the palette below the box, or above it where there is no room
  // below; always on the box's screen.
  void VisPalet();
  QFrame* Palette() const { return FPalet; }

 signals:
  // An entry was chosen; -1 for a colour that is not from the palette.
  void Valgt(int index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  bool eventFilter(QObject* objekt, QEvent* event) override;

 private:
  std::array<TColor, PaletAntal> FFarver;
  TColor FValgt = clBlack;
  bool FVarm = false;
  QFrame* FPalet = nullptr;
};
