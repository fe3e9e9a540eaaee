#pragma once
// The universe without a window: the grid of cells with its stored copy, the
// laws of nature, the generation step and the generation counter. Drawing is
// left to the caller, who is told of every cell that changes.

#include "Felter.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class TGitter {
 public:
  TGitter();

  int AntalVandret() const { return FAntalVandret; }
  int AntalLodret() const { return FAntalLodret; }
  int GenerationsNo() const { return generationsNo; }
  void SetGenerationsNo(int nr) { generationsNo = nr; }

  TFelter& FeltR() { return FFeltR; }
  const TFelter& FeltR() const { return FFeltR; }
  TFelter& GemR() { return FGemR; }
  const TFelter& GemR() const { return FGemR; }

  bool ErInde(int i, int j) const { return i >= 1 && i <= FAntalVandret && j >= 1 && j <= FAntalLodret; }
  bool Lever(int i, int j) const { return FFeltR(i, j).feltID == 1; }

  // Re-measures to the given interior size and empties every cell, border
  // ring included; the stored copy keeps what fits. The counter becomes -1.
  void initFelter(int antalVandret, int antalLodret);

  int Naboer(int i, int j) const;
  bool skalDoe(int i, int j) const;
  bool skalOpstaa(int i, int j) const;
  void setNaturlove(int opstaar, int bevarA, int bevarB);
  int opstaarAntal() const { return FOpstaarAntal; }
  int bevar1() const { return FBevar1; }
  int bevar2() const { return FBevar2; }

  // Writes the next state of every interior cell from the current states;
  // returns how many cells change.
  int beregnNaesteGeneration();

  // The commit: every interior cell whose next state differs takes it, and
  // tegnFelt(i, j) is called for it; the counter goes up by one in any case.
  template <class Tegner>
  void opdaterFelter(Tegner&& tegnFelt) {
    for (int i = 1; i <= FAntalVandret; ++i) {
      Felter* kolonne = FFeltR.Kolonne(i);
      for (int j = 1; j <= FAntalLodret; ++j) {
        Felter& felt = kolonne[j];
        if (felt.lagerID != felt.feltID) {
          felt.feltID = felt.lagerID;
          tegnFelt(i, j);
        }
      }
    }
    ++generationsNo;
  }

  QString getGenerationsNo() const { return QString::number(generationsNo); }

 private:
  void byggRegel();

  TFelter FFeltR;
  TFelter FGemR;
  int generationsNo = -1;
  int FOpstaarAntal = 3;
  int FBevar1 = 2;
  int FBevar2 = 3;
  int FAntalVandret = 0;
  int FAntalLodret = 0;
  // Next state by [current state][living neighbours].
  std::array<std::array<std::uint8_t, 9>, 2> FRegel{};
  // Sums of three vertically adjacent states, for three columns at a time.
  std::vector<std::uint8_t> FSum[3];
};
