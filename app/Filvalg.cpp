#include "app/Filvalg.h"

#include "platform/System.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

QString& SidsteMappe() {
  static QString mappe;
  return mappe;
}

QString Vaelg(QWidget* ejer, QFileDialog::AcceptMode maade) {
  const bool gem = maade == QFileDialog::AcceptSave;
  QFileDialog dialog(ejer);
  dialog.setObjectName(gem ? QStringLiteral("SaveDialog") : QStringLiteral("OpenDialog"));
  dialog.setWindowTitle(gem ? QStringLiteral("Gem som") : QStringLiteral("Åbn"));
  dialog.setAcceptMode(maade);
  dialog.setFileMode(gem ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  const QString rleFilter = QStringLiteral("RLE-mønstre (*.rle)");
  dialog.setNameFilters({QStringLiteral("Celvaria filer (*.clv)"), rleFilter});
  dialog.setDefaultSuffix(QStringLiteral("clv"));
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, rleFilter](const QString& filter) {
    dialog.setDefaultSuffix(filter == rleFilter ? QStringLiteral("rle") : QStringLiteral("clv"));
  });
  const QString mappe = SidsteMappe().isEmpty() ? DokumentMappe() : SidsteMappe();
  if (!mappe.isEmpty()) dialog.setDirectory(mappe);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  const QString fil = dialog.selectedFiles().constFirst();
  SidsteMappe() = QFileInfo(fil).absolutePath();
  return fil;
}

}  // namespace

QString VaelgGemmefil(QWidget* ejer) { return Vaelg(ejer, QFileDialog::AcceptSave); }
QString VaelgHentefil(QWidget* ejer) { return Vaelg(ejer, QFileDialog::AcceptOpen); }

bool ErRleNavn(const QString& filnavn) { return filnavn.endsWith(QStringLiteral(".rle"), Qt::CaseInsensitive); }
