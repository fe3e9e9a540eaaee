// The kit gallery: run it to look at the kit's frames, texts, scroll bars
// and field grids in a real window. With --gem <file.png> it saves the picture and ends.

#include "platform/JetStil.h"
#include "platform/TApplication.h"
#include "platform/TForm.h"
#include "galleri/TGalleri.h"

#include <QCommandLineParser>
#include <QTimer>

int main(int argc, char** argv) {
  TApplication app(argc, argv);
  AnvendJetStil(app);
  QCommandLineParser valg;
  valg.addOption({QStringLiteral("gem"), QStringLiteral("Gem billedet i filen og slut."), QStringLiteral("fil")});
  valg.process(app);

  TForm vindue;
  vindue.setWindowTitle(QStringLiteral("Komponentgalleri"));
  vindue.SetFastDialog(1000, 940);
  TGalleri galleri(&vindue);
  galleri.SetBounds(0, 0, 1000, 940);
  vindue.show();
  if (valg.isSet(QStringLiteral("gem"))) {
    // The gallery with the grids that lie on it, as the screen shows them.
    const QImage billede = galleri.grab().toImage().convertToFormat(QImage::Format_RGB32);
    return billede.save(valg.value(QStringLiteral("gem"))) ? 0 : 1;
  }
  return app.exec();
}
