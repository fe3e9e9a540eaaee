// The tick as the user pays for it: the real program in a real X window on a
// virtual 3840 x 2160 display, the window sized to a universe of the given
// cells and cell size (16 pixels from the options file; a zoom's size from
// Celvaria's settings file), a 30 % random fill loaded from a setup file
// through the lower "Hent" button's dialog, the speed at position 0 (250 ms,
// from the options file), "Start"; then the CPU time of the program and of
// the X server over a number of ticks, divided by them, and the program's
// resident memory after them. Then the fast run ("Hurtigt", key f) at
// 3840 x 2028 cells of 1 pixel, every generation drawn and every 16th:
// how many generations a second it makes over a few seconds, told by
// stepping the same fill until it is what the screen shows at the end.
// At 240 x 131 the timed run is measured twice in turn, the second time
// with the population curve's window open (key b) and drawing the curve
// as it grows, and the difference is printed.
//
//   bench_tik [runs [ticks [COLSxROWS[@PIXELS]]]]
//                  defaults: 3 runs of 80 ticks, at 240x131 and 120x58 in
//                  cells of 16 pixels and 3840x2028 in cells of 1 pixel
//
// With BENCH_TIK_PERF=prefix in the environment, perf records the program
// and the X server over the measured ticks into prefix-program-N.data and
// prefix-xserver-N.data (N counts the runs), for perf report.

#include "bench/VirtuelSkaerm.h"
#include "motor/BitGitter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <functional>
#include <csignal>
#include <cstdio>
#include <memory>
#include <random>
#include <utility>
#include <vector>

namespace {

constexpr int Periode = 250;  // ms, speed position 0
constexpr unsigned long Pengegroen = 0xC0DCC0;

struct TMaaling {
  double program = -1;  // ms per tick, or per generation shown in the fast run
  double xserver = -1;
  double rss = -1;      // MB after the ticks
  double generationer = -1;  // per second, in the fast run
};

// How the universe runs: on the timer, or fast with 1 or more generations
// per screen refresh.
struct TKoersel {
  int prBillede = 0;  // 0: the timer
  int sekunder = 5;
  bool kurve = false;  // the curve's window open
};

struct TUnivers {
  int vandret;
  int lodret;
  int dim;
};

// The 30 % fill as a setup file; returns the living cells.
std::vector<std::pair<int, int>> SkrivFyld(const QString& sti, int vandret, int lodret) {
  std::mt19937 tilfaeldig(42);
  std::vector<std::pair<int, int>> celler;
  QByteArray tekst = QByteArray::number(vandret) + "\r\n" + QByteArray::number(lodret) + "\r\n";
  for (int i = 1; i <= vandret; ++i)
    for (int j = 1; j <= lodret; ++j)
      if (tilfaeldig() % 10 < 3) {
        celler.emplace_back(i, j);
        tekst += QByteArray::number(i) + ',' + QByteArray::number(j) + "\r\n";
      }
  QFile fil(sti);
  if (fil.open(QIODevice::WriteOnly)) fil.write(tekst);
  return celler;
}

bool VentPaa(const std::function<bool()>& betingelse, int ms) {
  QElapsedTimer ur;
  ur.start();
  while (!betingelse()) {
    if (ur.elapsed() > ms) return false;
    QThread::msleep(20);
  }
  return true;
}

void Klik(const TVirtuelSkaerm& skaerm, int x, int y) {
  skaerm.Koer(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(x),
                                          QString::number(y), QStringLiteral("click"), QStringLiteral("1")});
}

QString FindVindue(const TVirtuelSkaerm& skaerm, const QString& titel) {
  return skaerm
      .Koer(QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), titel})
      .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
      .value(0);
}

// perf record -g of one process until the object goes; nothing without a prefix.
class TProfil {
 public:
  TProfil(const QString& fil, qint64 pid) {
    FPerf.start(QStringLiteral("perf"), {QStringLiteral("record"), QStringLiteral("-q"), QStringLiteral("--call-graph"), QStringLiteral("dwarf,16384"),
                                         QStringLiteral("-F"), QStringLiteral("10000"), QStringLiteral("-o"), fil,
                                         QStringLiteral("-p"), QString::number(pid)});
    FPerf.waitForStarted();
    QThread::msleep(300);  // perf attaches before the ticks start
  }
  ~TProfil() {
    if (FPerf.processId() > 0) ::kill(pid_t(FPerf.processId()), SIGINT);
    FPerf.waitForFinished(30000);
  }

