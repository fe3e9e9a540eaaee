#pragma once
// Round numbers for the axes of a curve: an axis runs over a range that
// ends on a round number and is marked at round steps, both 1, 2 or 5
// times a power of ten, so that every mark reads at a glance. A
// logarithmic axis runs from 1 to a power of ten and is marked at the
// powers of ten, and at 2 and 5 times them where it spans few of them.
// Plain arithmetic: the painter and the tests call the same functions.

#include <vector>

// The smallest of 1, 2 and 5 times a power of ten that is at least x; 1
// for x up to 1.
double RundOp(double x);

// The smallest step of 1, 2 or 5 times a power of ten, and at least
// `mindst`, that divides a span into no more than `maksIntervaller`.
double AkseTrin(double spaend, int maksIntervaller, double mindst = 0);

// The multiples of trin from fra to til, both included where they are
// multiples.
std::vector<double> AkseMaerker(double fra, double til, double trin);

// The marks of a logarithmic axis from 1 to til (a power of ten): the
// powers of ten, and where there are fewer than `faaDekader` of them, also
// 2 and 5 times them.
std::vector<double> LogMaerker(double til, int faaDekader = 3);

// An axis: the range shown and where it is marked.
struct TAkse {
  double fra = 0;
  double til = 1;
  bool logaritmisk = false;
  std::vector<double> maerker;
  // Where value v lies on the axis, from 0 at fra to 1 at til; a
  // logarithmic axis shows values below 1 at 0.
  double Andel(double v) const;
  friend bool operator==(const TAkse&, const TAkse&) = default;
};

// The generation axis of a curve from generation `start` to `nyeste`: at
// least `mindsteSpaend` generations, to a round span, marked at whole
// generations with at most maksMaerker marks.
TAkse GenerationsAkse(int start, int nyeste, int maksMaerker, int mindsteSpaend = 10);
// The population axis up to `maks` living cells: from 0 to a round
// number, or logarithmic from 1 to a power of ten.
TAkse BefolkningsAkse(int maks, bool logaritmisk, int maksMaerker);
// Where those axes end, without their marks.
double GenerationsTil(int start, int nyeste, int mindsteSpaend = 10);
double BefolkningsTil(int maks, bool logaritmisk);
