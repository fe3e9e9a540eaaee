#pragma once
// The file dialogs of the setup files, set up in one place: filter
// "Celvaria filer (*.clv)", default suffix clv, the folder last chosen in
// this run (at first the documents folder). Saving asks before overwriting;
// opening accepts only existing files. Both return the chosen file, or an
// empty string when the user cancels.

#include <QString>

class QWidget;

QString VaelgGemmefil(QWidget* ejer);
QString VaelgHentefil(QWidget* ejer);
