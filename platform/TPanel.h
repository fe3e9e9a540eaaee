#pragma once
// A raised panel that lines its controls up along its left and right edges,
// each with its own margins, in the order they were added; Tab visits them
// from left to right.

#include "platform/TAlign.h"
#include "platform/TColor.h"

#include <QWidget>
#include <vector>

class QPainter;

class TPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TPanel(QWidget* parent = nullptr);

  TColor Color() const { return FColor; }
  void SetColor(TColor farve);

  // The control keeps its width and takes the panel's height less the margins.
  void Tilfoej(QWidget* kontrol, TAlign align, TMargins margener = {});
  void Realign();

  // Draws the panel's face and bevel, in the panel's coordinates; also for
  // a child that shows the panel under itself (TStatusEtiket).
  void TegnFlade(QPainter& p) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  struct Placering {
    QWidget* kontrol;
    TAlign align;
    TMargins margener;
  };
  std::vector<Placering> FKontroller;
  TColor FColor = clBtnFace;
};
