#include "TApplication.h"

#include "EFejl.h"
#include "TFont.h"

#include <QMessageBox>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Celvaria"));
  RegistrerSkrifttyper();
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& fejl) {
    ShowException(fejl);
  }
  return true;
}

void TApplication::ShowException(const std::exception& fejl) {
  const auto* egen = dynamic_cast<const EFejl*>(&fejl);
  const QString tekst = egen ? egen->Besked() : QString::fromUtf8(fejl.what());
  QMessageBox boks(QMessageBox::Critical, QStringLiteral("Celvaria"), tekst, QMessageBox::Ok);
  boks.exec();
}

void VisInformation(const QString& tekst) {
  QMessageBox boks(QMessageBox::Information, QStringLiteral("Information"), tekst, QMessageBox::Ok);
  boks.exec();
}
