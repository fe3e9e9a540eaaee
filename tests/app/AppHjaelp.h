#pragma once
// The environment a test's program runs in: a user name and a documents
// folder of the test's own, so an options file never passes between tests.

#include "Tmainform.h"

#include <QTemporaryDir>

inline TMiljoe Miljoe(const QString& navn, const QString& mappe) {
  return TMiljoe{[navn] { return navn; }, [mappe] { return mappe; }};
}

class Dokumenter {
 public:
  QString Sti() const { return FMappe.path(); }
  QString Optionsfil() const { return FMappe.filePath(QStringLiteral("Celvaria.txt")); }
  TMiljoe Miljoe(const QString& navn = QStringLiteral("bruger")) const { return ::Miljoe(navn, FMappe.path()); }

 private:
  QTemporaryDir FMappe;
};
