#include "kurve/TKurveKontrol.h"

#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

TKurveKontrol::TKurveKontrol(const TBefolkningsKurve& kurve, QWidget* parent) : TCustomControl(parent), FKurve(kurve) {
  SetColor(clWhite);
  SetFont(TFont(QStringLiteral("Tahoma"), -11, clBlack));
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
  FVenter = true;
  QTimer::singleShot(0, this, [this] { TegnNyt(); });
}

void TKurveKontrol::TegnNyt() {
  FVenter = false;
  if (!isVisible() || Ugyldig()) return;
  const TKurveLayout layout = LavKurveLayout(FKurve, size(), FLogaritmisk, Font().ToQFont());
  if (!FTegnet || !(layout == FLayout) || FKurve.Omlaegning() != FOmlaegning) {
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
