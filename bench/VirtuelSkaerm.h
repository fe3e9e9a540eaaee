#pragma once
// A virtual display of its own for the real-window benchmarks: Xvfb on the
// first free display number from 170, closed again when the object goes.
// Pixels are read from the root window; the X tools (xdotool, xwininfo) run
// against it; CPU time of any process is read from /proc.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <vector>

struct _XDisplay;

class TVirtuelSkaerm {
 public:
  TVirtuelSkaerm(int bredde, int hojde);
  ~TVirtuelSkaerm();
  TVirtuelSkaerm(const TVirtuelSkaerm&) = delete;
  TVirtuelSkaerm& operator=(const TVirtuelSkaerm&) = delete;

  bool Klar() const { return FDisplay != nullptr; }
  const QString& Navn() const { return FNavn; }
  qint64 Pid() const { return FXvfb.processId(); }

  // The colour of a screen pixel as 0xRRGGBB.
  unsigned long Pixel(int x, int y) const;
  // The pixels of a rectangle of the screen, row by row, each 0xRRGGBB.
  std::vector<unsigned long> Pixels(int x, int y, int bredde, int hojde) const;
  // Runs an X tool on this display and returns what it wrote.
  QString Koer(const QString& program, const QStringList& argumenter) const;

  // Nanoseconds that all threads of the process have run on a CPU.
  static double CpuNs(qint64 pid);
  // The resident set of the process in kilobytes.
  static long RssKb(qint64 pid);

 private:
  QString FNavn;
  QProcess FXvfb;
  _XDisplay* FDisplay = nullptr;
};
