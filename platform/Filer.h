#pragma once
// Whole files read and written safely. Every failure raises EFejl naming
// the file (in the platform's own spelling) and telling why in Danish.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <string_view>

namespace Filer {

// The name of a file as the user's system writes it, for messages; a very
// long one is cut short in the middle, so that a message stays readable.
QString Vist(const QString& filnavn);

// A text read from a file as the user can read it in a message: control
// characters shown as '?', and a long text cut short.
QString VistTekst(std::string_view tekst);

// The largest file Laes reads unless told otherwise: a setup or pattern file
// for the largest universe a screen can hold is a few megabytes.
constexpr qint64 MaksLaes = qint64(64) << 20;

// The file's bytes. Anything but a regular file (a folder, a FIFO, a device)
// is refused without waiting for it, and a file larger than maks bytes
// before it is read, naming its size, so that a wrong file can neither hang
// the program nor fill the memory.
QByteArray Laes(const QString& filnavn, qint64 maks = MaksLaes);

// Writes the bytes to a temporary file beside the target and renames it
// over the target only when all of them were written; a failure leaves an
// existing file as it was and no temporary file behind.
void GemAtomisk(const QString& filnavn, QByteArrayView data);

// Two files that belong together (a picture strip and its count): both are
// written in full and synced under temporary names before either is put in
// place, the first one first. If the second cannot be put in place, the
// first file is brought back as it was, so a failure leaves the old pair.
void GemAtomiskPar(const QString& foerste, QByteArrayView foersteData, const QString& anden, QByteArrayView andenData);

}  // namespace Filer
