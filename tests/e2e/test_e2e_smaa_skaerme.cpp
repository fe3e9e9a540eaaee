// Celvaria on small screens under openbox, most with a task bar: the main
// window opens no larger than the work area where its minimum allows; the
// insert dialog, of fixed size and too tall, opens inside the work area and
// scrolls, its buttons within reach; the information window, with no room
// beside the topmost windows, opens where little of it is covered.

#include "tests/e2e/RigtigtVindue.h"

#include <QRegion>
#include <cmath>

namespace {

struct TSkaerm {
  const char* navn;
  const char* stoerrelse;
  double skala;
  int opgavelinje;  // the task bar's height, 0 for none
};

void PrintTo(const TSkaerm& s, std::ostream* os) { *os << s.navn; }
std::string Navn(const testing::TestParamInfo<TSkaerm>& i) { return i.param.navn; }

class SmaaSkaerme : public RigtigtVindue, public testing::WithParamInterface<TSkaerm> {
 public:
  static void SetUpTestSuite() {}

 protected:
  void SetUp() override {
    StartSkaerm(QString::fromLatin1(GetParam().stoerrelse), vhOpenbox);
    ASSERT_NO_FATAL_FAILURE(RigtigtVindue::SetUp());
    if (GetParam().opgavelinje > 0) {
      ASSERT_NO_FATAL_FAILURE(Opgavelinje(GetParam().opgavelinje));
    }
    if (GetParam().skala != 1) SaetMiljoe(QStringLiteral("QT_SCALE_FACTOR"), QString::number(GetParam().skala));
  }

  // A point of the screen at logical coordinates p from `fra`.
  QPoint Skaleret(QPoint fra, QPoint p) const {
    const double s = GetParam().skala;
    return fra + QPoint(int(std::lround(p.x() * s)), int(std::lround(p.y() * s)));
  }
  QString AabnIndsaet() {
    Taster(QStringLiteral("i"));
    return FindVindue(QStringLiteral("^Indsæt struktur$"));
  }
};

class StortHovedvindue : public SmaaSkaerme {};

TEST_P(StortHovedvindue, OpensNoTallerThanTheWorkArea) {
  Start();
  const QRect ramme = Ramme(Hovedvindue());
  EXPECT_TRUE(VentPaa([&] { return Arbejdsomraade().contains(Ramme(Hovedvindue())); }))
      << "its frame " << ramme.width() << " x " << ramme.height() << " at " << ramme.x() << ", " << ramme.y()
      << " in a work area " << Arbejdsomraade().height() << " high";
  LukRent();
}

INSTANTIATE_TEST_SUITE_P(Skaerme, StortHovedvindue,
                         testing::Values(TSkaerm{"At1024x600", "1024x600", 1, 30},
                                         TSkaerm{"At1366x768AndOneAndAHalf", "1366x768", 1.5, 30}),
                         Navn);

class HoejtIndsaet : public SmaaSkaerme {};

TEST_P(HoejtIndsaet, ATooTallInsertDialogOpensInsideTheWorkAreaAndScrollsToItsButtons) {
  Start();
  const QString indsaet = AabnIndsaet();
  ASSERT_FALSE(indsaet.isEmpty());
  const QRect omraade = Arbejdsomraade();
  EXPECT_TRUE(omraade.contains(Ramme(indsaet))) << "it covers no task bar";
  EXPECT_EQ(Ramme(indsaet).top(), omraade.top()) << "at the top, as tall as there is room for";

  // Its scroll bar dragged to the end: the button bar shows at the bottom.
  const QRect klient = Klientomraade(indsaet);
  const int rulX = klient.right() - int(4 * GetParam().skala);
  TraekSkaerm(QPoint(rulX, klient.top() + klient.height() / 4), QPoint(rulX, klient.bottom() + 60));
  // The designed client area is 582 high, its buttons' middle 16 above that.
  const int synlig = int(std::lround(klient.height() / GetParam().skala));
  const QPoint bund = Skaleret(klient.topLeft(), QPoint(0, synlig - 582));
  KlikSkaerm(Skaleret(bund, QPoint(66, 566)));  // the laws button
  EXPECT_FALSE(FindVindue(QStringLiteral("^Naturlovene$")).isEmpty());
  KlikSkaerm(Skaleret(bund, QPoint(170, 566)));  // "Luk"
  EXPECT_TRUE(VentSkjult(QStringLiteral("^Indsæt struktur$")));
  LukRent();
}

INSTANTIATE_TEST_SUITE_P(Skaerme, HoejtIndsaet,
                         testing::Values(TSkaerm{"At1366x768AndOneAndAQuarter", "1366x768", 1.25, 30},
                                         TSkaerm{"At1366x768AndTwo", "1366x768", 2, 30}),
                         Navn);

class Infovindue : public SmaaSkaerme {};

TEST_P(Infovindue, WithNoRoomBesideTheTopmostWindowsTheInformationWindowOpensWhereLittleOfItIsCovered) {
  Start();
  const QString indsaet = AabnIndsaet();
  ASSERT_FALSE(indsaet.isEmpty());
  const QPoint knapper = VinduesPosition(indsaet);
  KlikSkaerm(Skaleret(knapper, QPoint(14, 566)));  // the second information window, topmost
  const QString litt = FindVindue(QStringLiteral("^Information$"));
  ASSERT_FALSE(litt.isEmpty());
  KlikSkaerm(Skaleret(knapper, QPoint(40, 566)));  // the first, over the main window as well
  QString info;
  ASSERT_TRUE(VentPaa([&] {
    const QStringList vinduer = Xkoer(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                                   QStringLiteral("--name"), QStringLiteral("^Information$")})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& id : vinduer)
      if (!Samme(id, litt)) info = id;
    return !info.isEmpty();
  }));
  const QRect ramme = Ramme(info);
  const QRegion daekket = (QRegion(Ramme(indsaet)) + Ramme(litt)).intersected(ramme);
  qint64 pixel = 0;
  for (const QRect& del : daekket) pixel += qint64(del.width()) * del.height();
  EXPECT_LT(pixel * 10, qint64(ramme.width()) * ramme.height()) << "less than a tenth of it covered";
  EXPECT_TRUE(Arbejdsomraade().contains(ramme));
  LukRent();
}

INSTANTIATE_TEST_SUITE_P(Skaerme, Infovindue,
                         testing::Values(TSkaerm{"At1280x720", "1280x720", 1, 0},
                                         TSkaerm{"At1920x1080AndOneAndAHalf", "1920x1080", 1.5, 0}),
                         Navn);

}  // namespace
