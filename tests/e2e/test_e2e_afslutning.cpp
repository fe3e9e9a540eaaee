// How the program ends when its window does not end it: asked by the
// desktop or the terminal, or with no display to start on.

#include "tests/e2e/RigtigtVindue.h"

#include <QDir>
#include <QFile>

#include <csignal>

namespace {

using Afslutning = RigtigtVindue;

// A logout sends SIGTERM, a closed terminal SIGHUP, Ctrl+C SIGINT: each
// ends the program as its close button does, so the options are saved.
TEST_F(Afslutning, ALogoutAClosedTerminalAndCtrlCEndItAsItsCloseButtonDoes) {
  ASSERT_TRUE(QDir(Hjem()).mkpath(QStringLiteral("Documents")));
  const QString optioner = QDir(Hjem()).filePath(QStringLiteral("Documents/Celvaria.txt"));
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signal);
    QFile::remove(optioner);
    Start();
    ASSERT_EQ(::kill(pid_t(ProgramPid()), signal), 0);
    EXPECT_EQ(VentPaaSlut(), 0);
    QFile fil(optioner);
    ASSERT_TRUE(fil.open(QIODevice::ReadOnly)) << "the options were saved";
    EXPECT_EQ(fil.readAll(), QByteArray("0\r\n0\r\n0\r\n0\r\n17\r\n2\r\n"));
  }
}

// Said before the program has its windows, in the desktop's language all the same.
TEST(UdenSkaerm, TheProgramSaysSoInOneLineAndEndsWithStatusOne) {
  struct TSprog {
    const char* lokal;
    QString ikkeSat, sat, besked;
  };
  const TSprog sprog[] = {
      {"da_DK.UTF-8", QStringLiteral("DISPLAY er ikke sat"), QStringLiteral("DISPLAY er \"%1\""),
       QStringLiteral("Celvaria kan ikke starte: der er ingen skærm at vise vinduerne på (%1).\n")},
      {"en_US.UTF-8", QStringLiteral("DISPLAY is not set"), QStringLiteral("DISPLAY is \"%1\""),
       QStringLiteral("Celvaria cannot start: there is no screen to show its windows on (%1).\n")},
  };
  for (const TSprog& s : sprog) {
    QProcessEnvironment miljoe = QProcessEnvironment::systemEnvironment();
    miljoe.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    miljoe.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(s.lokal));
    for (const QString& skaerm : {QStringLiteral(":4711"), QString()}) {
      SCOPED_TRACE(std::string(s.lokal) + " " + skaerm.toStdString());
      if (skaerm.isEmpty())
        miljoe.remove(QStringLiteral("DISPLAY"));
      else
        miljoe.insert(QStringLiteral("DISPLAY"), skaerm);
      miljoe.remove(QStringLiteral("WAYLAND_DISPLAY"));
      QProcess program;
      program.setProcessEnvironment(miljoe);
      program.start(QStringLiteral(CELVARIA_PROGRAM));
      ASSERT_TRUE(program.waitForFinished(20000));
      EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
      EXPECT_EQ(program.exitCode(), 1);
      const QString fejl = QString::fromUtf8(program.readAllStandardError());
      const QString hvilken = skaerm.isEmpty() ? s.ikkeSat : s.sat.arg(skaerm);
      EXPECT_EQ(fejl, s.besked.arg(hvilken));
    }
  }
}

}  // namespace
