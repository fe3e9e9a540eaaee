// Start-up time: from starting a program to its first painted window, for
// Celvaria and for an empty Qt window of the same size, on a virtual display.
// The window counts as painted when a pixel of its client area shows its
// colour: the first cell outline of the universe, the empty window's fill.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

unsigned long Pixel(Display* x, int px, int py) {
  XImage* billede = XGetImage(x, DefaultRootWindow(x), px, py, 1, 1, AllPlanes, ZPixmap);
  if (!billede) return 0;
  const unsigned long p = XGetPixel(billede, 0, 0) & 0xFFFFFF;
  XDestroyImage(billede);
  return p;
}

// Milliseconds until the pixel shows the colour, or -1 after ten seconds.
double Maal(Display* x, const QString& program, const QProcessEnvironment& miljoe, int px, int py,
            unsigned long farve) {
  QProcess proces;
  proces.setProcessEnvironment(miljoe);
  QElapsedTimer ur;
  ur.start();
  proces.start(program, {});
  double ms = -1;
  while (ur.elapsed() < 10000) {
    if (Pixel(x, px, py) == farve) {
      ms = double(ur.nsecsElapsed()) / 1e6;
      break;
    }
    QThread::usleep(500);
  }
  proces.kill();
  proces.waitForFinished();
  // Let the display forget the window before the next run.
  for (int i = 0; i < 200 && Pixel(x, px, py) == farve; ++i) QThread::msleep(5);
  return ms;
}

double Median(std::vector<double> tal) {
  std::sort(tal.begin(), tal.end());
  return tal[tal.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QString mappe = QCoreApplication::applicationDirPath();
  int nr = 170;
  while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(nr))) ++nr;
  QProcess xvfb;
  xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral(":%1").arg(nr), QStringLiteral("-screen"), QStringLiteral("0"),
                                      QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
  for (int i = 0; i < 200 && !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(nr)); ++i) QThread::msleep(10);
  const QByteArray navn = QStringLiteral(":%1").arg(nr).toLatin1();
  Display* x = XOpenDisplay(navn.constData());
  if (!x) {
    std::fprintf(stderr, "no virtual display\n");
    return 1;
  }

  QTemporaryDir hjem;
  QProcessEnvironment miljoe = QProcessEnvironment::systemEnvironment();
  miljoe.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(navn));
  miljoe.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  miljoe.insert(QStringLiteral("HOME"), hjem.path());

  const int runder = argc > 1 ? std::max(1, atoi(argv[1])) : 15;
  std::vector<double> celvaria, tomt;
  const QString program = QDir(mappe).filePath(QStringLiteral("../app/celvaria"));
  Maal(x, program, miljoe, 408, 72, 0x808080);  // warm the caches once
  for (int i = 0; i < runder; ++i) {
    tomt.push_back(Maal(x, QDir(mappe).filePath(QStringLiteral("tomt_vindue")), miljoe, 408, 72, 0xC81E1E));
    celvaria.push_back(Maal(x, program, miljoe, 408, 72, 0x808080));
  }
  XCloseDisplay(x);
  xvfb.terminate();
  xvfb.waitForFinished();
  const double c = Median(celvaria), t = Median(tomt);
  std::printf("first painted window, median of %d runs\n", runder);
  std::printf("  empty Qt window  %7.1f ms\n", t);
  std::printf("  Celvaria         %7.1f ms\n", c);
  std::printf("  ratio            %7.2f\n", c / t);
  return 0;
}
