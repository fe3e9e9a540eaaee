#pragma once
// A universe control of 45 x 31 cells in a window of its own, and a folder
// for the files a test reads and writes.

#include "tests/motor/GitterHjaelp.h"
#include "universe/TGrundElement.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class UniversFilTest : public testing::Test {
 protected:
  static constexpr QRgb Pengegroen = 0xFFC0DCC0;  // qRgb(192, 220, 192)

  UniversFilTest() {
    hovedvindue.resize(724, 561);
    univers = new TGrundElement(&hovedvindue);
    univers->Repaint();
  }

  QString Sti(const char* navn) const { return mappe.filePath(QString::fromLatin1(navn)); }
  QString Skriv(const char* navn, const QByteArray& indhold) const {
    QFile fil(Sti(navn));
    EXPECT_TRUE(fil.open(QIODevice::WriteOnly));
    fil.write(indhold);
    return fil.fileName();
  }
  QByteArray Laes(const QString& sti) const {
    QFile fil(sti);
    EXPECT_TRUE(fil.open(QIODevice::ReadOnly)) << sti.toStdString();
    return fil.readAll();
  }
  // A pattern that has been stepped, so the screen holds single-cell drawing.
  void Moenster() {
    univers->makeStruktur(12);
    for (int n = 0; n < 3; ++n) univers->generationGo();
    FFoer = {::Moenster(univers->Gitter()), univers->Billede().copy(), univers->getGenerationsNo(),
             univers->Gitter().Historik().AntalFortryd()};
  }
  // The cells, the screen, the counter and the undo history as Moenster()
  // left them.
  bool Uaendret() const {
    return ::Moenster(univers->Gitter()) == FFoer.moenster && univers->Billede() == FFoer.billede &&
           univers->getGenerationsNo() == FFoer.nr && univers->Gitter().Historik().AntalFortryd() == FFoer.fortryd;
  }
  bool TomSkaerm() const {
    const QImage& b = univers->Billede();
    for (int y = 0; y < b.height(); ++y)
      for (int x = 0; x < b.width(); ++x)
        if ((b.pixel(x, y) | 0xFF000000u) == Pengegroen) return false;
    return true;
  }
  bool TomtUnivers() const { return !::Moenster(univers->Gitter()).contains(QLatin1Char('O')); }

  struct {
    QString moenster;
    QImage billede;
    QString nr;
    std::size_t fortryd = 0;
  } FFoer;
  QTemporaryDir mappe;
  QWidget hovedvindue;
  TGrundElement* univers;
};
