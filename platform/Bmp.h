#pragma once
// Windows bitmap (BMP) files, after a check of their headers against the
// file's size: Qt's reader accepts a cut-off file and fills the missing rows
// from uninitialised memory. Accepted are uncompressed pictures of 1, 4, 8,
// 16, 24 or 32 bits per pixel (also with colour masks) with a header of the
// Windows or OS/2 kinds, read by Qt, and run-length compressed ones (RLE8,
// RLE4), decoded here with every run checked against the picture and the
// data. Anything else, a file too short for its header's picture or data,
// damaged compressed data, or a picture larger than MaksPixels is an EFejl
// naming the file.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace Bmp {

#ifdef CELVARIA_SMAA_GRAENSER
constexpr long long MaksPixels = 1LL << 18;  // fuzzing: each input quick and small
#else
constexpr long long MaksPixels = 1LL << 25;
#endif

// The picture in the bytes, as RGB32; navn names the file in messages.
QImage Laes(const QByteArray& data, const QString& navn);
// The same without a file: a null picture, and in hvorfor why, when the
// bytes hold none.
QImage Afkod(const QByteArray& data, QString& hvorfor);
// The picture as a 24-bit BMP file.
QByteArray Skriv(const QImage& billede);

}  // namespace Bmp
