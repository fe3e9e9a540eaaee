#pragma once
// A captioned group of radio buttons laid out in columns, with one selected
// item index (-1 for none). OnClick runs whenever the selection changes, also
// when the program changes it, as the classic radio group does.

#include "platform/Typer.h"

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;
class QGridLayout;

class TRadioGroup : public QGroupBox {
  Q_OBJECT

 public:
  TRadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent = nullptr);

  int ItemIndex() const { return FItemIndex; }
  void SetItemIndex(int index);
  int Count() const;

  TNotifyEvent OnClick;

 private:
  void Valgt(int index);

  QButtonGroup* FKnapper;
  int FItemIndex = -1;
};
