#pragma once
// The window "Naturlovene"; created hidden at start-up, closing only hides it.

#include "TForm.h"

class Tlovform : public TForm {
  Q_OBJECT

 public:
  explicit Tlovform(QWidget* parent = nullptr);
};
