// Setup files in the real program: loading, saving and loading again through
// Qt's own file dialogs, typed into as a user does, checked on the screen
// and on the file's bytes.

#include "RigtigtVindue.h"

#include <QFile>
#include <QThread>
#include <set>

namespace {

const QRgb Sort = qRgb(0, 0, 0);
const QRgb Pengegroen = qRgb(192, 220, 192);

// The lower bar starts at y 530 of the 724 x 561 client area; its buttons
// are 64 pixels wide with 3-pixel margins.
const QPoint GemKnap(35, 545);
const QPoint HentKnap(105, 545);

class Opstilling : public RigtigtVindue {
 protected:
  // Waits until the universe shows exactly these living cells; returns the
  // last screenshot's mismatch, or an empty text.
  QString VentPaaCeller(const std::set<std::pair<int, int>>& celler) {
    QString forskel;
    for (int forsoeg = 0; forsoeg < 50; ++forsoeg) {
      const QImage skaerm = Skaermbillede();
      forskel.clear();
      for (int i = 1; i <= 45 && forskel.isEmpty(); ++i)
        for (int j = 1; j <= 31 && forskel.isEmpty(); ++j) {
          const QRgb farve = Farve(skaerm, {(i - 1) * 16 + 8, 32 + (j - 1) * 16 + 8});
          const QRgb skal = celler.count({i, j}) ? Pengegroen : Sort;
          if (farve != (skal | 0xFF000000u))
            forskel = QStringLiteral("cell %1,%2 shows #%3").arg(i).arg(j).arg(farve & 0xFFFFFF, 6, 16, QLatin1Char('0'));
        }
      if (forskel.isEmpty()) return {};
      QThread::msleep(100);
    }
    return forskel;
  }

  // Opens a file dialog with its button, types the path and presses Return.
  void VaelgFil(QPoint knap, const QString& titel, const QString& sti) {
    Klik(knap);
    const QString dialog = FindVindue(titel);
    ASSERT_FALSE(dialog.isEmpty()) << "no dialog " << titel.toStdString();
    Fokus(dialog);
    Taster(sti);
    Tast(QStringLiteral("Return"));
  }

  QByteArray VentPaaFil(const QString& sti) {
    for (int forsoeg = 0; forsoeg < 100 && !QFile::exists(sti); ++forsoeg) QThread::msleep(100);
    QFile fil(sti);
    return fil.open(QIODevice::ReadOnly) ? fil.readAll() : QByteArray();
  }
};

TEST_F(Opstilling, APatternSurvivesSaveAndLoadThroughTheRealDialogs) {
  const std::set<std::pair<int, int>> celler{{1, 1}, {5, 5}, {5, 6}, {5, 7}, {6, 3},
                                             {6, 9}, {7, 5}, {7, 6}, {7, 7}, {45, 31}};
  const QByteArray indhold("45\r\n31\r\n1,1\r\n5,5\r\n5,6\r\n5,7\r\n6,3\r\n6,9\r\n7,5\r\n7,6\r\n7,7\r\n45,31\r\n");
  const QString kilde = Hjem() + QStringLiteral("/kilde.clv");
  {
    QFile fil(kilde);
    ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
    fil.write(indhold);
  }
  Start();

  VaelgFil(HentKnap, QStringLiteral("^Åbn$"), kilde);
  EXPECT_EQ(VentPaaCeller(celler), QString());

  // Typed without the suffix: the dialog adds ".clv".
  VaelgFil(GemKnap, QStringLiteral("^Gem som$"), Hjem() + QStringLiteral("/gemt"));
  EXPECT_EQ(VentPaaFil(Hjem() + QStringLiteral("/gemt.clv")), indhold);

  Fokus();
  Taster(QStringLiteral("u"));
  EXPECT_EQ(VentPaaCeller({}), QString());

  VaelgFil(HentKnap, QStringLiteral("^Åbn$"), Hjem() + QStringLiteral("/gemt.clv"));
  EXPECT_EQ(VentPaaCeller(celler), QString());

  EXPECT_EQ(Luk(), 0);
  const QString fejl = Fejludskrift();
  EXPECT_FALSE(fejl.contains(QLatin1String("Sanitizer"))) << fejl.toStdString();
  EXPECT_FALSE(fejl.contains(QLatin1String("runtime error"))) << fejl.toStdString();
}

}  // namespace
