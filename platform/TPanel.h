#pragma once
// A raised panel that lines its controls up along its left and right edges,
// each with its own margins, in the order they were added; Tab visits them
// from left to right.

#include "platform/TAlign.h"
#include "platform/TColor.h"

#include <QWidget>
#include <vector>

class TPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TPanel(QWidget* parent = nullptr);

  TColor Color() const { return FColor; }
  void SetColor(TColor farve);
  void SetBevel(bool haevet);

  // The control keeps its width and takes the panel's height less the margins.
  void Tilfoej(QWidget* kontrol, TAlign align, TMargins margener = {});
  void Realign();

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
  bool FBevel = true;
};
