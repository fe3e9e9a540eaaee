#include "platform/Placering.h"

#include <QRegion>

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

// The pixels of r that the windows `optaget` cover, counted once where
// they overlap each other.
qint64 Daekket(const QRect& r, const QRegion& optaget) {
  qint64 sum = 0;
  for (const QRect& del : optaget.intersected(r)) sum += qint64(del.width()) * del.height();
  return sum;
}

// Where the least of a frame the size of `ramme` inside `plads` is covered.
// The covered part changes its slope only where an edge of the frame meets
// an edge of a window or of the area: trying those places in both
// directions finds the least.
QPoint MindstDaekket(const QRect& ramme, const QRect& plads, const QList<QRect>& optaget) {
  QList<int> xer{ramme.left(), plads.left(), plads.right() + 1 - ramme.width()};
  QList<int> yer{ramme.top(), plads.top(), plads.bottom() + 1 - ramme.height()};
  QRegion daekke;
  for (const QRect& o : optaget) {
    xer << o.left() - ramme.width() << o.right() + 1;
    yer << o.top() - ramme.height() << o.bottom() + 1;
    daekke += o;
  }
  const QPoint inde = Inde(ramme, plads).topLeft();
  QPoint bedst = inde;
  qint64 mindst = Daekket(QRect(inde, ramme.size()), daekke);
  int afstand = std::abs(inde.x() - ramme.left()) + std::abs(inde.y() - ramme.top());
  for (const int x : xer)
    for (const int y : yer) {
      const QPoint p = Inde(QRect(QPoint(x, y), ramme.size()), plads).topLeft();
      const qint64 d = Daekket(QRect(p, ramme.size()), daekke);
      const int a = std::abs(p.x() - ramme.left()) + std::abs(p.y() - ramme.top());
      if (d < mindst || (d == mindst && a < afstand)) {
        bedst = p;
        mindst = d;
        afstand = a;
      }
    }
  return bedst;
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
  return bedst ? bedst->topLeft() : MindstDaekket(ramme, plads, optaget);
}

QRect VinduesRamme(const QRect& ramme, QSize mindst, const QRect& plads, const QList<QRect>& optaget) {
  const QSize stoerrelse(std::min(ramme.width(), std::max(plads.width(), mindst.width())),
                         std::min(ramme.height(), std::max(plads.height(), mindst.height())));
  const QRect r(ramme.topLeft(), stoerrelse);
  return QRect(VinduesPlads(r, plads, optaget), stoerrelse);
}

QPoint RullePlads(const QRect& boks, QSize stoerrelse, const QRect& plads) {
  const int under = plads.bottom() + 1 - (boks.bottom() + 1);
  const int over = boks.top() - plads.top();
  const bool nedad = stoerrelse.height() <= under || (stoerrelse.height() > over && under >= over);
  QRect r(QPoint(boks.left(), nedad ? boks.bottom() + 1 : boks.top() - stoerrelse.height()), stoerrelse);
  return Inde(r, plads).topLeft();
}
