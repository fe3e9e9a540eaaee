#pragma once
// Building and printing small universes from pictures: 'O' alive, '.' empty,
// one text line per row, columns from 1 and rows from 1.

#include "motor/Opstilling.h"
#include "motor/TGitter.h"

#include <QString>
#include <QStringList>
#include <ostream>
#include <vector>

// Sets the cells as edits do, as one change that leaves the counter alone.
inline void SaetMoenster(TGitter& gitter, const char* billede, int kolonne = 1, int raekke = 1) {
  const QStringList linjer = QString::fromLatin1(billede).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  TGitter::TAendring aendring(gitter);
  const int generation = gitter.GenerationsNo();
  for (int dj = 0; dj < linjer.size(); ++dj)
    for (int di = 0; di < linjer[dj].size(); ++di)
      gitter.SaetFelt(kolonne + di, raekke + dj, linjer[dj][di] == QLatin1Char('O'));
  gitter.SetGenerationsNo(generation);
}

inline QString Moenster(const TGitter& gitter) {
  QString billede;
  for (int j = 1; j <= gitter.AntalLodret(); ++j) {
    for (int i = 1; i <= gitter.AntalVandret(); ++i) billede += gitter.Lever(i, j) ? 'O' : '.';
    billede += '\n';
  }
  return billede;
}

inline QString Moenster(const char* billede) {
  QString s = QString::fromLatin1(billede);
  if (s.startsWith('\n')) s.remove(0, 1);
  return s;
}

// The cells as a picture of a universe of the given size.
inline QString Billede(const std::vector<TCelle>& celler, int bredde, int hoejde) {
  TGitter gitter;
  gitter.initFelter(bredde, hoejde);
  PlacerCeller(gitter, celler);
  gitter.opdaterFelter();
  return Moenster(gitter);
}

// A picture put in the top-left corner of a universe of the given size.
inline QString Billede(const char* billede, int bredde, int hoejde) {
  TGitter gitter;
  gitter.initFelter(bredde, hoejde);
  SaetMoenster(gitter, billede);
  return Moenster(gitter);
}
