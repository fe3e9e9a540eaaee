#pragma once
// Small value types shared by the whole program: rectangles, points, mouse
// buttons and shift state, in the coordinates and conventions of the canvas.

#include <QFlags>
#include <QRect>
#include <cstdint>
#include <functional>

class QObject;

struct TPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Four signed edges. Whether Right and Bottom are inside depends on the user:
// the canvas fills exclude them, the kit's frame painter includes them.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  // The platform's point-in-rectangle rule: Right and Bottom are outside.
  bool Contains(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
  // The pixels Left <= x < Right, Top <= y < Bottom as a Qt rectangle.
  QRect ToQRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
  friend bool operator==(const TRect&, const TRect&) = default;
};

inline TRect Rect(int left, int top, int right, int bottom) { return TRect{left, top, right, bottom}; }

enum TMouseButton : std::uint8_t { mbLeft, mbRight, mbMiddle };

enum class TShift : std::uint8_t { Shift = 1, Alt = 2, Ctrl = 4, Left = 8, Right = 16, Middle = 32 };
using TShiftState = QFlags<TShift>;
Q_DECLARE_OPERATORS_FOR_FLAGS(TShiftState)

// Event slots. The sender is the object that raises the event.
using TObject = QObject;
using TNotifyEvent = std::function<void(TObject* Sender)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
using TKeyEvent = std::function<void(TObject* Sender, int& Key, TShiftState Shift)>;
