#pragma once
// The second window "Information": where the idea of the program comes from
// and what the Game of Life is, in four panels (credit, quotation, history,
// description); it stays above all ordinary windows.

#include "dialogs/TInfoVindue.h"

class TinfoLittform : public TInfoVindue {
  Q_OBJECT

 public:
  explicit TinfoLittform(QWidget* parent = nullptr);
};
