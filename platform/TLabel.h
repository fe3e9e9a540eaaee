#pragma once
// A label: its caption drawn on the control's canvas in its Font from the
// top-left corner, on its Color. With WordWrap the caption is broken at
// spaces into lines no wider than the label (a word wider than the label
// stands alone on its line); without it, it stays one line. What does not
// fit the label's size is clipped. Being a TCustomControl it takes part in
// alignment, and a form file can set what it publishes.

#include "platform/TCustomControl.h"

#include <QStringList>

class TLabel : public TCustomControl {
  Q_OBJECT
  Q_PROPERTY(int Left READ Left WRITE SetLeft)
  Q_PROPERTY(int Top READ Top WRITE SetTop)
  Q_PROPERTY(int Width READ Width WRITE SetWidth)
  Q_PROPERTY(int Height READ Height WRITE SetHeight)
  Q_PROPERTY(Plads::TAlign Align READ Align WRITE SetAlign)
  Q_PROPERTY(bool AlignWithMargins READ AlignWithMargins WRITE SetAlignWithMargins)
  Q_PROPERTY(TMargins Margins READ Margins WRITE SetMargins)
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(TFont Font READ Font WRITE SetFont)
  Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
  Q_CLASSINFO("Standard:Align", "alNone")
  Q_CLASSINFO("Standard:AlignWithMargins", "False")
  Q_CLASSINFO("Standard:WordWrap", "False")

 public:
  Q_INVOKABLE explicit TLabel(QWidget* AOwner = nullptr);

  const QString& Caption() const { return FCaption; }
  void SetCaption(const QString& caption);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool ombryd);

  // The lines as the label draws them, at its present width.
  QStringList Linjer();

 protected:
  void Paint() override;

 private:
  QString FCaption;
  bool FWordWrap = false;
};
