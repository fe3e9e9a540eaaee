// Celvaria installed as cmake --install installs it, into a prefix of its
// own: the desktop file and the AppStream data validate, the icon is there
// in every size, and the installed program starts under a window manager
// with the window class the desktop file names and its icon.

#include "tests/e2e/RigtigtVindue.h"

#include <QDir>
#include <QFile>

namespace {

class Installation : public RigtigtVindue {
 public:
  static void SetUpTestSuite() { StartSkaerm(QStringLiteral("1366x768"), vhOpenbox); }
};

TEST_F(Installation, InAFreshPrefixItsDesktopFilesValidateAndTheProgramStartsWithItsIcon) {
  const QString prefiks = QDir(Hjem()).filePath(QStringLiteral("prefiks"));
  Xkoer(QStringLiteral(CELVARIA_CMAKE), {QStringLiteral("--install"), QStringLiteral(CELVARIA_BYGGEMAPPE),
                                         QStringLiteral("--prefix"), prefiks}, 120);
  const QDir del(QDir(prefiks).filePath(QStringLiteral("share")));
  const QString desktop = del.filePath(QStringLiteral("applications/" CELVARIA_ID ".desktop"));
  const QString metainfo = del.filePath(QStringLiteral("metainfo/" CELVARIA_ID ".metainfo.xml"));
  Xkoer(QStringLiteral("desktop-file-validate"), {desktop});
  Xkoer(QStringLiteral("appstreamcli"), {QStringLiteral("validate"), QStringLiteral("--no-net"), metainfo});

  for (const int s : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const QImage ikon(del.filePath(QStringLiteral("icons/hicolor/%1x%1/apps/" CELVARIA_ID ".png").arg(s)));
    EXPECT_EQ(ikon.size(), QSize(s, s)) << s;
  }
  EXPECT_TRUE(QFile::exists(del.filePath(QStringLiteral("icons/hicolor/scalable/apps/" CELVARIA_ID ".svg"))));

  QFile fil(desktop);
  ASSERT_TRUE(fil.open(QIODevice::ReadOnly));
  QString klasse, program;
  for (const QByteArray& linje : fil.readAll().split('\n')) {
    if (linje.startsWith("StartupWMClass=")) klasse = QString::fromUtf8(linje.mid(15));
    if (linje.startsWith("Exec=")) program = QString::fromUtf8(linje.mid(5));
  }
  const QString installeret = QDir(prefiks).filePath(QStringLiteral("bin/") + program);
  ASSERT_TRUE(QFile::exists(installeret)) << installeret.toStdString();

  Start(installeret, QStringLiteral("Celvaria$"));
  EXPECT_TRUE(Egenskab(Hovedvindue(), QStringLiteral("WM_CLASS")).endsWith(QStringLiteral(", \"%1\"").arg(klasse)))
      << "the desktop file finds the program's window by its class";
  const QString ikoner = Egenskab(Hovedvindue(), QStringLiteral("_NET_WM_ICON"));
  for (const char* s : {"16 x 16", "32 x 32", "48 x 48"})
    EXPECT_TRUE(ikoner.contains(QStringLiteral("Icon (%1)").arg(QLatin1String(s)))) << s;
  LukRent();
}

}  // namespace
