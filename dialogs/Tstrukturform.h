#pragma once
// The window "Indsæt struktur"; created hidden at start-up, closing only hides it.

#include "TForm.h"

class Tstrukturform : public TForm {
  Q_OBJECT

 public:
  explicit Tstrukturform(QWidget* parent = nullptr);
};
