/*
 * Places controls by walking the list from its start with two edges, one moving in from each side.
 * Adding a control or resizing the panel runs that walk again, while painting is separate and
 * fills the whole face before the bevel.
 */
#include "platform/TPanel.h"

#include <QPainter>

// The promise to Qt that every pixel is painted holds because TegnFlade fills the whole rectangle
// first.
TPanel::TPanel(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void TPanel::SetColor(TColor farve) {
  FColor = farve;
  update();
}

void TPanel::Tilfoej(QWidget* kontrol, TAlign align, TMargins margener) {
  kontrol->setParent(this);
  FKontroller.push_back({kontrol, align, margener});
  Realign();
  // Tab goes left to right: the left-aligned controls in the order they
  // came, then the right-aligned ones, which come from the right.
  std::vector<QWidget*> raekke;
  for (const Placering& p : FKontroller)
    if (p.align == alLeft) raekke.push_back(p.kontrol);
  // Added as L1, R1, L2, R2, the controls are visited L1, L2, R2, R1.
  for (auto p = FKontroller.rbegin(); p != FKontroller.rend(); ++p)
    if (p->align == alRight) raekke.push_back(p->kontrol);
  for (std::size_t i = 1; i < raekke.size(); ++i) setTabOrder(raekke[i - 1], raekke[i]);
}

void TPanel::Realign() {
  const int kant = 1;  // the raised bevel
  int venstre = kant;
  int hojre = width() - kant;
  const int hojde = height() - 2 * kant;
  for (const Placering& p : FKontroller) {
    // A control that was never shown also counts as hidden, but keeps its place; only one hidden
    // explicitly gives up its space.
    if (p.kontrol->isHidden() && p.kontrol->testAttribute(Qt::WA_WState_ExplicitShowHide)) continue;
    const int h = hojde - p.margener.Top - p.margener.Bottom;
    const int w = p.kontrol->width();
    if (p.align == alLeft) {
      p.kontrol->setGeometry(venstre + p.margener.Left, kant + p.margener.Top, w, h);
      venstre += p.margener.Left + w + p.margener.Right;
    } else if (p.align == alRight) {
      // With hojre 99, width 20 and margins 4 left and 2 right, the control starts at 77 and the
      // next edge is 73.
      p.kontrol->setGeometry(hojre - p.margener.Right - w, kant + p.margener.Top, w, h);
      hojre -= p.margener.Left + w + p.margener.Right;
    }
  }
}

void TPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  TegnFlade(p);
}

void TPanel::TegnFlade(QPainter& p) const {
  p.fillRect(rect(), ColorToQColor(FColor));
  const int r = width() - 1, b = height() - 1;
  p.setPen(ColorToQColor(clBtnHighlight));
  p.drawLine(0, 0, r - 1, 0);
  p.drawLine(0, 0, 0, b - 1);
  p.setPen(ColorToQColor(clBtnShadow));
  p.drawLine(r, 0, r, b);
  p.drawLine(0, b, r, b);
}

void TPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Realign();
}
