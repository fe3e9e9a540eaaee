/*
 * Starts an Xvfb server as a child process, keeps one Xlib connection to it for reading pixels,
 * and points other programs at it through DISPLAY. The constructor returns normally even when no
 * connection is made, so Klar() has to be true before Pixel or Pixels is called. The two /proc
 * readers are static and need no display.
 */
#include "bench/VirtuelSkaerm.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QThread>
#include <cstdio>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

TVirtuelSkaerm::TVirtuelSkaerm(int bredde, int hojde) {
  int nr = 170;
  // Either a socket or a lock file marks a number as taken: with X170 and .X171-lock present, nr
  // ends at 172.
  while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(nr)) || QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(nr)))
    ++nr;
  FNavn = QStringLiteral(":%1").arg(nr);
  FXvfb.start(QStringLiteral("Xvfb"), {FNavn, QStringLiteral("-screen"), QStringLiteral("0"),
                                       QStringLiteral("%1x%2x24").arg(bredde).arg(hojde), QStringLiteral("-nolisten"),
                                       QStringLiteral("tcp")});
  // start() returns before the server listens, so its socket is polled for about two seconds (200
  // times 10 ms).
  for (int i = 0; i < 200 && !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(nr)); ++i) QThread::msleep(10);
  FDisplay = XOpenDisplay(FNavn.toLatin1().constData());
}

TVirtuelSkaerm::~TVirtuelSkaerm() {
  // Disconnect while the server still runs: Xlib ends the whole program when its connection
  // breaks.
  if (FDisplay) XCloseDisplay(FDisplay);
  FXvfb.terminate();
  FXvfb.waitForFinished();
}

unsigned long TVirtuelSkaerm::Pixel(int x, int y) const {
  XImage* billede = XGetImage(FDisplay, DefaultRootWindow(FDisplay), x, y, 1, 1, AllPlanes, ZPixmap);
  if (!billede) return 0;
  const unsigned long p = XGetPixel(billede, 0, 0) & 0xFFFFFF;
  XDestroyImage(billede);
  return p;
}

std::vector<unsigned long> TVirtuelSkaerm::Pixels(int x, int y, int bredde, int hojde) const {
  std::vector<unsigned long> pixels;
  XImage* billede = XGetImage(FDisplay, DefaultRootWindow(FDisplay), x, y, unsigned(bredde), unsigned(hojde), AllPlanes,
                              ZPixmap);
  if (!billede) return pixels;
  // Pixel (px, py) lands at py * bredde + px: with bredde 10, (3, 2) is element 23.
  pixels.reserve(std::size_t(bredde) * std::size_t(hojde));
  for (int py = 0; py < hojde; ++py)
    for (int px = 0; px < bredde; ++px) pixels.push_back(XGetPixel(billede, px, py) & 0xFFFFFF);
  XDestroyImage(billede);
  return pixels;
}

QString TVirtuelSkaerm::Koer(const QString& program, const QStringList& argumenter) const {
  QProcess proces;
  QProcessEnvironment miljoe = QProcessEnvironment::systemEnvironment();
  miljoe.insert(QStringLiteral("DISPLAY"), FNavn);
  proces.setProcessEnvironment(miljoe);
  proces.start(program, argumenter);
  if (!proces.waitForFinished(30000)) {
    proces.kill();
    proces.waitForFinished();
    std::fprintf(stderr, "%s timed out\n", qPrintable(program));
  }
  return QString::fromUtf8(proces.readAllStandardOutput());
}

double TVirtuelSkaerm::CpuNs(qint64 pid) {
  double ns = 0;
  const QDir opgaver(QStringLiteral("/proc/%1/task").arg(pid));
  for (const QString& opgave : opgaver.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    // The first field is the time on a CPU; a thread that ends before its file is opened adds
    // nothing.
    QFile fil(opgaver.filePath(opgave + QStringLiteral("/schedstat")));
    if (fil.open(QIODevice::ReadOnly)) ns += fil.readAll().split(' ').value(0).toDouble();
  }
  return ns;
}

long TVirtuelSkaerm::RssKb(qint64 pid) {
  QFile fil(QStringLiteral("/proc/%1/status").arg(pid));
  if (!fil.open(QIODevice::ReadOnly)) return 0;
  // "VmRSS:", six characters, is cut off, so "VmRSS:   5120 kB" gives 5120.
  for (const QByteArray& linje : fil.readAll().split('\n'))
    if (linje.startsWith("VmRSS:")) return linje.mid(6).trimmed().split(' ').value(0).toLong();
  return 0;
}
