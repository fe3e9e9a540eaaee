// What the real window shows while the universe changes: after 50
// generations of a random fill, each drawn only where cells changed, the
// screen is the same as after a full repaint of the same state: when the X
// server shows the universe straight from shared memory, and when it cannot
// and Qt shows it.

#include "tests/e2e/FilVindue.h"
#include "motor/TGitter.h"

#include <QFile>
#include <random>

namespace {

class Tegning : public FilVindue {
 protected:
  // The universe's part of a screenshot: 45 x 31 cells of 16 from y = 32.
  QImage Univers(const QImage& skaerm) const { return skaerm.copy(QRect(Klient() + QPoint(0, 32), QSize(724, 499))); }
  void FemtiGenerationerSomEnHelTegning();

  // Whether the program holds a segment of shared memory of the universe's
  // size that the X server holds too.
  bool UniversIDeltHukommelse() const {
    QFile segmenter(QStringLiteral("/proc/sysvipc/shm"));
    if (!segmenter.open(QIODevice::ReadOnly)) return false;
    segmenter.readLine();
    while (!segmenter.atEnd()) {
      // key shmid perms size cpid lpid nattch ...
      const QList<QByteArray> felter = segmenter.readLine().simplified().split(' ');
      if (felter.size() > 6 && felter[3].toLongLong() == 724 * 499 * 4 && felter[4].toLongLong() == ProgramPid() &&
          felter[6].toInt() >= 2)
        return true;
    }
    return false;
  }
};

// A display without the shared-memory extension.
class TegningUdenDeltHukommelse : public Tegning {
 public:
  static void SetUpTestSuite() {
    StartSkaerm(QStringLiteral("1280x1024"), vhIngen, {QStringLiteral("-extension"), QStringLiteral("MIT-SHM")});
  }
};

TEST_F(Tegning, FiftyGenerationsDrawnWhereCellsChangedLookLikeAFullRepaint) {
  FemtiGenerationerSomEnHelTegning();
  EXPECT_TRUE(UniversIDeltHukommelse()) << "the X server shows the universe from shared memory";
  LukRent();
}

TEST_F(TegningUdenDeltHukommelse, FiftyGenerationsDrawnWhereCellsChangedLookLikeAFullRepaint) {
  FemtiGenerationerSomEnHelTegning();
  EXPECT_FALSE(UniversIDeltHukommelse());
  LukRent();
}

void Tegning::FemtiGenerationerSomEnHelTegning() {
  TGitter gitter;
  gitter.initFelter(45, 31);
  std::mt19937 tilfaeldig(11);
  QByteArray fil("45\r\n31\r\n");
  for (int i = 1; i <= 45; ++i)
    for (int j = 1; j <= 31; ++j)
      if (tilfaeldig() % 10 < 3) {
        gitter.SaetFelt(i, j, true);
        fil += QByteArray::number(i) + ',' + QByteArray::number(j) + "\r\n";
      }
  const QString kilde = Hjem() + QStringLiteral("/fyld.clv");
  {
    QFile ud(kilde);
    ASSERT_TRUE(ud.open(QIODevice::WriteOnly));
    ud.write(fil);
  }
  for (int n = 0; n < 50; ++n) {
    gitter.beregnNaesteGeneration();
    gitter.opdaterFelter();
  }
  std::set<std::pair<int, int>> efter50;
  for (int i = 1; i <= 45; ++i)
    for (int j = 1; j <= 31; ++j)
      if (gitter.Lever(i, j)) efter50.insert({i, j});

  Start();
  VaelgFil(HentKnap, QStringLiteral("^Åbn$"), kilde);
  ASSERT_TRUE(VentSkjult(QStringLiteral("^Åbn$")));
  Fokus();
  Taster(QString(50, QLatin1Char('n')));
  ASSERT_EQ(VentPaaCeller(efter50), QString()) << "50 generations";
  const QImage trinvis = Univers(Skaermbillede());

  // Keep the pattern, empty the universe and bring the pattern back: the
  // whole universe drawn anew.
  Taster(QStringLiteral("gu"));
  ASSERT_EQ(VentPaaCeller({}), QString());
  Taster(QStringLiteral("h"));
  ASSERT_EQ(VentPaaCeller(efter50), QString());
  const QImage helt = Univers(Skaermbillede());
  for (int y = 0; y < helt.height(); ++y)
    for (int x = 0; x < helt.width(); ++x)
      ASSERT_EQ(trinvis.pixel(x, y), helt.pixel(x, y))
          << "cell " << x / 16 + 1 << "," << y / 16 + 1 << " at pixel " << x << "," << y;
}

}  // namespace
