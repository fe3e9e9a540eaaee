// The real program in a real window, checked on screenshots.

#include "RigtigtVindue.h"

#include <QElapsedTimer>
#include <QThread>

namespace {

const QRgb Sort = qRgb(0, 0, 0);
const QRgb Graa = qRgb(128, 128, 128);

const QRgb Pengegroen = qRgb(192, 220, 192);

using Program = RigtigtVindue;

// The middle of cell (i, j) in the client area: the universe starts at y = 32
// with cells of 16 pixels.
QPoint Celle(int i, int j) { return {(i - 1) * 16 + 8, 32 + (j - 1) * 16 + 8}; }

// Where the buttons sit, from the bars' layout: the top bar lines up Nyt
// univers, Indsæt, Gem, Hent (3-pixel margins) and the four arrows; the
// bottom bar (at y = 561 - 31) Gem, Hent, the track bar and Start.
const QPoint KnapHojre{337 + 10, 15};
const QPoint AutoKnap{294 + 37, 530 + 15};

class Tegner : public RigtigtVindue {
 protected:
  // The top-left 12 x 8 cells as a picture: 'O' living, '.' empty.
  QString Moenster(const QImage& skaerm) {
    QString billede;
    for (int j = 1; j <= 8; ++j) {
      for (int i = 1; i <= 12; ++i) {
        const QRgb farve = Farve(skaerm, Celle(i, j));
        billede += farve == Pengegroen ? 'O' : farve == Sort ? '.' : '?';
      }
      billede += '\n';
    }
    return billede;
  }
  // Waits (at most ten seconds) until the screen shows the picture.
  QString VentPaa(const QString& forventet) {
    QElapsedTimer ur;
    ur.start();
    QString set;
    while ((set = Moenster(Skaermbillede())) != forventet && ur.elapsed() < 10000) QThread::msleep(100);
    return set;
  }
};

QString Billede(std::initializer_list<const char*> linjer) {
  QString s;
  for (const char* l : linjer) s += QString::fromLatin1(l) + '\n';
  return s;
}

const QString Vandret = Billede({"............", "............", "............", "............", "....OOO.....",
                                 "............", "............", "............"});
const QString Lodret = Billede({"............", "............", "............", ".....O......", ".....O......",
                                ".....O......", "............", "............"});
const QString LodretFlyttet = Billede({"............", "............", "............", "......O.....",
                                       "......O.....", "......O.....", "............", "............"});
const QString VandretFlyttet = Billede({"............", "............", "............", "............",
                                        ".....OOO....", "............", "............", "............"});
const QString Tomt = Billede({"............", "............", "............", "............", "............",
                              "............", "............", "............"});

TEST_F(Tegner, DrawsStepsStoresRestoresShiftsAndRunsABlinker) {
  Start();
  for (int i = 5; i <= 9; ++i) Klik(Celle(i, 5));
  EXPECT_EQ(VentPaa(Billede({"............", "............", "............", "............", "....OOOOO...",
                             "............", "............", "............"})),
            Billede({"............", "............", "............", "............", "....OOOOO...",
                     "............", "............", "............"}));
  Traek(Celle(8, 5), Celle(9, 5) + QPoint(4, 0), 3);
  EXPECT_EQ(VentPaa(Vandret), Vandret) << "the right button erases";

  Taster(QStringLiteral("n"));
  EXPECT_EQ(VentPaa(Lodret), Lodret);
  Taster(QStringLiteral("g"));
  Taster(QStringLiteral("u"));
  EXPECT_EQ(VentPaa(Tomt), Tomt);
  Taster(QStringLiteral("h"));
  EXPECT_EQ(VentPaa(Lodret), Lodret);

  Klik(KnapHojre);
  EXPECT_EQ(VentPaa(LodretFlyttet), LodretFlyttet);

  // Start shows the next generation at once and then one every second.
  Klik(AutoKnap);
  EXPECT_EQ(VentPaa(VandretFlyttet), VandretFlyttet);
  EXPECT_EQ(VentPaa(LodretFlyttet), LodretFlyttet) << "the timer steps";
  EXPECT_EQ(VentPaa(VandretFlyttet), VandretFlyttet);
  Klik(AutoKnap);
  // Whatever tick was on its way has come after more than one period; after
  // that, two more periods change nothing.
  QThread::msleep(1200);
  const QString stoppet = Moenster(Skaermbillede());
  EXPECT_TRUE(stoppet == VandretFlyttet || stoppet == LodretFlyttet) << stoppet.toStdString();
  QThread::msleep(2500);
  EXPECT_EQ(Moenster(Skaermbillede()), stoppet) << "stopped";

  EXPECT_EQ(Luk(), 0);
  const QString fejl = Fejludskrift();
  EXPECT_FALSE(fejl.contains(QLatin1String("Sanitizer"))) << fejl.toStdString();
  EXPECT_FALSE(fejl.contains(QLatin1String("runtime error"))) << fejl.toStdString();
}

TEST_F(Program, ShowsAnEmptyUniverseStepsAndClearsItAndEndsCleanly) {
  Start();
  QImage skaerm = Skaermbillede();
  // The universe starts at y = 32 of the client area: grey cell outlines
  // every 16 pixels on a black background, 45 columns of cells.
  for (int kolonne = 0; kolonne < 45; ++kolonne) {
    const int x = kolonne * 16;
    ASSERT_EQ(Farve(skaerm, {x, 32 + 8}), Graa) << "left edge of column " << kolonne + 1;
    ASSERT_EQ(Farve(skaerm, {x + 15, 32 + 8}), Graa);
    ASSERT_EQ(Farve(skaerm, {x + 8, 32 + 8}), Sort) << "inside column " << kolonne + 1;
  }
  for (int raekke = 0; raekke < 31; ++raekke) {
    ASSERT_EQ(Farve(skaerm, {8, 32 + raekke * 16}), Graa) << "top edge of row " << raekke + 1;
    ASSERT_EQ(Farve(skaerm, {8, 32 + raekke * 16 + 8}), Sort);
  }
  EXPECT_EQ(Farve(skaerm, {722, 100}), Sort) << "the strip right of the last column";

  Taster(QStringLiteral("nu"));
  EXPECT_TRUE(Koerer());
  skaerm = Skaermbillede();
  EXPECT_EQ(Farve(skaerm, {8, 32 + 8}), Sort);
  EXPECT_EQ(Farve(skaerm, {16, 32 + 8}), Graa);

  EXPECT_EQ(Luk(), 0);
  const QString fejl = Fejludskrift();
  EXPECT_FALSE(fejl.contains(QLatin1String("Sanitizer"))) << fejl.toStdString();
  EXPECT_FALSE(fejl.contains(QLatin1String("runtime error"))) << fejl.toStdString();
}

}  // namespace
