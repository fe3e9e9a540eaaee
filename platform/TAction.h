#pragma once
// An action: a caption and an enabled state shared by the buttons linked to
// it, an execute handler, and an update handler that the action list runs
// whenever the program is about to wait for input, so the enabled state
// follows the program's state without anyone having to remember to refresh it.

#include "platform/Typer.h"

#include <QObject>
#include <QString>
#include <vector>

class QAbstractButton;

class TAction : public QObject {
  Q_OBJECT

 public:
  explicit TAction(const QString& caption, QObject* owner = nullptr);

  const QString& Caption() const { return FCaption; }
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool enabled);
  // The button shows the action's caption and enabled state and executes it.
  void Knyt(QAbstractButton* knap);
  void Execute();
  void Update();

  TNotifyEvent OnExecute;
  TNotifyEvent OnUpdate;

 private:
  QString FCaption;
  bool FEnabled = true;
  std::vector<QAbstractButton*> FKnapper;
};

// Runs the update handlers of its actions each time the event loop is about
// to wait.
class TActionList : public QObject {
  Q_OBJECT

 public:
  explicit TActionList(QObject* owner = nullptr);
  void Tilfoej(TAction* action) { FActions.push_back(action); }
  void OpdaterAlle();

 private:
  std::vector<TAction*> FActions;
};
