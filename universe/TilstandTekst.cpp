#include "universe/TilstandTekst.h"

#include <cstdlib>

namespace {

QString Generationer(int n) {
  return n == 1 ? QStringLiteral("1 generation") : QStringLiteral("%1 generationer").arg(n);
}

QString Felter(int n) { return n == 1 ? QStringLiteral("1 felt") : QStringLiteral("%1 felter").arg(n); }

// "2 felter til venstre og 1 felt ned".
QString Retning(int dx, int dy) {
  QString vandret, lodret;
  if (dx != 0) vandret = Felter(std::abs(dx)) + (dx > 0 ? QStringLiteral(" til højre") : QStringLiteral(" til venstre"));
  if (dy != 0) lodret = Felter(std::abs(dy)) + (dy > 0 ? QStringLiteral(" ned") : QStringLiteral(" op"));
  if (vandret.isEmpty()) return lodret;
  return lodret.isEmpty() ? vandret : vandret + QStringLiteral(" og ") + lodret;
}

}  // namespace

QString TilstandTekst(const TMoensterTilstand& t) {
  switch (t.art) {
    case maTomt: return QStringLiteral("Tomt univers");
    case maForsvandt: return QStringLiteral("Forsvandt efter %1").arg(Generationer(t.generation));
    case maUforanderlig: return QStringLiteral("Uforanderlig");
    case maGentages: return QStringLiteral("Gentages hver %1. generation").arg(t.periode);
    case maVandrer:
      return QStringLiteral("Vandrer: %1, %2,%3 felter").arg(Generationer(t.periode)).arg(t.dx).arg(t.dy);
    case maUkendt: break;
  }
  return QStringLiteral("—");
}

QString TilstandForklaring(const TMoensterTilstand& t) {
  switch (t.art) {
    case maTomt: return QStringLiteral("Der er ingen levende felter i universet.");
    case maForsvandt:
      return QStringLiteral("Det sidste levende felt døde i generation %1, og universet er nu tomt.").arg(t.generation);
    case maUforanderlig:
      return QStringLiteral("Mønstret har ikke ændret sig siden generation %1 og vil aldrig ændre sig igen.")
          .arg(t.generation);
    case maGentages:
      return QStringLiteral("Mønstret ser ens ud på samme sted hver %1. generation, fra generation %2 og for evigt.")
          .arg(t.periode)
          .arg(t.generation);
    case maVandrer:
      return QStringLiteral("Hele mønstret ser ens ud hver %1. generation, flyttet %2, indtil det når kanten.")
          .arg(t.periode)
          .arg(Retning(t.dx, t.dy));
    case maUkendt: break;
  }
  return QStringLiteral("Mønstret har endnu ikke vist, at det gentager sig, siden det sidst blev ændret.");
}
