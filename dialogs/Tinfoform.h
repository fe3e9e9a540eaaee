#pragma once
// The first window "Information": how to use the program, in three fields,
// and the main window's keyboard shortcuts under the heading
// "Genvejstaster", in five; an ordinary window, not topmost.

#include "dialogs/TInfoVindue.h"

class Tinfoform : public TInfoVindue {
  Q_OBJECT

 public:
  explicit Tinfoform(QWidget* parent = nullptr);
};
