#include "platform/TApplication.h"

#include "platform/EFejl.h"
#include "platform/TFont.h"

#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

#include <new>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Celvaria"));
  // A control with a window of its own (one the X server shows straight
  // from shared memory) overlaps none of its siblings: they need none.
  setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
  RegistrerSkrifttyper();
  // Qt's own texts (the file dialogs, the buttons of the message boxes) in
  // Danish like the rest of the program, when the translations are installed.
  auto* oversaettelse = new QTranslator(this);
  if (oversaettelse->load(QStringLiteral("qtbase_da"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    installTranslator(oversaettelse);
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
  QString tekst = egen ? egen->Besked() : QString::fromUtf8(fejl.what());
  if (dynamic_cast<const std::bad_alloc*>(&fejl))
    tekst = QStringLiteral("Der er ikke hukommelse nok til at gøre handlingen færdig.");
  QMessageBox boks(QMessageBox::Critical, QStringLiteral("Celvaria"), tekst, QMessageBox::Ok);
  boks.exec();
}

void VisInformation(const QString& tekst) {
  QMessageBox boks(QMessageBox::Information, QStringLiteral("Information"), tekst, QMessageBox::Ok);
  boks.exec();
}
