#include "platform/TTimer.h"

#include "platform/Haandter.h"

TTimer::TTimer(QObject* owner) : QObject(owner) {
  FTimer.setTimerType(Qt::PreciseTimer);
  connect(&FTimer, &QTimer::timeout, this, [this] {
    if (OnTimer) KoerHaandter([this] { OnTimer(this); });
  });
  Opdater();
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == FEnabled) return;
  FEnabled = enabled;
  Opdater();
}

void TTimer::SetInterval(int millisekunder) {
  if (millisekunder == FInterval) return;
  FInterval = millisekunder;
  Opdater();
}

void TTimer::Opdater() {
  FTimer.stop();
  if (FEnabled && FInterval > 0) FTimer.start(FInterval);
}
