// Setup files in the real program: loading, saving and loading again through
// Qt's own file dialogs, typed into as a user does, checked on the screen
// and on the file's bytes.

#include "tests/e2e/FilVindue.h"

#include <QFile>

#include <sys/stat.h>

namespace {

class Opstilling : public FilVindue {};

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

  LukRent();
}

// Neither is read: a FIFO would wait for a writer for ever, a file of 1 GB
// would take its size in memory and seconds to read.
TEST_F(Opstilling, AFifoAndAFileAbove64MbAreRefusedAtOnceAndTheProgramGoesOn) {
  const QString fifo = Hjem() + QStringLiteral("/roer.clv");
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString stor = Hjem() + QStringLiteral("/stor.rle");
  {
    QFile fil(stor);
    ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
    ASSERT_TRUE(fil.resize(qint64(1) << 30));  // no data blocks: it costs nothing
  }
  Start();
  for (const QString& sti : {fifo, stor}) {
    SCOPED_TRACE(sti.toStdString());
    VaelgFil(HentKnap, QStringLiteral("^Åbn$"), sti);
    const QString boks = FindVindue(QStringLiteral("^Celvaria$"), 10);
    ASSERT_FALSE(boks.isEmpty()) << "no error box";
    Fokus(boks);
    Tast(QStringLiteral("Return"));
    EXPECT_TRUE(VentSkjult(QStringLiteral("^Celvaria$")));
  }
  // The program goes on: a file loads.
  const QString glider = Hjem() + QStringLiteral("/glider.clv");
  {
    QFile fil(glider);
    ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
    fil.write("45\r\n31\r\n1,2\r\n2,3\r\n3,1\r\n3,2\r\n3,3\r\n");
  }
  VaelgFil(HentKnap, QStringLiteral("^Åbn$"), glider);
  EXPECT_EQ(VentPaaCeller({{1, 2}, {2, 3}, {3, 1}, {3, 2}, {3, 3}}), QString());
  LukRent();
}

}  // namespace
