#pragma once
// The file dialogs of the setup files and RLE patterns, set up in one
// place: the filters "Celvaria filer (*.clv)" and "RLE-mønstre (*.rle)", the
// default suffix of the chosen filter (at first clv), the folder last
// chosen in this run (at first the documents folder). Saving asks before
// overwriting; opening accepts only existing files. Both return the chosen
// file, or an empty string when the user cancels.

#include <QString>

class QWidget;

QString VaelgGemmefil(QWidget* ejer);
QString VaelgHentefil(QWidget* ejer);

// A name ending in ".rle", in any case, is an RLE pattern; any other a
// setup file.
bool ErRleNavn(const QString& filnavn);
