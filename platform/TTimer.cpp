/*
 * Runs each timer on its own QTimer or, while a TTimerUr lives, on that clock's counted time. A
 * shared list of the living timers lets the clock move them over when it comes and goes, and lets
 * Gaa find the next one due.
 */
#include "platform/TTimer.h"

#include "platform/Haandter.h"

#include <algorithm>
#include <vector>

namespace {

TTimerUr* aktivtUr = nullptr;
std::vector<TTimer*>& alleTimere() {
  static std::vector<TTimer*> timere;
  return timere;
}

}  // namespace

TTimer::TTimer(QObject* owner) : QObject(owner) {
  alleTimere().push_back(this);
  FTimer.setTimerType(Qt::PreciseTimer);
  connect(&FTimer, &QTimer::timeout, this, &TTimer::Udloes);
  Opdater();
}

TTimer::~TTimer() { std::erase(alleTimere(), this); }

void TTimer::Udloes() {
  if (OnTimer) KoerHaandter([this] { OnTimer(this); });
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
  // Stopping first restarts the period, and keeps the real timer silent while a clock is active.
  FTimer.stop();
  if (!FEnabled || FInterval <= 0) return;
  if (aktivtUr) FForfald = aktivtUr->Nu() + FInterval;
  else FTimer.start(FInterval);
}

TTimerUr::TTimerUr() {
  aktivtUr = this;
  for (TTimer* t : alleTimere()) t->Opdater();
}

TTimerUr::~TTimerUr() {
  // Cleared before the loop, so that Opdater starts the real timers again.
  aktivtUr = nullptr;
  for (TTimer* t : alleTimere()) t->Opdater();
}

void TTimerUr::Gaa(int millisekunder) {
  const std::int64_t maal = FNu + std::max(millisekunder, 0);
  for (;;) {
    // A handler may switch, retime or delete any timer: look afresh each time.
    TTimer* naeste = nullptr;
    // On equal due times the timer created first wins.
    for (TTimer* t : alleTimere())
      if (t->FEnabled && t->FInterval > 0 && t->FForfald <= maal && (!naeste || t->FForfald < naeste->FForfald))
        naeste = t;
    if (!naeste) break;
    FNu = naeste->FForfald;
    // Moved on before the handler runs, since the handler may set a new due time or delete the
    // timer. At interval 300, Gaa(1000) from 0 fires at 300, 600 and 900, leaving 1200 due.
    naeste->FForfald += naeste->FInterval;
    naeste->Udloes();
  }
  FNu = maal;
}
