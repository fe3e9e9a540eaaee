#pragma once
// The window "Information"; created hidden at start-up, closing only hides it.

#include "TForm.h"

class TinfoLittform : public TForm {
  Q_OBJECT

 public:
  explicit TinfoLittform(QWidget* parent = nullptr);
};
