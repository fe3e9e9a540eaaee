#pragma once
// How a control is aligned in its parent, and the margins it keeps there.
// The enumeration lives in a namespace Qt knows, so forms store it by name
// (Align = alTop); its values are also brought into the global namespace.

#include "platform/Typer.h"

#include <QObject>
#include <QRect>
#include <cstdint>
#include <vector>

namespace Plads {
Q_NAMESPACE

// None, along the top, the bottom, the left, the right edge, or the rest.
enum TAlign : std::uint8_t { alNone, alTop, alBottom, alLeft, alRight, alClient };
Q_ENUM_NS(TAlign)

}  // namespace Plads

using Plads::TAlign;
using enum Plads::TAlign;

// Space kept around an aligned control, in pixels, on each side.
struct TMargins {
  Q_GADGET
  Q_PROPERTY(int Left MEMBER Left)
  Q_PROPERTY(int Top MEMBER Top)
  Q_PROPERTY(int Right MEMBER Right)
  Q_PROPERTY(int Bottom MEMBER Bottom)
  Q_CLASSINFO("Standard:Left", "3")
  Q_CLASSINFO("Standard:Top", "3")
  Q_CLASSINFO("Standard:Right", "3")
  Q_CLASSINFO("Standard:Bottom", "3")

 public:
  int Left = 3;
  int Top = 3;
  int Right = 3;
  int Bottom = 3;

  friend bool operator==(const TMargins&, const TMargins&) = default;
};

// An aligned control as the alignment sees it: its alignment, the margins it
// keeps (zero without AlignWithMargins) and where it is now.
struct TJusteret {
  TAlign align = alNone;
  TMargins margener{0, 0, 0, 0};
  QRect geometri;
};

// Where aligned controls go in the area R (Right and Bottom outside): first
// the alTop controls from the top down in the order of their tops, then
// alBottom from the bottom up, alLeft, alRight, and alClient in what is
// left; controls of one alignment keep the order of their places, ties in
// the order given. Controls keep their height (top, bottom) or width (left,
// right); sizes never go below zero and no edge overflows. The result has
// one rectangle per control, in the order given.
std::vector<QRect> Juster(const std::vector<TJusteret>& kontroller, TRect R);
