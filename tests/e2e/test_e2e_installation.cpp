// Celvaria installed as cmake --install installs it, into a prefix of its
// own: the desktop file and the AppStream data validate, the icon is there
// in every size, and the installed program starts under a window manager
// with the window class the desktop file names and its icon. Its Debian
// package depends on what it cannot do without, even where recommended
// packages are left out.

#include "tests/e2e/RigtigtVindue.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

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
  QStringList noegler;
  for (const QByteArray& linje : fil.readAll().split('\n')) {
    if (linje.startsWith("StartupWMClass=")) klasse = QString::fromUtf8(linje.mid(15));
    if (linje.startsWith("Exec=")) program = QString::fromUtf8(linje.mid(5));
    noegler << QString::fromUtf8(linje.left(linje.indexOf('=')));
  }
  // Each text in English, and in Danish for a Danish desktop.
  for (const char* navn : {"Name", "GenericName", "Comment", "Keywords"}) {
    EXPECT_TRUE(noegler.contains(QLatin1String(navn))) << navn;
    EXPECT_TRUE(noegler.contains(QLatin1String(navn) + QStringLiteral("[da]"))) << navn;
  }
  QFile info(metainfo);
  ASSERT_TRUE(info.open(QIODevice::ReadOnly));
  const QString xml = QString::fromUtf8(info.readAll());
  const QString udgave = xml.section(QStringLiteral("<release "), 1).section(QStringLiteral("</release>"), 0, 0);
  for (const QString& tekst : {xml.section(QStringLiteral("<description>"), 1, 1), udgave}) {
    EXPECT_TRUE(tekst.contains(QStringLiteral("<p>"))) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains(QStringLiteral("<p xml:lang=\"da\">"))) << tekst.toStdString();
  }
  EXPECT_TRUE(xml.contains(QStringLiteral("<summary xml:lang=\"da\">")));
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

// The package a file of this machine comes from, as dpkg knows it.
QString Pakke(const QString& fil) {
  QProcess dpkg;
  dpkg.start(QStringLiteral("dpkg"), {QStringLiteral("-S"), fil});
  dpkg.waitForFinished(20000);
  return QString::fromUtf8(dpkg.readAllStandardOutput()).section(QLatin1Char(':'), 0, 0).trimmed();
}

TEST(Pakke, DependsOnTheFontItsLayoutsAreMeasuredInAndTheIconThemeItInstallsInto) {
  // What CPack builds the package from (scripts/pakke.sh).
  QFile fil(QStringLiteral(CELVARIA_BYGGEMAPPE "/CPackConfig.cmake"));
  ASSERT_TRUE(fil.open(QIODevice::ReadOnly));
  const QRegularExpressionMatch felt =
      QRegularExpression(QStringLiteral("set\\(CPACK_DEBIAN_PACKAGE_DEPENDS \"([^\"]*)\"\\)"))
          .match(QString::fromUtf8(fil.readAll()));
  ASSERT_TRUE(felt.hasMatch());
  QStringList afhaengigheder;
  for (const QString& a : felt.captured(1).split(QLatin1Char(','))) afhaengigheder << a.trimmed().section(QLatin1Char(' '), 0, 0);

  // The Tahoma the program registers, and the theme's index, which the
  // theme's own package installs.
  for (const char* sti : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/icons/hicolor/index.theme"}) {
    const QString pakke = Pakke(QString::fromLatin1(sti));
    ASSERT_FALSE(pakke.isEmpty()) << sti << " is not installed here";
    EXPECT_TRUE(afhaengigheder.contains(pakke)) << pakke.toStdString() << " (" << sti << ") is not among "
                                                << afhaengigheder.join(QLatin1String(", ")).toStdString();
  }
}

}  // namespace
