#pragma once
// The backing image of a self-drawn control and its way to the screen.

#include <QImage>
#include <QRegion>
#include <QSize>

class QPainter;

// An RGB32 image of the given device pixels at a device pixel ratio. A large
// backing image is written all over on every tick of a running universe, a
// few lines here and a few there; on Linux it gets huge pages, so that each
// line written does not cost a miss in the address cache.
QImage NytBagbillede(QSize enheder, qreal skala);

// Qt paints a widget into its window's backing store. Where that is an image
// of a 32-bit format at a whole-pixel offset and a whole device pixel ratio
// (the backing image's), the rectangles of the region (logical, banded as Qt
// keeps regions) are copied into it line by line, as Qt's own blit would,
// without the clipped fill that a painter does for each rectangle of a
// complex region; the lines of a band are walked forwards across all its
// rectangles. False where this does not apply: the caller draws instead.
bool KopierTilLager(QPainter& p, const QImage& billede, const QRegion& omraade);
