#pragma once
// One cell of the universe and the grid of cells, indexed [column][row] from
// 0, with a ring of always-empty border cells around the interior so that
// every interior cell has eight real neighbours.

#include "platform/Typer.h"

#include <cassert>
#include <cstdint>
#include <vector>

struct Felter {
  TRect R;                    // area in the control's pixels, Right/Bottom exclusive
  std::uint8_t feltID = 0;    // current state: 0 empty, 1 alive
  std::uint8_t lagerID = 0;   // next state, same coding
};

class TFelter {
 public:
  // Dimensions including the border ring.
  int Kolonner() const { return FKolonner; }
  int Raekker() const { return FRaekker; }
  bool Tom() const { return FFelter.empty(); }

  // Resizes keeping every cell whose index exists in both the old and the
  // new grid; new cells are empty with empty rectangles.
  void SetLength(int kolonner, int raekker);

  Felter& operator()(int i, int j) {
    assert(i >= 0 && i < FKolonner && j >= 0 && j < FRaekker);
    return FFelter[std::size_t(i) * std::size_t(FRaekker) + std::size_t(j)];
  }
  const Felter& operator()(int i, int j) const {
    assert(i >= 0 && i < FKolonner && j >= 0 && j < FRaekker);
    return FFelter[std::size_t(i) * std::size_t(FRaekker) + std::size_t(j)];
  }
  // The cells of column i, rows 0 .. Raekker()-1, one after another.
  Felter* Kolonne(int i) { return &(*this)(i, 0); }
  const Felter* Kolonne(int i) const { return &(*this)(i, 0); }

 private:
  int FKolonner = 0;
  int FRaekker = 0;
  std::vector<Felter> FFelter;
};
