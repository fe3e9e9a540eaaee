/*
 * Lays the caption out anew at each paint, measuring words on the control's canvas; the setters
 * just store a value and ask for a repaint, so no broken lines are kept that could go stale.
 */
#include "platform/TLabel.h"

TLabel::TLabel(QWidget* AOwner) : TCustomControl(AOwner) {}

void TLabel::SetCaption(const QString& caption) {
  FCaption = caption;
  Invalidate();
}

void TLabel::SetWordWrap(bool ombryd) {
  FWordWrap = ombryd;
  Invalidate();
}

QStringList TLabel::Linjer() {
  if (!FWordWrap || FCaption.isEmpty()) return {FCaption};
  Canvas().Font() = Font();
  QStringList linjer;
  QString linje;
  for (const QString& ord : FCaption.split(QLatin1Char(' '))) {
    // A leading space splits off an empty first word, which the next word replaces here, so
    // wrapping drops it.
    if (linje.isEmpty()) {
      linje = ord;
    } else if (Canvas().TextWidth(linje + QLatin1Char(' ') + ord) <= Width()) {
      linje += QLatin1Char(' ') + ord;
    } else {
      linjer << linje;
      linje = ord;
    }
  }
  return linjer << linje;
}

void TLabel::Paint() {
  const QStringList linjer = Linjer();
  TCanvas& c = Canvas();
  c.Font() = Font();
  c.Brush().Style = bsClear;
  int y = 0;
  for (const QString& linje : linjer) {
    c.TextOut(0, y, linje);
    y += c.TextHeight(linje);
  }
  c.Brush().Style = bsSolid;
}
