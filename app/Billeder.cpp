/*
 * Draws small button pictures from shapes in code. Each shape function gives Tegn a painting
 * routine, and Tegn wraps it in a function that paints a new image for whatever scale it is called
 * with. LavImageList1 collects these functions in a list, where a picture is known by its place.
 */
#include "app/Billeder.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace {

// A picture of 16 x 16 logical pixels drawn at a device pixel ratio: the
// same drawing in the same coordinates, with as many pixels as the screen.
TImageList::TTegning Tegn(std::function<void(QPainter&)> tegning) {
  return [tegning = std::move(tegning)](qreal skala) {
    QImage billede(int(EnhedsKant(16, skala)), int(EnhedsKant(16, skala)), QImage::Format_ARGB32);
    // Set before the painter starts, so that it scales the shapes' logical coordinates: at a scale
    // of 2 the point (8, 8) lands on device pixel (16, 16).
    billede.setDevicePixelRatio(skala);
    // A new QImage has undefined pixels, so whatever the shape leaves uncovered must be cleared
    // first.
    billede.fill(Qt::transparent);
    QPainter p(&billede);
    p.setRenderHint(QPainter::Antialiasing);
    tegning(p);
    return billede;
  };
}

// An arrow pointing up, turned by the given angle about the picture's centre.
TImageList::TTegning Pil(qreal vinkel) {
  return Tegn([vinkel](QPainter& p) {
    // The transforms reach a point in reverse order: with 180 the tip (8, 2) becomes (0, -6), then
    // (0, 6), then (8, 14), and the arrow points down.
    p.translate(8, 8);
    p.rotate(vinkel);
    p.translate(-8, -8);
    QPainterPath pil;
    pil.moveTo(8, 2);
    pil.lineTo(14, 9);
    pil.lineTo(10.5, 9);
    pil.lineTo(10.5, 14);
    pil.lineTo(5.5, 14);
    pil.lineTo(5.5, 9);
    pil.lineTo(2, 9);
    pil.closeSubpath();
    p.setPen(QPen(QColor(20, 50, 110), 1));
    p.setBrush(QColor(60, 110, 200));
    p.drawPath(pil);
  });
}

TImageList::TTegning InfoTegn(QColor ramme, QColor skilt) {
  // Captured by value, since the colours are used after InfoTegn has returned.
  return Tegn([=](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(ramme);
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    p.setBrush(skilt);
    p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(7, 4, 2, 2));
    p.drawRect(QRectF(7, 7, 2, 5));
  });
}

TImageList::TTegning HammerOgAmbolt() {
  return Tegn([](QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 70, 78));
    QPainterPath ambolt;
    ambolt.moveTo(1, 10);
    ambolt.lineTo(15, 10);
    ambolt.lineTo(12, 12);
    ambolt.lineTo(11, 12);
    ambolt.lineTo(11, 14);
    ambolt.lineTo(13, 15);
    ambolt.lineTo(3, 15);
    ambolt.lineTo(5, 14);
    ambolt.lineTo(5, 12);
    ambolt.lineTo(3, 12);
    ambolt.closeSubpath();
    p.drawPath(ambolt);
    // Moves and tilts only the hammer; the anvil is already painted. The head comes after the
    // handle and covers its top end.
    p.translate(9, 4);
    p.rotate(-30);
    p.setBrush(QColor(150, 95, 45));
    p.drawRect(QRectF(-0.8, -1, 1.6, 8));
    p.setBrush(QColor(110, 115, 125));
    p.drawRect(QRectF(-3.5, -3, 7, 3));
  });
}

TImageList::TTegning Diskette() {
  return Tegn([](QPainter& p) {
    p.setPen(QPen(QColor(20, 40, 90), 1));
    p.setBrush(QColor(50, 90, 170));
    QPainterPath krop;
    // Half coordinates keep the outline on whole pixels at a scale of 1: a line at 1.5 covers 1 to
    // 2.
    krop.moveTo(1.5, 1.5);
    krop.lineTo(12.5, 1.5);
    krop.lineTo(14.5, 3.5);
    krop.lineTo(14.5, 14.5);
    krop.lineTo(1.5, 14.5);
    krop.closeSubpath();
    p.drawPath(krop);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 215, 225));
    p.drawRect(QRectF(4, 2, 7, 4));
    p.setBrush(QColor(50, 90, 170));
    p.drawRect(QRectF(8.5, 2.5, 1.5, 3));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 9, 9, 5));
  });
}

TImageList::TTegning Dokument() {
  return Tegn([](QPainter& p) {
    p.setPen(QPen(QColor(90, 95, 105), 1));
    p.setBrush(Qt::white);
    QPainterPath ark;
    ark.moveTo(2.5, 0.5);
    ark.lineTo(10.5, 0.5);
    ark.lineTo(13.5, 3.5);
    ark.lineTo(13.5, 15.5);
    ark.lineTo(2.5, 15.5);
    ark.closeSubpath();
    p.drawPath(ark);
    p.drawLine(QPointF(10.5, 0.5), QPointF(10.5, 3.5));
    p.drawLine(QPointF(10.5, 3.5), QPointF(13.5, 3.5));
    p.setPen(QPen(QColor(120, 140, 180), 1));
    // Gives four lines, at 6.5, 8.5, 10.5 and 12.5.
    for (qreal y = 6.5; y < 14; y += 2) p.drawLine(QPointF(4.5, y), QPointF(11.5, y));
  });
}

}  // namespace

// The angles 0, 180, -90 and 90 give up, down, left and right. Inserting a picture anywhere but
// last shifts the numbers of those after it.
TImageList LavImageList1() {
  TImageList liste(16, 16);
  liste.Add(Pil(0));
  liste.Add(Pil(180));
  liste.Add(Pil(-90));
  liste.Add(Pil(90));
  liste.Add(InfoTegn(QColor(150, 150, 155), QColor(240, 140, 20)));
  liste.Add(HammerOgAmbolt());
  liste.Add(InfoTegn(QColor(245, 210, 40), QColor(110, 180, 240)));
  liste.Add(Diskette());
  liste.Add(Dokument());
  return liste;
}
