#pragma once
// The window "Information"; created hidden at start-up, closing only hides it.

#include "TForm.h"

class Tinfoform : public TForm {
  Q_OBJECT

 public:
  explicit Tinfoform(QWidget* parent = nullptr);
};
