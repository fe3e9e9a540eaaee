#include "tests/e2e/RigtigtVindue.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

QString& RigtigtVindue::Visning() {
  static QString display;
  return display;
}

QProcess*& RigtigtVindue::Xvfb() {
  static QProcess* xvfb = nullptr;
  return xvfb;
}

QProcess*& RigtigtVindue::Vindueshaandtering() {
  static QProcess* wm = nullptr;
  return wm;
}

void RigtigtVindue::SetUpTestSuite() { StartSkaerm(QStringLiteral("1280x1024"), false); }

namespace {

// Whether a window manager has announced itself on the display.
bool HarVindueshaandtering(const QString& visning) {
  Display* x = XOpenDisplay(visning.toLatin1().constData());
  if (!x) return false;
  Atom type = None;
  int format = 0;
  unsigned long antal = 0, rest = 0;
  unsigned char* data = nullptr;
  const bool har = XGetWindowProperty(x, DefaultRootWindow(x), XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", False), 0, 1,
                                      False, XA_WINDOW, &type, &format, &antal, &rest, &data) == Success &&
                   antal == 1;
  if (data) XFree(data);
  XCloseDisplay(x);
  return har;
}

}  // namespace

void RigtigtVindue::StartSkaerm(const QString& stoerrelse, bool vindueshaandtering, const QStringList& ekstra) {
  // Xvfb picks a free display itself and names it once it takes
  // connections: no race with other test programs starting displays.
  auto* xvfb = new QProcess;
  xvfb->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  xvfb->start(QStringLiteral("Xvfb"), QStringList{QStringLiteral("-displayfd"), QStringLiteral("1"),
                                                   QStringLiteral("-screen"), QStringLiteral("0"),
                                                   stoerrelse + QStringLiteral("x24"), QStringLiteral("-nolisten"),
                                                   QStringLiteral("tcp")} +
                                           ekstra);
  QByteArray nummer;
  while (!nummer.endsWith('\n') && xvfb->waitForReadyRead(10000)) nummer += xvfb->readAllStandardOutput();
  if (xvfb->state() != QProcess::Running || nummer.trimmed().isEmpty()) {
    xvfb->kill();
    xvfb->waitForFinished();
    delete xvfb;
    return;
  }
  Xvfb() = xvfb;
  Visning() = QStringLiteral(":") + QString::fromLatin1(nummer.trimmed());
  if (vindueshaandtering) StartVindueshaandtering();
}

void RigtigtVindue::StartVindueshaandtering() {
  static QTemporaryDir hjem;
  auto* wm = new QProcess;
  QProcessEnvironment miljoe = XMiljoe();
  miljoe.insert(QStringLiteral("HOME"), hjem.path());
  miljoe.insert(QStringLiteral("XDG_CONFIG_HOME"), hjem.filePath(QStringLiteral(".config")));
  miljoe.insert(QStringLiteral("XDG_CACHE_HOME"), hjem.filePath(QStringLiteral(".cache")));
  wm->setProcessEnvironment(miljoe);
  wm->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  wm->setStandardOutputFile(QProcess::nullDevice());
  wm->start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
  Vindueshaandtering() = wm;
  for (int i = 0; i < 200 && !HarVindueshaandtering(Visning()); ++i) {
    if (wm->waitForFinished(25)) break;
  }
}

void RigtigtVindue::TearDownTestSuite() {
  if (QProcess* wm = Vindueshaandtering()) {
    wm->terminate();
    wm->waitForFinished(5000);
    delete wm;
    Vindueshaandtering() = nullptr;
  }
  if (QProcess* xvfb = Xvfb()) {
    xvfb->terminate();
    xvfb->waitForFinished(5000);
    delete xvfb;
    Xvfb() = nullptr;
  }
}

// The test display and a known locale, whatever the caller's: the tools
// match and print window titles in it.
QProcessEnvironment RigtigtVindue::XMiljoe() {
  QProcessEnvironment miljoe = QProcessEnvironment::systemEnvironment();
  miljoe.insert(QStringLiteral("DISPLAY"), Visning());
  miljoe.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
  return miljoe;
}

void RigtigtVindue::SetUp() {
  ASSERT_FALSE(Visning().isEmpty()) << "no virtual display could be started (is Xvfb installed?)";
  if (QProcess* wm = Vindueshaandtering()) {
    ASSERT_TRUE(wm->state() == QProcess::Running && HarVindueshaandtering(Visning()))
        << "openbox did not start (is it installed?)";
  }
  ASSERT_TRUE(FHjem.isValid());
}

void RigtigtVindue::TearDown() {
  if (Koerer()) {
    FProgram.kill();
    FProgram.waitForFinished(5000);
  }
}

