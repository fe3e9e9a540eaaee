#pragma once
// An error the user is told about: raised in a handler, it ends that handler
// and its text is shown in the application's error box.

#include <QString>
#include <stdexcept>

class EFejl : public std::runtime_error {
 public:
  explicit EFejl(const QString& besked) : std::runtime_error(besked.toStdString()), FBesked(besked) {}
  const QString& Besked() const { return FBesked; }

 private:
  QString FBesked;
};
