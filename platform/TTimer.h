#pragma once
// A periodic timer on the user-interface thread, switched with Enabled.

#include "platform/Typer.h"

#include <QObject>
#include <QTimer>

class TTimer : public QObject {
  Q_OBJECT

 public:
  explicit TTimer(QObject* owner = nullptr);

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool enabled);
  int Interval() const { return FInterval; }
  // A running timer starts its period afresh with the new interval.
  void SetInterval(int millisekunder);

  TNotifyEvent OnTimer;

 private:
  void Opdater();

  QTimer FTimer;
  bool FEnabled = true;
  int FInterval = 1000;
};
