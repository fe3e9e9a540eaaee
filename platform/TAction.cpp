/*
 * Keeps buttons in step with one action: caption and enabled state go out to the buttons, clicks
 * come back through Execute, and TActionList runs Update on its actions before the event loop
 * waits.
 */
#include "platform/TAction.h"

#include "platform/Haandter.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QThread>

TAction::TAction(const QString& caption, QObject* owner) : QObject(owner), FCaption(caption) {}

void TAction::SetEnabled(bool enabled) {
  // OnUpdate may set the same state before each wait; the buttons are then left alone.
  if (enabled == FEnabled) return;
  FEnabled = enabled;
  for (QAbstractButton* knap : FKnapper) knap->setEnabled(enabled);
}

void TAction::Knyt(QAbstractButton* knap) {
  FKnapper.push_back(knap);
  knap->setText(FCaption);
  knap->setEnabled(FEnabled);
  connect(knap, &QAbstractButton::clicked, this, [this] { Execute(); });
  // FKnapper holds plain pointers, so a destroyed button must leave it before SetEnabled next
  // walks the list.
  connect(knap, &QObject::destroyed, this, [this, knap] { std::erase(FKnapper, knap); });
}

void TAction::Execute() {
  if (FEnabled && OnExecute) KoerHaandter([this] { OnExecute(this); });
}

void TAction::Update() {
  if (OnUpdate) KoerHaandter([this] { OnUpdate(this); });
}

TActionList::TActionList(QObject* owner) : QObject(owner) {
  if (auto* afsender = QAbstractEventDispatcher::instance(QCoreApplication::instance()->thread()))
    connect(afsender, &QAbstractEventDispatcher::aboutToBlock, this, &TActionList::OpdaterAlle);
}

void TActionList::OpdaterAlle() {
  for (TAction* action : FActions) action->Update();
}
