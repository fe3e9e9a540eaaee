#pragma once
// How failing assertions print rectangles and texts. Needs no application
// object, so the engine's tests use it too.

#include "platform/Typer.h"

#include <QString>
#include <ostream>

// Rectangles print as their four edges.
inline void PrintTo(const TRect& r, std::ostream* os) {
  *os << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}

// gtest prints QStrings as text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '\n' << s.toStdString(); }
QT_END_NAMESPACE