QString RigtigtVindue::Xkoer(const QString& program, const QStringList& argumenter, int sekunder) {
  QProcess proces;
  QProcessEnvironment miljoe = XMiljoe();
  proces.setProcessEnvironment(miljoe);
  proces.start(program, argumenter);
  if (!proces.waitForFinished(sekunder * 1000)) {
    proces.kill();
    proces.waitForFinished();
    ADD_FAILURE() << program.toStdString() << " " << argumenter.join(' ').toStdString() << " timed out";
    return {};
  }
  if (proces.exitCode() != 0)
    ADD_FAILURE() << program.toStdString() << " " << argumenter.join(' ').toStdString() << " failed: "
                  << proces.readAllStandardError().toStdString();
  return QString::fromUtf8(proces.readAllStandardOutput());
}

void RigtigtVindue::Start() { Start(QStringLiteral(CELVARIA_PROGRAM), QStringLiteral("Celvaria$")); }

void RigtigtVindue::Start(const QString& program, const QString& titel, const QStringList& argumenter) {
  QProcessEnvironment miljoe = XMiljoe();
  miljoe.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  miljoe.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
  miljoe.insert(QStringLiteral("HOME"), FHjem.path());
  miljoe.insert(QStringLiteral("XDG_CONFIG_HOME"), FHjem.filePath(QStringLiteral(".config")));
  const QString runtime = FHjem.filePath(QStringLiteral("runtime"));
  QDir().mkpath(runtime);
  QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  miljoe.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
  miljoe.insert(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("suppressions=" CELVARIA_LSAN_UNDERTRYK));
  for (const QString& navn : FProgramMiljoe.keys()) miljoe.insert(navn, FProgramMiljoe.value(navn));
  FProgram.setProcessEnvironment(miljoe);
  FProgram.start(program, argumenter);
  ASSERT_TRUE(FProgram.waitForStarted(10000));
  FVindue = FindVindue(titel);
  ASSERT_FALSE(FVindue.isEmpty());
  FKlient = VinduesPosition(FVindue);
  Fokus();
}

QString RigtigtVindue::FindVindue(const QString& titel, int sekunder) {
  const QString svar = Xkoer(QStringLiteral("xdotool"),
                             {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                              QStringLiteral("--name"), titel},
                             sekunder);
  return svar.split(QLatin1Char('\n'), Qt::SkipEmptyParts).value(0);
}

bool RigtigtVindue::VentSkjult(const QString& titel, int sekunder) {
  QProcessEnvironment miljoe = XMiljoe();
  QElapsedTimer tid;
  tid.start();
  for (;;) {
    // xdotool ends with 1 when no window matches.
    QProcess proces;
    proces.setProcessEnvironment(miljoe);
    proces.start(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), titel});
    proces.waitForFinished(sekunder * 1000);
    if (proces.exitStatus() == QProcess::NormalExit && proces.exitCode() == 1) return true;
    if (tid.elapsed() > sekunder * 1000) return false;
    QThread::msleep(100);
  }
}

void RigtigtVindue::FlytVindue(QPoint skaermPunkt) {
  Xkoer(QStringLiteral("xdotool"), {QStringLiteral("windowmove"), QStringLiteral("--sync"), FVindue,
                                    QString::number(skaermPunkt.x()), QString::number(skaermPunkt.y())});
  FKlient = VinduesPosition(FVindue);
}

QPoint RigtigtVindue::VinduesPosition(const QString& id) {
  const QString info = Xkoer(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
  QPoint p;
  for (const QString& linje : info.split(QLatin1Char('\n'))) {
    if (linje.contains(QLatin1String("Absolute upper-left X:"))) p.setX(linje.section(QLatin1Char(':'), 1).trimmed().toInt());
    if (linje.contains(QLatin1String("Absolute upper-left Y:"))) p.setY(linje.section(QLatin1Char(':'), 1).trimmed().toInt());
  }
  return p;
}

void RigtigtVindue::Fokus(const QString& id) {
  Xkoer(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), id.isEmpty() ? FVindue : id});
}

void RigtigtVindue::Taster(const QString& tegn) {
  Xkoer(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), tegn});
  QThread::msleep(150);
}

void RigtigtVindue::Tast(const QString& tastNavn) {
  Xkoer(QStringLiteral("xdotool"), {QStringLiteral("key"), tastNavn});
  QThread::msleep(150);
}

void RigtigtVindue::Klik(QPoint klientPunkt, int knap) { KlikSkaerm(FKlient + klientPunkt, knap); }

void RigtigtVindue::KlikSkaerm(QPoint p, int knap, int antal) {
  Xkoer(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(p.x()), QString::number(p.y()),
         QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(antal), QStringLiteral("--delay"),
         QStringLiteral("80"), QString::number(knap)});
  QThread::msleep(150);
}

void RigtigtVindue::Traek(QPoint fra, QPoint til, int knap) {
  const QPoint a = FKlient + fra, b = FKlient + til;
  Xkoer(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(a.x()), QString::number(a.y()),
         QStringLiteral("mousedown"), QString::number(knap)});
  const int skridt = 8;
  for (int i = 1; i <= skridt; ++i) {
    const QPoint p = a + (b - a) * i / skridt;
    Xkoer(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(p.x()),
                                      QString::number(p.y())});
  }
  Xkoer(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QString::number(knap)});
  QThread::msleep(150);
}

