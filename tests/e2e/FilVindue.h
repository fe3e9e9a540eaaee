#pragma once
// The real program with files: choosing a file in Qt's own file dialog as a
// user does (the file-type box with the keyboard, the path typed), waiting
// for a file, and reading the universe's cells off the screen.

#include "tests/e2e/RigtigtVindue.h"

#include <QFile>
#include <QThread>
#include <set>
#include <utility>

class FilVindue : public RigtigtVindue {
 protected:
  // The lower bar starts at y 530 of the 724 x 561 client area; its buttons
  // are 64 pixels wide with 3-pixel margins.
  static constexpr QPoint GemKnap{35, 545};
  static constexpr QPoint HentKnap{105, 545};

  // Waits until the universe of 45 x 31 cells shows exactly these living
  // cells; returns the last screenshot's mismatch, or an empty text.
  QString VentPaaCeller(const std::set<std::pair<int, int>>& celler) {
    const auto forskel = [&](const QImage& skaerm) {
      for (int i = 1; i <= 45; ++i)
        for (int j = 1; j <= 31; ++j) {
          const QRgb farve = Farve(skaerm, Celle(i, j));
          const QRgb skal = celler.count({i, j}) ? Pengegroen : Sort;
          if (farve != skal)
            return QStringLiteral("cell %1,%2 shows #%3").arg(i).arg(j).arg(farve & 0xFFFFFF, 6, 16, QLatin1Char('0'));
        }
      return QString();
    };
    return forskel(VentPaaSkaerm([&](const QImage& skaerm) { return forskel(skaerm).isEmpty(); }, 15000));
  }

  // Opens a file dialog with its button, steps the file-type box down by
  // filter entries (0: keep the first), types the path and presses Return.
  void VaelgFil(QPoint knap, const QString& titel, const QString& sti, int filter = 0) {
    Klik(knap);
    const QString dialog = FindVindue(titel);
    ASSERT_FALSE(dialog.isEmpty()) << "no dialog " << titel.toStdString();
    Fokus(dialog);
    if (filter > 0) {
      // From the file-name box the next control is the file-type box.
      Tast(QStringLiteral("Tab"));
      for (int n = 0; n < filter; ++n) Tast(QStringLiteral("Down"));
      Tast(QStringLiteral("shift+Tab"));
    }
    Taster(sti);
    Tast(QStringLiteral("Return"));
  }

  QByteArray VentPaaFil(const QString& sti) {
    for (int forsoeg = 0; forsoeg < 100 && !QFile::exists(sti); ++forsoeg) QThread::msleep(100);
    QFile fil(sti);
    return fil.open(QIODevice::ReadOnly) ? fil.readAll() : QByteArray();
  }

};
