#pragma once
// Where windows and drop-downs go on the screen: pure arithmetic on screen
// rectangles (frames included), so tests need no screen.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// The top-left corner for a window frame `ramme` (where the window wants to
// be) inside the available area `plads`, clear of the windows `optaget` that
// stay above it. It stays where it is when it fits and is clear; otherwise
// it moves the least needed to lie inside the area, and where that is not
// clear, it goes beside one of them (right, left, below or above, the other
// coordinate as near its own as the area allows), at the clear place nearest
// to where it wanted to be. Where no place inside the area is clear, it goes
// where the least of it is covered, the nearest such place. A frame larger
// than the area keeps its top-left corner inside.
QPoint VinduesPlads(const QRect& ramme, const QRect& plads, const QList<QRect>& optaget = {});

// The frame for a window that wants the frame `ramme` but can be made as
// small as `mindst` (frame included): no wider and no taller than `plads`
// where `mindst` allows, placed as VinduesPlads places it.
QRect VinduesRamme(const QRect& ramme, QSize mindst, const QRect& plads, const QList<QRect>& optaget = {});

// The top-left corner for a drop-down of size `stoerrelse` that belongs to
// the box `boks` (screen coordinates): below the box where it fits in
// `plads`, otherwise above it where it fits there, otherwise on the side
// with more room; left-aligned with the box and never outside `plads`.
QPoint RullePlads(const QRect& boks, QSize stoerrelse, const QRect& plads);
