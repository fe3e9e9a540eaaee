// The kit gallery: run it to look at the kit's frames, texts and scroll bars
// in a real window. With --gem <file.png> it saves the picture and ends.

#include "JetStil.h"
#include "TApplication.h"
#include "TForm.h"
#include "TGalleri.h"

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
  vindue.SetFastDialog(1000, 680);
  TGalleri galleri(&vindue);
  galleri.SetBounds(0, 0, 1000, 680);
  vindue.show();
  if (valg.isSet(QStringLiteral("gem"))) {
    galleri.Repaint();
    return galleri.Billede().save(valg.value(QStringLiteral("gem"))) ? 0 : 1;
  }
  return app.exec();
}
