// The yardstick for start-up time: an empty Qt window of the main window's
// size and place, painted in one colour.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget vindue;
  vindue.setWindowTitle(QStringLiteral("Tomt"));
  QPalette palet = vindue.palette();
  palet.setColor(QPalette::Window, QColor(200, 30, 30));
  vindue.setPalette(palet);
  vindue.setAutoFillBackground(true);
  vindue.resize(724, 561);
  vindue.move(400, 40);
  vindue.show();
  return app.exec();
}
