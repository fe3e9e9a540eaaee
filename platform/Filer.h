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

// The file's bytes. A file larger than maks bytes is refused before it is
// read, so a damaged name or a wrong file cannot fill the memory.
QByteArray Laes(const QString& filnavn, qint64 maks = qint64(1) << 30);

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