QImage RigtigtVindue::Skaermbillede() {
  QProcess proces;
  QProcessEnvironment miljoe = XMiljoe();
  proces.setProcessEnvironment(miljoe);
  proces.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
  proces.waitForFinished(20000);
  QImage billede = QImage::fromData(proces.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
  EXPECT_FALSE(billede.isNull()) << "no screenshot";
  return billede;
}

QImage RigtigtVindue::VentPaaSkaerm(const std::function<bool(const QImage&)>& betingelse, int ms) {
  QElapsedTimer tid;
  tid.start();
  for (;;) {
    QImage skaerm = Skaermbillede();
    if (betingelse(skaerm) || tid.elapsed() > ms) return skaerm;
    QThread::msleep(100);
  }
}

QRgb RigtigtVindue::Farve(const QImage& skaerm, QPoint klientPunkt) const {
  return skaerm.pixel(FKlient + klientPunkt) | 0xFF000000u;
}

int RigtigtVindue::Luk() {
  Display* x = XOpenDisplay(Visning().toLatin1().constData());
  if (!x) {
    ADD_FAILURE() << "cannot open the display";
    return -1;
  }
  XEvent besked{};
  besked.xclient.type = ClientMessage;
  besked.xclient.window = Window(FVindue.toULong());
  besked.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
  besked.xclient.format = 32;
  besked.xclient.data.l[0] = long(XInternAtom(x, "WM_DELETE_WINDOW", False));
  besked.xclient.data.l[1] = CurrentTime;
  XSendEvent(x, besked.xclient.window, False, NoEventMask, &besked);
  XFlush(x);
  XCloseDisplay(x);
  return VentPaaSlut();
}

int RigtigtVindue::VentPaaSlut() {
  if (!FProgram.waitForFinished(20000)) {
    ADD_FAILURE() << "the program did not end";
    return -1;
  }
  return FProgram.exitStatus() == QProcess::NormalExit ? FProgram.exitCode() : -1;
}

void RigtigtVindue::LukRent() {
  EXPECT_EQ(Luk(), 0);
  const QString fejl = Fejludskrift();
  EXPECT_FALSE(fejl.contains(QLatin1String("Sanitizer"))) << fejl.toStdString();
  EXPECT_FALSE(fejl.contains(QLatin1String("runtime error"))) << fejl.toStdString();
}

QString RigtigtVindue::Fejludskrift() { return QString::fromUtf8(FProgram.readAllStandardError()); }

QStringList RigtigtVindue::Stabel() {
  const QString svar = Xkoer(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_CLIENT_LIST_STACKING")});
  QStringList id;
  for (const QString& del : svar.section(QLatin1Char('#'), 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
    id << del.trimmed();
  return id;
}

QString RigtigtVindue::AktivtVindue() {
  return Xkoer(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")})
      .section(QLatin1Char('#'), 1)
      .section(QLatin1Char(','), 0, 0)
      .trimmed();
}

QString RigtigtVindue::Egenskab(const QString& id, const QString& navn) {
  return Xkoer(QStringLiteral("xprop"), {QStringLiteral("-id"), id, navn}).trimmed();
}

QRect RigtigtVindue::Ramme(const QString& id) {
  QRect klient(VinduesPosition(id), QSize());
  const QString info = Xkoer(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
  for (const QString& linje : info.split(QLatin1Char('\n'))) {
    if (linje.trimmed().startsWith(QLatin1String("Width:"))) klient.setWidth(linje.section(QLatin1Char(':'), 1).trimmed().toInt());
    if (linje.trimmed().startsWith(QLatin1String("Height:"))) klient.setHeight(linje.section(QLatin1Char(':'), 1).trimmed().toInt());
  }
  // left, right, top, bottom
  const QStringList kant = Egenskab(id, QStringLiteral("_NET_FRAME_EXTENTS")).section(QLatin1Char('='), 1).split(QLatin1Char(','));
  if (kant.size() != 4) return klient;
  return klient.marginsAdded(QMargins(kant[0].trimmed().toInt(), kant[2].trimmed().toInt(), kant[1].trimmed().toInt(),
                                      kant[3].trimmed().toInt()));
}

void RigtigtVindue::Aktiver(const QString& id) {
  Display* x = XOpenDisplay(Visning().toLatin1().constData());
  ASSERT_NE(x, nullptr);
  XEvent besked{};
  besked.xclient.type = ClientMessage;
  besked.xclient.window = Window(id.toULong(nullptr, 0));
  besked.xclient.message_type = XInternAtom(x, "_NET_ACTIVE_WINDOW", False);
  besked.xclient.format = 32;
  besked.xclient.data.l[0] = 2;  // from a pager or task list, as a user's request
  besked.xclient.data.l[1] = CurrentTime;
  XSendEvent(x, DefaultRootWindow(x), False, SubstructureRedirectMask | SubstructureNotifyMask, &besked);
  XFlush(x);
  XCloseDisplay(x);
}

bool RigtigtVindue::Samme(const QString& a, const QString& b) {
  return !a.isEmpty() && a.toULong(nullptr, 0) == b.toULong(nullptr, 0);
}
