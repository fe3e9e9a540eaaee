#include "dialogs/Ikon.h"
#include "platform/JetStil.h"
#include "platform/System.h"
#include "platform/TApplication.h"
#include "app/TProgram.h"

#include <QIcon>
#include <QPixmap>

int main(int argc, char** argv) {
  VaelgUtf8Tegnsaet();
  TApplication app(argc, argv);
  AnvendJetStil(app);
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(CelvariaIkon())));
  // Closing the main window ends the program, even with a dialog still open.
  QApplication::setQuitOnLastWindowClosed(false);
  TProgram program;
  QObject::connect(&program.mainform, &Tmainform::Lukket, &app, &QCoreApplication::quit, Qt::QueuedConnection);
  program.mainform.show();
  return app.exec();
}
