#pragma once
// A strip: all pictures of an image list side by side in one picture, picture
// i in the columns i × Width … (i + 1) × Width − 1. Saml makes one from a
// list, Indlaes fills a list from the bytes of a strip file, whose count
// LaesAntal and TjekAntal take from the count file's. All refuse what would
// not fit in memory with an EFejl.

#include "platform/TImageList.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>

namespace Strimmel {

enum TFormat : std::uint8_t { sfBmp, sfJpeg };

#ifdef CELVARIA_SMAA_GRAENSER
constexpr int MaksBilleder = 1 << 10;  // fuzzing: each input quick and small
#else
constexpr int MaksBilleder = 1 << 16;  // the most a count file may ask for
#endif

// The count in a count file's bytes: its first four, little-endian; fewer
// is an EFejl naming the count file navn.
std::int32_t LaesAntal(const QByteArray& bytes, const QString& navn);
// A count that cannot be loaded, negative or above MaksBilleder, is an
// EFejl naming the count file navn.
void TjekAntal(std::int32_t antal, const QString& navn);

// The list's pictures, each as it shows in the normal style.
QImage Saml(const TImageList& liste);
// The strip as the bytes of a file in the format.
QByteArray Kod(const QImage& strimmel, TFormat format, int jpgKvalitet);
// Decodes the strip file's bytes and makes the list's pictures of it: the
// strip's height by width ÷ antal, cut from the left while there is strip
// left. A strip narrower than antal pixels is an EFejl. navn names the file
// in messages; antal must be 1 or more. The list is changed only when the
// bytes decode into a strip that can be cut.
void Indlaes(TImageList& liste, const QByteArray& data, TFormat format, int antal, const QString& navn);

}  // namespace Strimmel
