#pragma once
// What a pattern is doing: empty, died out, still, repeating in place or
// moving as a whole. The recogniser keeps the fingerprints (Aftryk.h) of the
// generations since the last change that was not a step, at most the last
// AntalAftryk, and compares each new one with them. Fingerprints only point
// at a candidate: before anything is claimed, the owner confirms it against
// the stored generations, so a fingerprint that collides never makes a
// claim. A claim holds until the next restart: in place, a repetition that
// has once come round repeats for ever under the same laws; a moving
// pattern is claimed only while it, and the generation it repeats, keep off
// the cells next to the edge, where the edge would change what is born.

#include "motor/Aftryk.h"

#include <cstdint>
#include <functional>
#include <vector>

enum TMoensterArt : std::uint8_t {
  maUkendt,        // none of the others, or not yet
  maTomt,          // no living cell since the last restart
  maForsvandt,     // died out at generation `generation`
  maUforanderlig,  // a step changed nothing at generation `generation`
  maGentages,      // the same every `periode` generations, from generation `generation`
  maVandrer,       // the same moved by (dx, dy) every `periode` generations
};

struct TMoensterTilstand {
  TMoensterArt art = maUkendt;
  int generation = 0;
  int periode = 0;
  int dx = 0;
  int dy = 0;
  friend bool operator==(const TMoensterTilstand&, const TMoensterTilstand&) = default;
};

class TGenkender {
 public:
  static constexpr int AntalAftryk = 512;
  // Candidates confirmed at most per generation, so that fingerprints that
  // keep colliding cost a bounded amount.
  static constexpr int MaksBekraeftelser = 4;

  // Whether the generation `tilbage` steps before the newest equals the one
  // `periode` steps before that, moved by (dx, dy): the owner's exact answer.
  using TBekraefter = std::function<bool(int tilbage, int periode, int dx, int dy)>;

  // Forgets everything: the pattern now, at this generation, is the first.
  // sikker: the pattern keeps off the cells next to the edge.
  void Genstart(const TAftrykVaerdi& nu, bool sikker, int generation);
  // A step found nothing to change.
  void Stille(int generation);
  // On a torus of bredde x hoejde cells, a pattern that moves across the
  // seam has moved by the shortest way round; 0 for dead edges.
  void SetOmkreds(int bredde, int hoejde) {
    FOmkredsVandret = bredde;
    FOmkredsLodret = hoejde;
  }
  // A step made the newest generation.
  void Skridt(const TAftrykVaerdi& nu, bool sikker, int generation, const TBekraefter& bekraeft);

  const TMoensterTilstand& Tilstand() const { return FTilstand; }

  // Test seam: every fingerprint is taken to equal every other, so every
  // earlier generation is a candidate and only the confirmation decides.
  void SetTvungenKollision(bool tvungen) { FTvungenKollision = tvungen; }

 private:
  struct TPlads {
    TAftrykVaerdi aftryk;
    bool sikker = false;
  };
  // The generation n steps back, 0 the newest; n < FAntal.
  const TPlads& Tilbage(int n) const;
  bool Ligner(const TAftrykVaerdi& a, const TAftrykVaerdi& b) const { return FTvungenKollision || a.SammeForm(b); }
  // How far a pattern moved from foer to nu.
  int Dx(const TAftrykVaerdi& nu, const TAftrykVaerdi& foer) const { return Rundt(nu.venstre - foer.venstre, FOmkredsVandret); }
  int Dy(const TAftrykVaerdi& nu, const TAftrykVaerdi& foer) const { return Rundt(nu.oppe - foer.oppe, FOmkredsLodret); }
  static int Rundt(int d, int omkreds) {
    if (omkreds <= 0) return d;
    d %= omkreds;
    if (d > omkreds / 2) d -= omkreds;
    if (d <= -(omkreds + 1) / 2) d += omkreds;
    return d;
  }
  // Claims a repetition in place of period p that holds now, from its
  // first generation within what is remembered.
  void GentagesFra(int p, int generation, const TBekraefter& bekraeft);
  void Soeg(const TAftrykVaerdi& nu, bool sikker, int generation, const TBekraefter& bekraeft);

  std::vector<TPlads> FRing = std::vector<TPlads>(AntalAftryk);
  int FNyeste = 0;  // ring position of the newest generation
  int FAntal = 0;   // generations remembered
  TMoensterTilstand FTilstand;
  bool FTvungenKollision = false;
  int FOmkredsVandret = 0, FOmkredsLodret = 0;
};
