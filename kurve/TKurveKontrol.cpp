#include "kurve/TKurveKontrol.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

TKurveKontrol::TKurveKontrol(const TBefolkningsKurve& kurve, QWidget* parent) : TCustomControl(parent), FKurve(kurve) {
  SetColor(clWhite);
  SetFont(TFont(QStringLiteral("Tahoma"), -11, clBlack));
  // A piece added on every tick of a run costs the X server a copy of its
  // pixels only, not Qt a repaint and a flush of the window.
  SetVisesDirekte();
}

void TKurveKontrol::SetLogaritmisk(bool logaritmisk) {
  if (logaritmisk == FLogaritmisk) return;
  FLogaritmisk = logaritmisk;
  Invalidate();
}

void TKurveKontrol::Opdater() {
  if (FVenter) return;
  if (!isVisible()) {
    // Drawn whole when shown again.
    if (!Ugyldig()) Invalidate();
    return;
  }
  // At once, so that the piece goes to the X server with the rest of the
  // tick; the fast run's further generations in this turn of the event
  // loop are drawn together when it ends.
  TegnNyt();
  FVenter = true;
  QMetaObject::invokeMethod(this, &TKurveKontrol::TegnNyt, Qt::QueuedConnection);
}

void TKurveKontrol::TegnNyt() {
  FVenter = false;
  if (!isVisible() || Ugyldig()) return;
  if (!FTegnet || FKurve.Omlaegning() != FOmlaegning || FLayout.helhed.size() != QSizeF(size()) ||
      !LayoutGaelder(FLayout, FKurve)) {
    Invalidate();
    return;
  }
  const auto punkter = FKurve.Punkter();
  // The points after the last one drawn; those thinned away meanwhile were
  // drawn already or are skipped, as the whole picture skips them.
  const auto nye = std::upper_bound(punkter.begin(), punkter.end(), FSidste.generation,
                                    [](int g, const TKurvePunkt& p) { return g < p.generation; });
  if (nye == punkter.end()) return;
  QRectF omraade;
  {
    QPainter maler(Canvas().Billede());
    omraade = TegnStykker(maler, FLayout, FSidste, std::span<const TKurvePunkt>(nye, punkter.end()));
  }
  FSidste = punkter.back();
  const qreal skala = Canvas().Skala();
  Canvas().Tegnet(QRect(QPoint(int(std::floor(omraade.left() * skala)), int(std::floor(omraade.top() * skala))),
                        QPoint(int(std::ceil(omraade.right() * skala)), int(std::ceil(omraade.bottom() * skala)))));
}

void TKurveKontrol::Paint() {
  FLayout = LavKurveLayout(FKurve, size(), FLogaritmisk, Font().ToQFont());
  {
    QPainter maler(Canvas().Billede());
    TegnKurve(maler, FLayout, FKurve, Font().ToQFont());
  }
  FOmlaegning = FKurve.Omlaegning();
  const auto punkter = FKurve.Punkter();
  FTegnet = !punkter.empty();
  if (FTegnet) FSidste = punkter.back();
}

QImage TKurveKontrol::Gemmebillede() const {
  return KurveBillede(FKurve, size(), devicePixelRatioF(), FLogaritmisk, Font().ToQFont());
}
