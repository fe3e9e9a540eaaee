#pragma once
// A custom-drawn child window with its own canvas. Drawing is immediate: any
// operation may draw on Canvas() at any time; the control shows what changed
// once per turn of the event loop, as one rectangle. Invalidate() asks for a
// full repaint: the next paint event erases with Color() and runs Paint().
// The picture lives in a backing image, which tests read directly.

#include "TCanvas.h"
#include "TColor.h"
#include "Typer.h"

#include <QImage>
#include <QWidget>

enum TCursor : std::uint8_t { crDefault, crHandPoint, crArrow, crCross };

class TCustomControl : public QWidget {
  Q_OBJECT

 public:
  explicit TCustomControl(QWidget* parent = nullptr);

  TCanvas& Canvas() { return FCanvas; }
  // The backing image as drawn so far.
  const QImage& Billede() const { return FBillede; }

  TColor Color() const { return FColor; }
  void SetColor(TColor farve);
  void SetCursor(TCursor cursor);

  // Places and sizes the control; the backing image follows at once, so the
  // control can be drawn before it is shown.
  void SetBounds(int left, int top, int width, int height);
  // Position and size one at a time, for the properties a form sets.
  int Left() const { return x(); }
  void SetLeft(int left) { SetBounds(left, y(), width(), height()); }
  int Top() const { return y(); }
  void SetTop(int top) { SetBounds(x(), top, width(), height()); }
  int Width() const { return width(); }
  void SetWidth(int bredde) { SetBounds(x(), y(), bredde, height()); }
  int Height() const { return height(); }
  void SetHeight(int hojde) { SetBounds(x(), y(), width(), hojde); }
  // The control's own visibility, whether or not its window is shown.
  bool Visible() const { return !isHidden(); }
  void SetVisible(bool synlig) { setVisible(synlig); }
  void Invalidate();
  // A full repaint now: erase with Color() and Paint() into the backing image.
  void Repaint();

  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TNotifyEvent OnClick;
  TKeyEvent OnKeyDown;

 protected:
  virtual void Paint() {}

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FoelgStoerrelse();
  void VisAendringer();

  QImage FBillede;
  TCanvas FCanvas;
  TColor FColor = clBtnFace;
  bool FSkalMales = true;
  bool FVisningVenter = false;
  bool FKlikVenter = false;
};
