#pragma once
// How failing assertions print rectangles and texts. Needs no application
// object, so the engine's tests use it too.

#include "platform/Typer.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <ostream>

// Rectangles print as their four edges.
inline void PrintTo(const TRect& r, std::ostream* os) {
  *os << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}

// gtest prints QStrings as text, Qt's points and rectangles as numbers.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '\n' << s.toStdString(); }
inline void PrintTo(const QPoint& p, std::ostream* os) { *os << "(" << p.x() << ", " << p.y() << ")"; }
inline void PrintTo(const QRect& r, std::ostream* os) {
  *os << r.width() << " x " << r.height() << " at (" << r.x() << ", " << r.y() << ")";
}
QT_END_NAMESPACE
