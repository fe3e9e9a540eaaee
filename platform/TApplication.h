#pragma once
// The application object. An error raised in any event handler ends that
// handler and is shown in one error box; the program goes on. Handlers are
// normally guarded where they are called (Haandter.h); notify() is the last
// resort for one that is not.

#include <QApplication>
#include <exception>

class TApplication : public QApplication {
  Q_OBJECT

 public:
  TApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // The standard error box: the error's text, a stop sign and one OK button.
  // Running out of memory is told in the user's language too.
  static void ShowException(const std::exception& fejl);

  // The window whose closing ends the program. The program's boxes belong
  // to the active window, or to this one when none of the program's is.
  static QWidget* MainForm();
  static void SetMainForm(QWidget* form);
};

// The modal information box: the text, an information sign, the standard
// title and one OK button, centred over the window it belongs to.
void VisInformation(const QString& tekst);
