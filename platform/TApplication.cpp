#include "platform/TApplication.h"

#include "platform/EFejl.h"
#include "platform/TFont.h"
#include "platform/X11Vindue.h"

#include <QLibraryInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTranslator>

#include <new>

namespace {

QPointer<QWidget>& Hovedform() {
  static QPointer<QWidget> form;
  return form;
}

// A box without an owner is made transient for Qt's hidden leader window,
// and task lists show it as a program of its own.
void VisBoks(QMessageBox::Icon ikon, const QString& titel, const QString& tekst) {
  QWidget* ejer = QApplication::activeWindow();
  if (!ejer || !ejer->isVisible() || ejer->windowType() == Qt::Popup) ejer = Hovedform();
  QMessageBox boks(ikon, titel, tekst, QMessageBox::Ok, ejer);
  UdenOpgavelinje(&boks);
  boks.exec();
}

}  // namespace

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
  VisBoks(QMessageBox::Critical, QStringLiteral("Celvaria"), tekst);
}

QWidget* TApplication::MainForm() { return Hovedform(); }

void TApplication::SetMainForm(QWidget* form) { Hovedform() = form; }

void VisInformation(const QString& tekst) { VisBoks(QMessageBox::Information, QStringLiteral("Information"), tekst); }
