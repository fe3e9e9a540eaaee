#include "platform/TFont.h"

#include <QFile>
#include <QFontDatabase>
#include <cmath>
#include <cstdlib>

#ifdef CELVARIA_FONTCONFIG
#include <fontconfig/fontconfig.h>
#include <thread>
#endif

int TFont::Size() const { return int(std::lround(-FHeight * 72.0 / 96.0)); }

void TFont::SetSize(int points) { FHeight = -int(std::lround(points * 96.0 / 72.0)); }

QFont TFont::ToQFont() const {
  QFont font(FName);
  // A positive height counts the whole text cell; near enough to the
  // character height for the few places that might use it.
  font.setPixelSize(std::max(1, std::abs(FHeight)));
  font.setBold(FStyle.testFlag(fsBold));
  font.setItalic(FStyle.testFlag(fsItalic));
  font.setUnderline(FStyle.testFlag(fsUnderline));
  font.setStrikeOut(FStyle.testFlag(fsStrikeOut));
  return font;
}

namespace {

#ifdef CELVARIA_FONTCONFIG
// Qt's font database starts from fontconfig's current configuration, which
// FcInit loads once for the process.
struct TForberedelse {
  std::thread traad;
  ~TForberedelse() { Vent(); }
  void Vent() {
    if (traad.joinable()) traad.join();
  }
};

TForberedelse& Forberedelse() {
  static TForberedelse forberedelse;
  return forberedelse;
}
#endif

}  // namespace

void ForberedSkrifttyper() {
#ifdef CELVARIA_FONTCONFIG
  TForberedelse& f = Forberedelse();
  if (!f.traad.joinable()) f.traad = std::thread([] { FcInit(); });
#endif
}

void RegistrerSkrifttyper() {
  static bool gjort = false;
  if (gjort) return;
  gjort = true;
#ifdef CELVARIA_FONTCONFIG
  Forberedelse().Vent();
#endif
  bool tahoma = QFontDatabase::hasFamily(QStringLiteral("Tahoma"));
  for (const char* sti : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
    if (!tahoma && QFile::exists(QString::fromLatin1(sti)))
      QFontDatabase::addApplicationFont(QString::fromLatin1(sti));
  }
  if (!QFontDatabase::hasFamily(QStringLiteral("Tahoma")))
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
}
