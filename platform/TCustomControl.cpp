#include "TCustomControl.h"

#include "Haandter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

TShiftState Skift(Qt::KeyboardModifiers modifiers, Qt::MouseButtons knapper) {
  TShiftState skift;
  if (modifiers & Qt::ShiftModifier) skift |= TShift::Shift;
  if (modifiers & Qt::AltModifier) skift |= TShift::Alt;
  if (modifiers & Qt::ControlModifier) skift |= TShift::Ctrl;
  if (knapper & Qt::LeftButton) skift |= TShift::Left;
  if (knapper & Qt::RightButton) skift |= TShift::Right;
  if (knapper & Qt::MiddleButton) skift |= TShift::Middle;
  return skift;
}

bool MusKnap(Qt::MouseButton knap, TMouseButton& resultat) {
  switch (knap) {
    case Qt::LeftButton: resultat = mbLeft; return true;
    case Qt::RightButton: resultat = mbRight; return true;
    case Qt::MiddleButton: resultat = mbMiddle; return true;
    default: return false;
  }
}

}  // namespace

TCustomControl::TCustomControl(QWidget* parent)
    : QWidget(parent), FBillede(1, 1, QImage::Format_RGB32), FCanvas(&FBillede) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setContextMenuPolicy(Qt::PreventContextMenu);
  FBillede.fill(ColorToRGB(FColor));
  FCanvas.OnAendring = [this] {
    if (FVisningVenter) return;
    FVisningVenter = true;
    QMetaObject::invokeMethod(this, &TCustomControl::VisAendringer, Qt::QueuedConnection);
  };
}

void TCustomControl::SetColor(TColor farve) {
  FColor = farve;
  Invalidate();
}

void TCustomControl::SetCursor(TCursor cursor) {
  switch (cursor) {
    case crHandPoint: setCursor(Qt::PointingHandCursor); break;
    case crCross: setCursor(Qt::CrossCursor); break;
    case crArrow: setCursor(Qt::ArrowCursor); break;
    case crDefault: unsetCursor(); break;
  }
}

void TCustomControl::SetBounds(int left, int top, int width, int height) {
  setGeometry(left, top, std::max(width, 0), std::max(height, 0));
  FoelgStoerrelse();
}

void TCustomControl::FoelgStoerrelse() {
  const QSize stoerrelse(std::max(width(), 1), std::max(height(), 1));
  if (FBillede.size() == stoerrelse) return;
  QImage nyt(stoerrelse, QImage::Format_RGB32);
  nyt.fill(ColorToRGB(FColor));
  {
    QPainter p(&nyt);
    p.drawImage(0, 0, FBillede);
  }
  FBillede = std::move(nyt);
  FCanvas.SetBillede(&FBillede);
  FSkalMales = true;
}

void TCustomControl::Invalidate() {
  FSkalMales = true;
  update();
}

void TCustomControl::Repaint() {
  FoelgStoerrelse();
  FCanvas.Brush().Color = FColor;
  FCanvas.Brush().Style = bsSolid;
  FCanvas.FillRect(TRect{0, 0, FBillede.width(), FBillede.height()});
  Paint();
  FSkalMales = false;
}

void TCustomControl::VisAendringer() {
  FVisningVenter = false;
  const QRect aendret = FCanvas.TagAendret();
  if (!aendret.isEmpty()) update(aendret);
}

void TCustomControl::paintEvent(QPaintEvent* event) {
  if (FSkalMales || FBillede.size() != size()) Repaint();
  // Whatever was drawn up to now is on its way to the screen with this paint.
  FCanvas.TagAendret();
  QPainter p(this);
  p.drawImage(event->rect(), FBillede, event->rect());
}

void TCustomControl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FoelgStoerrelse();
}

void TCustomControl::mousePressEvent(QMouseEvent* event) {
  TMouseButton knap;
  if (!MusKnap(event->button(), knap)) return;
  FKlikVenter = knap == mbLeft;
  const QPoint p = event->position().toPoint();
  if (OnMouseDown)
    KoerHaandter([&] { OnMouseDown(this, knap, Skift(event->modifiers(), event->buttons()), p.x(), p.y()); });
}

void TCustomControl::mouseMoveEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  if (OnMouseMove) KoerHaandter([&] { OnMouseMove(this, Skift(event->modifiers(), event->buttons()), p.x(), p.y()); });
}

void TCustomControl::mouseReleaseEvent(QMouseEvent* event) {
  TMouseButton knap;
  if (!MusKnap(event->button(), knap)) return;
  const QPoint p = event->position().toPoint();
  // As on the classic toolkit: a left press and release inside the control
  // is a click, reported before the release itself.
  if (knap == mbLeft && FKlikVenter && rect().contains(p)) {
    FKlikVenter = false;
    if (OnClick) KoerHaandter([this] { OnClick(this); });
  }
  if (OnMouseUp)
    KoerHaandter([&] { OnMouseUp(this, knap, Skift(event->modifiers(), event->buttons()), p.x(), p.y()); });
}

void TCustomControl::keyPressEvent(QKeyEvent* event) {
  if (!OnKeyDown) {
    QWidget::keyPressEvent(event);
    return;
  }
  int tast = event->key();
  KoerHaandter([&] { OnKeyDown(this, tast, Skift(event->modifiers(), Qt::NoButton)); });
  // Not consumed: the form's own key handling sees the key too.
  event->ignore();
}