 private:
  QProcess FPerf;
};

// The generations from the fill to what the screen shows, stepped as the
// program steps them; -1 when not found within `hoejst`.
int GenerationerTil(const std::vector<std::pair<int, int>>& fyld, const std::vector<unsigned long>& skaerm, TUnivers u,
                    int hoejst) {
  TBitGitter nu(u.vandret, u.lodret), naeste;
  for (const auto& [i, j] : fyld) nu.Saet(i - 1, j - 1, true);
  TBitGitter vist(u.vandret, u.lodret);
  for (int y = 0; y < u.lodret; ++y)
    for (int x = 0; x < u.vandret; ++x)
      if (skaerm[std::size_t(y) * std::size_t(u.vandret) + std::size_t(x)] == Pengegroen) vist.Saet(x, y, true);
  const TBitRegel regel = BitRegel(3, 2, 3);
  for (int n = 0; n <= hoejst; ++n) {
    if (nu == vist) return n;
    NaesteGeneration(nu, naeste, regel, kaDoede);
    std::swap(nu, naeste);
  }
  return -1;
}

TMaaling KoerEn(const TVirtuelSkaerm& skaerm, const QString& program, TUnivers u, int tik, TKoersel maade = {}) {
  const int vandret = u.vandret, lodret = u.lodret, dim = u.dim;
  QTemporaryDir hjem;
  QDir(hjem.path()).mkpath(QStringLiteral("Documents"));
  QDir(hjem.path()).mkpath(QStringLiteral("runtime"));
  QFile::setPermissions(hjem.filePath(QStringLiteral("runtime")),
                        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  {
    // Cells of 16, squares, outlines, black on money green, speed position 0.
    QFile optioner(hjem.filePath(QStringLiteral("Documents/Celvaria.txt")));
    if (optioner.open(QIODevice::WriteOnly)) optioner.write("0\r\n0\r\n0\r\n0\r\n17\r\n0\r\n");
  }
  if (dim != 16) {
    // A zoom's cell size, kept while the options file's size is 16 (code 0).
    QDir(hjem.path()).mkpath(QStringLiteral(".config/Celvaria"));
    QFile indstillinger(hjem.filePath(QStringLiteral(".config/Celvaria/Celvaria.conf")));
    if (indstillinger.open(QIODevice::WriteOnly))
      indstillinger.write("[Zoom]\nCellestoerrelse=" + QByteArray::number(dim) + "\nDialogkode=0\n");
  }
  const QString fyld = hjem.filePath(QStringLiteral("fyld.clv"));
  const auto celler = SkrivFyld(fyld, vandret, lodret);

  QProcessEnvironment miljoe = QProcessEnvironment::systemEnvironment();
  miljoe.insert(QStringLiteral("DISPLAY"), skaerm.Navn());
  miljoe.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  miljoe.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
  miljoe.insert(QStringLiteral("HOME"), hjem.path());
  miljoe.insert(QStringLiteral("XDG_CONFIG_HOME"), hjem.filePath(QStringLiteral(".config")));
  miljoe.insert(QStringLiteral("XDG_RUNTIME_DIR"), hjem.filePath(QStringLiteral("runtime")));
  // In Danish: the dialogs are found by their titles.
  miljoe.insert(QStringLiteral("LC_ALL"), QStringLiteral("da_DK.UTF-8"));
  QProcess celvaria;
  celvaria.setProcessEnvironment(miljoe);
  celvaria.start(program, {});
  TMaaling maaling;
  const auto slut = [&] {
    celvaria.kill();
    celvaria.waitForFinished();
    return maaling;
  };
  const QString vindue = FindVindue(skaerm, QStringLiteral("Celvaria$"));
  if (vindue.isEmpty()) return slut();

  // Without a window manager the window takes the size and place asked for,
  // and its client area starts at the screen's corner.
  const int bredde = vandret * dim, hojde = lodret * dim + 62;
  skaerm.Koer(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), vindue, QStringLiteral("0"), QStringLiteral("0")});
  skaerm.Koer(QStringLiteral("xdotool"), {QStringLiteral("windowsize"), vindue, QString::number(bredde), QString::number(hojde)});
  const bool sized = VentPaa(
      [&] {
        const QString info = skaerm.Koer(QStringLiteral("xwininfo"), {QStringLiteral("-id"), vindue});
        return info.contains(QStringLiteral("Width: %1\n").arg(bredde)) && info.contains(QStringLiteral("Height: %1\n").arg(hojde));
      },
      10000);
  if (!sized) {
    std::fprintf(stderr, "the window did not take the size %d x %d\n", bredde, hojde);
    return slut();
  }
  QThread::msleep(300);

  Klik(skaerm, 105, hojde - 16);  // the lower bar's "Hent"
  const QString dialog = FindVindue(skaerm, QStringLiteral("^Åbn$"));
  if (dialog.isEmpty()) return slut();
  skaerm.Koer(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), dialog});
  skaerm.Koer(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), fyld});
  skaerm.Koer(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
  const auto vises = [&](std::pair<int, int> celle) {
    return skaerm.Pixel((celle.first - 1) * dim + dim / 2, 32 + (celle.second - 1) * dim + dim / 2) == Pengegroen;
  };
  if (!VentPaa([&] { return vises(celler.front()) && vises(celler.back()); }, 20000)) {
    std::fprintf(stderr, "the fill did not show\n");
    return slut();
  }
  QThread::msleep(500);
  if (maade.kurve) {
    skaerm.Koer(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), vindue});
    skaerm.Koer(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("b")});
    if (FindVindue(skaerm, QStringLiteral("^Befolkning$")).isEmpty()) {
      std::fprintf(stderr, "the curve's window did not show\n");
      return slut();
    }
    QThread::msleep(500);
  }

  const qint64 pid = celvaria.processId();
  std::unique_ptr<TProfil> profilProgram, profilX;
  static int koersel = 0;
  ++koersel;
  if (const QString prefix = qEnvironmentVariable("BENCH_TIK_PERF"); !prefix.isEmpty()) {
    profilProgram = std::make_unique<TProfil>(QStringLiteral("%1-program-%2.data").arg(prefix).arg(koersel), pid);
    profilX = std::make_unique<TProfil>(QStringLiteral("%1-xserver-%2.data").arg(prefix).arg(koersel), skaerm.Pid());
  }
  if (maade.prBillede > 0) {
    skaerm.Koer(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), vindue});
    for (int n = 1; n < maade.prBillede; n *= 2) skaerm.Koer(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("plus")});
    const double program0 = TVirtuelSkaerm::CpuNs(pid), x0 = TVirtuelSkaerm::CpuNs(skaerm.Pid());
    QElapsedTimer ur;
    ur.start();
    skaerm.Koer(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("f")});
    QThread::msleep(ulong(maade.sekunder) * 1000);
    skaerm.Koer(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("f")});
    const double sekunder = double(ur.elapsed()) / 1000;
    const double program1 = TVirtuelSkaerm::CpuNs(pid), x1 = TVirtuelSkaerm::CpuNs(skaerm.Pid());
    maaling.rss = double(TVirtuelSkaerm::RssKb(pid)) / 1024;
    QThread::msleep(500);
    const int generationer = GenerationerTil(celler, skaerm.Pixels(0, 32, vandret * dim, lodret * dim), u, 200000);
    if (generationer <= 0) {
      std::fprintf(stderr, "the generation on the screen was not found\n");
      return slut();
    }
    maaling.generationer = generationer / sekunder;
    const double vist = double(generationer) / maade.prBillede;
    maaling.program = (program1 - program0) / 1e6 / vist;
    maaling.xserver = (x1 - x0) / 1e6 / vist;
    return slut();
  }

  const double program0 = TVirtuelSkaerm::CpuNs(pid), x0 = TVirtuelSkaerm::CpuNs(skaerm.Pid());
  Klik(skaerm, 331, hojde - 16);  // "Start": the first tick at once, then one every period
  QElapsedTimer ur;
  ur.start();
  const qint64 til = qint64(tik - 1) * Periode + Periode / 2;
  while (ur.elapsed() < til) QThread::msleep(std::max<qint64>(1, std::min<qint64>(50, til - ur.elapsed())));
  const double program1 = TVirtuelSkaerm::CpuNs(pid), x1 = TVirtuelSkaerm::CpuNs(skaerm.Pid());
  maaling.program = (program1 - program0) / 1e6 / tik;
  maaling.xserver = (x1 - x0) / 1e6 / tik;
  maaling.rss = double(TVirtuelSkaerm::RssKb(pid)) / 1024;
  profilProgram.reset();
  profilX.reset();
  return slut();
}

