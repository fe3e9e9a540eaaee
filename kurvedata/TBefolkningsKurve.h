#pragma once
// The population over the generations since the last change that was not a
// generation step, as the universe's grid reports them: one point
// (generation, living cells) per generation, and a mark wherever what the
// pattern is doing was told anew (died out, still, repeating, wandering).
//
// The owner calls Noter after every report of the grid (TGitter::OnAendret);
// a step adds a point, a step undone takes its point and the marks found
// after it away, and any other change starts the curve over at the
// generation it left. Noting costs the same whatever the length of the run.
//
// At most MaksPunkter points are kept: when there would be more, every
// second one is dropped, so that the points kept lie evenly apart (every
// Afstand() generations from the first); the first point is never dropped,
// and the newest is always there as the last.

#include "motor/Genkender.h"
#include "motor/TGitter.h"

#include <cstdint>
#include <span>
#include <vector>

struct TKurvePunkt {
  int generation = 0;
  int levende = 0;
  friend bool operator==(const TKurvePunkt&, const TKurvePunkt&) = default;
};

// Where what the pattern is doing was told anew. generation: where the
// curve shows it (for a repetition the generation it repeats from, else
// the one at which it was told); fundet: the generation at which it was
// told, which an undo past it takes away.
struct TKurveMaerke {
  int generation = 0;
  int fundet = 0;
  TMoensterTilstand tilstand;
  friend bool operator==(const TKurveMaerke&, const TKurveMaerke&) = default;
};

class TBefolkningsKurve {
 public:
  static constexpr int StandardMaks = 2000;

  explicit TBefolkningsKurve(int maksPunkter = StandardMaks);

  void Noter(const TGitter& gitter);

  // The points kept, by generation; the first is the start, the last the
  // newest. Empty before the first Noter.
  std::span<const TKurvePunkt> Punkter() const { return FPunkter; }
  const std::vector<TKurveMaerke>& Maerker() const { return FMaerker; }
  // Generations between the points kept, the newest excepted.
  int Afstand() const { return FAfstand; }
  int MaksPunkter() const { return FMaks; }
  // The largest population of the points kept.
  int MaksLevende() const { return FMaksLevende; }
  // Counts the changes after which what was drawn of the curve no longer
  // holds: a new start, a step undone, a mark. Points added and thinned
  // leave it alone.
  std::uint64_t Omlaegning() const { return FOmlaegning; }

 private:
  void Begynd(int generation, int levende, const TMoensterTilstand& tilstand);
  void Tilfoej(int generation, int levende);
  void TagTilbage(int generation, int levende);
  void NoterTilstand(int generation, const TMoensterTilstand& tilstand);
  bool PaaAfstand(int generation) const { return (generation - FPunkter.front().generation) % FAfstand == 0; }
  void Tynd();

  int FMaks;
  std::vector<TKurvePunkt> FPunkter;
  std::vector<TKurveMaerke> FMaerker;
  int FAfstand = 1;
  int FMaksLevende = 0;
  std::uint64_t FOmlaegning = 0;
  TMoensterTilstand FTilstand;  // what the pattern was doing at the last report
};
