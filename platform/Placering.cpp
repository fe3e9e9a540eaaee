#include "platform/Placering.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Moves a rectangle the least needed to lie inside `plads`; one larger
// than `plads` keeps its top-left corner inside.
QRect Inde(QRect r, const QRect& plads) {
  r.moveLeft(std::max(plads.left(), std::min(r.left(), plads.right() + 1 - r.width())));
  r.moveTop(std::max(plads.top(), std::min(r.top(), plads.bottom() + 1 - r.height())));
  return r;
}

bool Fri(const QRect& r, const QRect& plads, const QList<QRect>& optaget) {
  return plads.contains(r) && std::none_of(optaget.begin(), optaget.end(), [&](const QRect& o) { return o.intersects(r); });
}

}  // namespace

QPoint VinduesPlads(const QRect& ramme, const QRect& plads, const QList<QRect>& optaget) {
  if (Fri(ramme, plads, optaget)) return ramme.topLeft();
  const QRect inde = Inde(ramme, plads);
  if (Fri(inde, plads, optaget)) return inde.topLeft();
  QList<QRect> forslag;
  for (const QRect& o : optaget) {
    forslag.append(Inde(QRect(QPoint(o.right() + 1, ramme.top()), ramme.size()), plads));
    forslag.append(Inde(QRect(QPoint(o.left() - ramme.width(), ramme.top()), ramme.size()), plads));
    forslag.append(Inde(QRect(QPoint(ramme.left(), o.bottom() + 1), ramme.size()), plads));
    forslag.append(Inde(QRect(QPoint(ramme.left(), o.top() - ramme.height()), ramme.size()), plads));
  }
  const QRect* bedst = nullptr;
  int afstand = 0;
  for (const QRect& r : forslag) {
    if (!Fri(r, plads, optaget)) continue;
    const int a = std::abs(r.left() - ramme.left()) + std::abs(r.top() - ramme.top());
    if (!bedst || a < afstand) {
      bedst = &r;
      afstand = a;
    }
  }
  return bedst ? bedst->topLeft() : inde.topLeft();
}

QPoint RullePlads(const QRect& boks, QSize stoerrelse, const QRect& plads) {
  const int under = plads.bottom() + 1 - (boks.bottom() + 1);
  const int over = boks.top() - plads.top();
  const bool nedad = stoerrelse.height() <= under || (stoerrelse.height() > over && under >= over);
  QRect r(QPoint(boks.left(), nedad ? boks.bottom() + 1 : boks.top() - stoerrelse.height()), stoerrelse);
  return Inde(r, plads).topLeft();
}