double Median(std::vector<double> tal) {
  std::sort(tal.begin(), tal.end());
  return tal.empty() ? -1 : tal[tal.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const int runder = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
  const int tik = argc > 2 ? std::max(2, atoi(argv[2])) : 80;
  const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../app/celvaria"));
  TVirtuelSkaerm skaerm(3840, 2160);
  if (!skaerm.Klar()) {
    std::fprintf(stderr, "no virtual display\n");
    return 1;
  }
  std::printf("CPU time per tick in a real X window (Xvfb 3840 x 2160), %d ticks of %d ms from a 30 %% random fill,\n"
              "median of %d runs\n",
              tik, Periode, runder);
  int fejl = 0;
  std::vector<TUnivers> stoerrelser{{240, 131, 16}, {120, 58, 16}, {3840, 2028, 1}};
  if (argc > 3) {
    const QStringList dele = QString::fromLocal8Bit(argv[3]).split(QRegularExpression(QStringLiteral("[x@]")));
    if (dele.size() >= 2)
      stoerrelser = {{std::max(1, dele[0].toInt()), std::max(1, dele[1].toInt()), dele.size() > 2 ? std::max(1, dele[2].toInt()) : 16}};
  }
  for (const TUnivers& u : stoerrelser) {
    // Beside the reference, in turn, the same with the curve's window open.
    const bool medKurve = u.vandret == 240 && u.lodret == 131 && u.dim == 16;
    std::vector<double> programTid, xTid, rss, kurveProgram, kurveX;
    for (int r = 0; r < runder; ++r) {
      for (const bool kurve : {false, true}) {
        if (kurve && !medKurve) continue;
        const TMaaling m = KoerEn(skaerm, program, u, tik, TKoersel{0, 5, kurve});
        if (m.program < 0) {
          ++fejl;
          continue;
        }
        (kurve ? kurveProgram : programTid).push_back(m.program);
        (kurve ? kurveX : xTid).push_back(m.xserver);
        if (!kurve) rss.push_back(m.rss);
      }
    }
    std::printf("  %4d x %4d cells of %2d px (%4d x %4d)   program %6.2f ms   X server %6.2f ms   resident %6.1f MB\n",
                u.vandret, u.lodret, u.dim, u.vandret * u.dim, u.lodret * u.dim + 62, Median(programTid),
                Median(xTid), Median(rss));
    if (medKurve)
      std::printf("      with the curve's window open          program %6.2f ms (%+.1f %%)   X server %6.2f ms (%+.1f %%)\n",
                  Median(kurveProgram), 100 * (Median(kurveProgram) / Median(programTid) - 1), Median(kurveX),
                  100 * (Median(kurveX) / Median(xTid) - 1));
    std::fflush(stdout);
  }
  if (argc <= 3) {
    const TUnivers stor{3840, 2028, 1};
    std::printf("The fast run at %d x %d cells of 1 px, %d s, median of %d runs\n", stor.vandret, stor.lodret,
                TKoersel{}.sekunder, runder);
    for (const int prBillede : {1, 16}) {
      std::vector<double> generationer, programTid, xTid, rss;
      for (int r = 0; r < runder; ++r) {
        const TMaaling m = KoerEn(skaerm, program, stor, tik, TKoersel{prBillede});
        if (m.generationer < 0) {
          ++fejl;
          continue;
        }
        generationer.push_back(m.generationer);
        programTid.push_back(m.program);
        xTid.push_back(m.xserver);
        rss.push_back(m.rss);
      }
      std::printf("  every %2d. generation drawn: %7.1f generations/s   program %6.2f ms   X server %6.2f ms per "
                  "generation drawn   resident %6.1f MB\n",
                  prBillede, Median(generationer), Median(programTid), Median(xTid), Median(rss));
      std::fflush(stdout);
    }
  }
  return fejl ? 1 : 0;
}
