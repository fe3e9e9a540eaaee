// The desktop tests' own window manager: one that ends as it starts is
// started once more before the tests give up, and what it wrote is shown,
// not only that it is missing.

#include "tests/e2e/RigtigtVindue.h"

#include <QDir>
#include <QFile>

namespace {

class VindueshaandteringStart : public RigtigtVindue {
 public:
  static void SetUpTestSuite() {}

 protected:
  void SetUp() override {
    // A bare display of its own for each test: nothing manages it yet.
    StartSkaerm(QStringLiteral("1280x1024"), vhIngen);
    RigtigtVindue::SetUp();
  }

  // A window manager that fails the first `fejl` times it is started,
  // saying so on its standard error, and after that is openbox.
  QStringList Kommando(int fejl) {
    const QString skript = QDir(Hjem()).filePath(QStringLiteral("wm.sh"));
    QFile fil(skript);
    EXPECT_TRUE(fil.open(QIODevice::WriteOnly));
    fil.write(QStringLiteral("n=$(cat \"$0.gang\" 2>/dev/null || echo 0)\n"
                             "echo $((n + 1)) > \"$0.gang\"\n"
                             "if [ \"$n\" -lt %1 ]; then echo \"wm: cannot take the display (start $n)\" >&2; exit 3; fi\n"
                             "exec openbox --sm-disable\n")
                  .arg(fejl)
                  .toUtf8());
    return {QStringLiteral("sh"), skript};
  }

  QProcessEnvironment Miljoe() {
    QProcessEnvironment miljoe = XMiljoe();
    miljoe.insert(QStringLiteral("HOME"), Hjem());
    miljoe.insert(QStringLiteral("XDG_CONFIG_HOME"), QDir(Hjem()).filePath(QStringLiteral(".config")));
    miljoe.insert(QStringLiteral("XDG_CACHE_HOME"), QDir(Hjem()).filePath(QStringLiteral(".cache")));
    return miljoe;
  }
};

TEST_F(VindueshaandteringStart, OneThatEndsAsItStartsIsStartedOnceMoreAndWhatItSaidIsKept) {
  ASSERT_TRUE(StartVindueshaandtering(Kommando(1), Miljoe())) << VindueshaandteringsFejl().toStdString();
  EXPECT_TRUE(VindueshaandteringsFejl().contains(QLatin1String("wm: cannot take the display (start 0)")))
      << VindueshaandteringsFejl().toStdString();
  EXPECT_TRUE(VindueshaandteringsFejl().contains(QLatin1String("exit code 3")));

  // The second one manages the program's window: it has a frame.
  Start();
  EXPECT_TRUE(Egenskab(Hovedvindue(), QStringLiteral("_NET_FRAME_EXTENTS")).contains(QLatin1Char('=')));
  LukRent();
}

TEST_F(VindueshaandteringStart, OneThatEndsTwiceIsGivenUpWithWhatBothSaid) {
  EXPECT_FALSE(StartVindueshaandtering(Kommando(2), Miljoe()));
  const QString fejl = VindueshaandteringsFejl();
  EXPECT_TRUE(fejl.contains(QLatin1String("(start 0)")) && fejl.contains(QLatin1String("(start 1)")))
      << fejl.toStdString();
  EXPECT_FALSE(StartVindueshaandtering({QStringLiteral("celvaria-no-such-window-manager")}, Miljoe()));
  EXPECT_TRUE(VindueshaandteringsFejl().contains(QLatin1String("could not be started")))
      << VindueshaandteringsFejl().toStdString();
}

}  // namespace
