#pragma once
// The real program with files: choosing a file in Qt's own file dialog as a
// user does (the file-type box with the keyboard, the path typed), waiting
// for a file, and reading the universe's cells off the screen.

#include "RigtigtVindue.h"

#include <QFile>
#include <QThread>
#include <set>
#include <utility>

class FilVindue : public RigtigtVindue {
 protected:
  static constexpr QRgb Sort = 0xFF000000;
  static constexpr QRgb Pengegroen = 0xFFC0DCC0;  // qRgb(192, 220, 192)

  // The lower bar starts at y 530 of the 724 x 561 client area; its buttons
  // are 64 pixels wide with 3-pixel margins.
  static constexpr QPoint GemKnap{35, 545};
  static constexpr QPoint HentKnap{105, 545};

  // Waits until the universe of 45 x 31 cells shows exactly these living
  // cells; returns the last screenshot's mismatch, or an empty text.
  QString VentPaaCeller(const std::set<std::pair<int, int>>& celler) {
    QString forskel;
    for (int forsoeg = 0; forsoeg < 50; ++forsoeg) {
      const QImage skaerm = Skaermbillede();
      forskel.clear();
      for (int i = 1; i <= 45 && forskel.isEmpty(); ++i)
        for (int j = 1; j <= 31 && forskel.isEmpty(); ++j) {
          const QRgb farve = Farve(skaerm, {(i - 1) * 16 + 8, 32 + (j - 1) * 16 + 8});
          const QRgb skal = celler.count({i, j}) ? Pengegroen : Sort;
          if (farve != skal)
            forskel = QStringLiteral("cell %1,%2 shows #%3").arg(i).arg(j).arg(farve & 0xFFFFFF, 6, 16, QLatin1Char('0'));
        }
      if (forskel.isEmpty()) return {};
      QThread::msleep(100);
    }
    return forskel;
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

  // The program ended cleanly, without a sanitizer's report.
  void LukRent() {
    EXPECT_EQ(Luk(), 0);
    const QString fejl = Fejludskrift();
    EXPECT_FALSE(fejl.contains(QLatin1String("Sanitizer"))) << fejl.toStdString();
    EXPECT_FALSE(fejl.contains(QLatin1String("runtime error"))) << fejl.toStdString();
  }
};
