#pragma once
// A periodic timer on the user-interface thread, switched with Enabled.

#include "platform/Typer.h"

#include <QObject>
#include <QTimer>
#include <cstdint>

class TTimer : public QObject {
  Q_OBJECT

 public:
  explicit TTimer(QObject* owner = nullptr);
  ~TTimer() override;

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool enabled);
  int Interval() const { return FInterval; }
  // A running timer starts its period afresh with the new interval.
  void SetInterval(int millisekunder);

  TNotifyEvent OnTimer;

 private:
  friend class TTimerUr;
  void Opdater();
  void Udloes();

  QTimer FTimer;
  bool FEnabled = true;
  int FInterval = 1000;
  std::int64_t FForfald = 0;  // on a test clock: when the timer next fires
};

// A clock for tests. While one lives, every timer runs on it instead of on
// the real time, and time passes only when the test says so, so a busy
// machine cannot make a timer fire early, late or twice.
class TTimerUr {
 public:
  TTimerUr();
  ~TTimerUr();
  TTimerUr(const TTimerUr&) = delete;
  TTimerUr& operator=(const TTimerUr&) = delete;

  // Moves the clock on by millisekunder, firing every timer that falls due
  // on the way, in the order they fall due, with the clock at that moment.
  void Gaa(int millisekunder);
  std::int64_t Nu() const { return FNu; }

 private:
  std::int64_t FNu = 0;
};
