#pragma once
// A one-line label for a text that changes all the time, such as a counter.
// It draws itself on its canvas and, once its text has changed on screen,
// the X server shows it from memory shared with the program, like the
// universe: a new text repaints nothing around it, and Qt does not repaint
// and flush the window for it.
// Under the text lies the face and bevel of the panel it sits on (else its
// colour), drawn again whenever the label or the panel changes size or
// place. The text is drawn as a QLabel draws it: the widget's font and
// palette, vertically centred, from the left edge.

#include "platform/TCustomControl.h"

#include <QImage>
#include <QString>

class QPainter;

class TStatusEtiket : public TCustomControl {
  Q_OBJECT

 public:
  explicit TStatusEtiket(QWidget* parent = nullptr);

  const QString& text() const { return FTekst; }
  void setText(const QString& tekst);
  // A start that the texts keep, such as "Levende: ": drawn once, and on a
  // change only the rest is laid out and drawn, where it lies in the whole
  // text (laying out a word anew on every tick cost more than the rest of
  // the label).
  void SetFastStart(const QString& start);
  const QString& FastStart() const { return FStart; }
  // The width the text takes in the label's font.
  int TekstBredde(const QString& tekst) const;

 protected:
  void Paint() override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* objekt, QEvent* event) override;

 private:
  // Takes the parent's picture anew and repaints; watches a new parent.
  void FoelgBund();
  void TagBund();
  void PlacerVindue();

  // The panel with the fixed start drawn on it, made when first needed.
  const QImage& BundMedStart();
  // As a QLabel draws its text.
  void TegnTekst(QPainter& maler, const QString& tekst) const;

  QString FTekst;
  QImage FBund;  // the panel under the label
  QString FStart;
  QImage FBundMedStart;
  qreal FStartBredde = 0;
  QWidget* FForaelder = nullptr;
  bool FDirekteBedt = false;
};
