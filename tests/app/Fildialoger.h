#pragma once
// Answers the file dialogs that open while it lives, one answer each in
// turn: a path is typed into the dialog and accepted, an empty answer
// cancels. Remembers how each dialog was set up.

#include <QApplication>
#include <QFileDialog>
#include <QStringList>
#include <QTimer>

class Fildialoger {
 public:
  struct Opsaetning {
    QString titel;
    QFileDialog::AcceptMode maade;
    QFileDialog::FileMode filer;
    QStringList filtre;
    QString endelse;
    bool bekraefterOverskrivning;
  };

  explicit Fildialoger(QStringList svar) : FSvar(std::move(svar)) {
    FTimer.setInterval(5);
    QObject::connect(&FTimer, &QTimer::timeout, [this] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog || !dialog->isVisible() || FSvar.isEmpty()) return;
      FOpsaetninger << Opsaetning{dialog->windowTitle(),
                                  dialog->acceptMode(),
                                  dialog->fileMode(),
                                  dialog->nameFilters(),
                                  dialog->defaultSuffix(),
                                  !dialog->testOption(QFileDialog::DontConfirmOverwrite)};
      const QString valgt = FSvar.takeFirst();
      if (valgt.isEmpty()) {
        dialog->reject();
        return;
      }
      dialog->selectFile(valgt);
      // As the dialog's own button does; accept() is protected in QFileDialog.
      static_cast<QDialog*>(dialog)->accept();
    });
    FTimer.start();
  }

  const QList<Opsaetning>& Opsaetninger() const { return FOpsaetninger; }

 private:
  QTimer FTimer;
  QStringList FSvar;
  QList<Opsaetning> FOpsaetninger;
};
