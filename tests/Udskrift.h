#pragma once
// How failing assertions print Qt's texts, points and rectangles. Needs no
// application object, so the engine's tests use it too.

#include <QPoint>
#include <QRect>
#include <QString>
#include <ostream>

// gtest prints QStrings as text, Qt's points and rectangles as numbers.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '\n' << s.toStdString(); }
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << "(" << p.x() << ", " << p.y() << ")"; }
inline void PrintTo(const QRect& r, std::ostream* os) {
  *os << r.width() << " x " << r.height() << " at (" << r.x() << ", " << r.y() << ")";
}
QT_END_NAMESPACE
