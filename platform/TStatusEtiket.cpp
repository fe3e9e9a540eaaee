#include "platform/TStatusEtiket.h"

#include "platform/TPanel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QWindow>

TStatusEtiket::TStatusEtiket(QWidget* parent) : TCustomControl(parent) { FoelgBund(); }

void TStatusEtiket::FoelgBund() {
  if (FForaelder != parentWidget()) {
    if (FForaelder) FForaelder->removeEventFilter(this);
    FForaelder = parentWidget();
    if (FForaelder) FForaelder->installEventFilter(this);
  }
  TagBund();
  Invalidate();
}

void TStatusEtiket::setText(const QString& tekst) {
  if (tekst == FTekst) return;
  FTekst = tekst;
  // Hidden, it may not have its size yet: it is painted when shown.
  if (!isVisible()) {
    Invalidate();
    return;
  }
  // A window of its own from the first change on screen: until then the
  // label is painted with the window around it, which keeps start-up quick.
  if (!FDirekteBedt) {
    FDirekteBedt = true;
    SetVisesDirekte();
    PlacerVindue();
  }
  Repaint();
}

void TStatusEtiket::PlacerVindue() {
  // Qt places a window made for a widget inside a widget without one by the
  // widget's place in its parent, and does not move it with that parent: it
  // belongs where the widget is in the widget that has the window below it.
  QWindow* vindue = windowHandle();
  const QWidget* under = nativeParentWidget();
  if (!vindue || !under || isWindow()) return;
  vindue->setGeometry(QRect(mapTo(under, QPoint(0, 0)), size()));
}

void TStatusEtiket::SetFastStart(const QString& start) {
  if (start == FStart) return;
  FStart = start;
  FBundMedStart = QImage();
  Invalidate();
}

const QImage& TStatusEtiket::BundMedStart() {
  if (FBundMedStart.isNull()) {
    FBundMedStart = FBund.copy();
    QPainter maler(&FBundMedStart);
    TegnTekst(maler, FStart);
    FStartBredde = QFontMetricsF(font()).horizontalAdvance(FStart);
  }
  return FBundMedStart;
}

void TStatusEtiket::Paint() {
  // The repaint has marked the whole label as changed; the text is drawn
  // as a label draws it, in the widget's font and palette.
  TCanvas& c = Canvas();
  const bool medStart = !FBund.isNull() && !FStart.isEmpty() && FTekst.startsWith(FStart);
  if (medStart) c.Draw(0, 0, BundMedStart());
  else if (!FBund.isNull()) c.Draw(0, 0, FBund);
  QPainter maler(c.Billede());
  if (!medStart) {
    TegnTekst(maler, FTekst);
    return;
  }
  // The rest where the whole text's layout puts it: after the start's advance.
  maler.setFont(font());
  maler.setPen(palette().color(foregroundRole()));
  maler.drawText(QRectF(rect()).adjusted(FStartBredde, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                 FTekst.mid(FStart.size()));
}

void TStatusEtiket::TegnTekst(QPainter& maler, const QString& tekst) const {
  maler.setFont(font());
  style()->drawItemText(&maler, rect(), Qt::AlignLeft | Qt::AlignVCenter, palette(), true, tekst, foregroundRole());
}

int TStatusEtiket::TekstBredde(const QString& tekst) const { return fontMetrics().horizontalAdvance(tekst); }

void TStatusEtiket::TagBund() {
  FBundMedStart = QImage();
  const auto* panel = dynamic_cast<const TPanel*>(parentWidget());
  if (!panel || width() <= 0 || height() <= 0) {
    FBund = QImage();
    return;
  }
  const qreal skala = devicePixelRatio();
  QImage bund((QSizeF(size()) * skala).toSize(), QImage::Format_RGB32);
  bund.setDevicePixelRatio(skala);
  QPainter maler(&bund);
  maler.translate(-pos());
  panel->TegnFlade(maler);
  maler.end();
  FBund = std::move(bund);
}

bool TStatusEtiket::event(QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::ParentChange || type == QEvent::Move || type == QEvent::Resize) FoelgBund();
  if (type == QEvent::FontChange || type == QEvent::PaletteChange || type == QEvent::StyleChange) {
    FBundMedStart = QImage();
    Invalidate();
  }
  const bool svar = TCustomControl::event(event);
  if (type == QEvent::Move || type == QEvent::Resize) PlacerVindue();
  return svar;
}

bool TStatusEtiket::eventFilter(QObject* objekt, QEvent* event) {
  if (objekt == FForaelder && event->type() == QEvent::Resize) FoelgBund();
  if (objekt == FForaelder && event->type() == QEvent::Move) PlacerVindue();
  return TCustomControl::eventFilter(objekt, event);
}
