#pragma once
// Pictures of the universe for saving, and pictures as PNG bytes.
//  - SomVist: the cells' area of what the universe control shows, from
//    its backing image, at the screen's resolution (at 200 % twice as many
//    pixels each way as the universe has logical pixels).
//  - EnPixelPrFelt: one pixel per cell, the background colour or the
//    living colour, a picture as wide and high as the universe has columns
//    and rows (two colours, one bit a pixel).

#include "motor/BitGitter.h"

#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <QSize>

// bagbillede: the control's backing image; celler: the cells' area in
// logical pixels from the top-left corner.
QImage SomVist(const QImage& bagbillede, QSize celler);
QImage EnPixelPrFelt(const TBitGitter& celler, QRgb baggrund, QRgb levende);

// The picture as a PNG file's bytes; EFejl when Qt cannot make them.
QByteArray PngBytes(const QImage& billede);
