#pragma once
// The question before an animation is saved: how many generations, and how
// many pixels each cell takes, with what the frame size and the time per
// frame come to. A modal dialog owned by the window that asks; "Gem…" goes
// on to the file dialog, "Annuller" stops.

#include <QDialog>
#include <optional>

class QComboBox;
class QLabel;
class QSpinBox;

class TAnimationsValg : public QDialog {
  Q_OBJECT

 public:
  static constexpr int StandardGenerationer = 100;
  static constexpr int MaksGenerationer = 10000;
  // The cell sizes offered, in pixels.
  static constexpr int Sider[] = {1, 2, 4, 8, 16, 20, 24};

  // For a universe of bredde x hoejde cells shown at `vistSide` pixels a
  // cell, stepped every `periode` ms; `generationer` offered first (the
  // standard where it is out of range).
  TAnimationsValg(int bredde, int hoejde, int vistSide, int periode, int generationer, QWidget* ejer);

  int Generationer() const;
  int Side() const;
  // The size offered first: the cells as shown, or smaller where the
  // frames would be larger than a large screen.
  static int StandardSide(int bredde, int hoejde, int vistSide);

  // Asks; the choice, or nothing when the user cancels.
  struct TSvar {
    int generationer;
    int side;
  };
  static std::optional<TSvar> Spoerg(int bredde, int hoejde, int vistSide, int periode, int generationer,
                                     QWidget* ejer);

 private:
  void visStoerrelse();

  int FBredde;
  int FHoejde;
  QSpinBox* FGenerationer;
  QComboBox* FSide;
  QLabel* FStoerrelse;
};
