/*
 * Chooses round axis ends, steps and marks for the two curve axes, linear or logarithmic. The axis
 * builders first round the end upwards, then derive the marks from it, and TAkse::Andel maps a
 * value to its fraction of the finished axis.
 */
#include "kurvedata/Akse.h"

#include <algorithm>
#include <cmath>

namespace {

// Comparisons forgive the rounding of powers of ten in doubles.
constexpr double Slaek = 1e-9;

}  // namespace

// Rounds up to 1, 2 or 5 times a power of ten, and never below 1: 37 gives 50 and 70 gives 100.
double RundOp(double x) {
  if (x <= 1) return 1;
  const double potens = std::pow(10.0, std::floor(std::log10(x)));
  for (const double m : {1.0, 2.0, 5.0})
    if (m * potens >= x * (1 - Slaek)) return m * potens;
  return 10 * potens;
}

double AkseTrin(double spaend, int maksIntervaller, double mindst) {
  return RundOp(std::max(spaend / std::max(maksIntervaller, 1), mindst));
}

std::vector<double> AkseMaerker(double fra, double til, double trin) {
  std::vector<double> maerker;
  if (trin <= 0 || til < fra) return maerker;
  // Each mark is n * trin rather than a running sum, so rounding errors do not build up. From 3 to
  // 20 in steps of 5 the marks are 5, 10, 15 and 20.
  for (double n = std::ceil(fra / trin - Slaek); n * trin <= til + trin * Slaek; ++n) maerker.push_back(n * trin);
  return maerker;
}

std::vector<double> LogMaerker(double til, int faaDekader) {
  const int dekader = std::max(0, int(std::lround(std::log10(std::max(til, 1.0)))));
  std::vector<double> maerker;
  for (int d = 0; d <= dekader; ++d) {
    const double potens = std::pow(10.0, d);
    maerker.push_back(potens);
    // With few decades, marks at 2 and 5 fill the gaps, but not past the top: til = 100 and
    // faaDekader = 3 give 1, 2, 5, 10, 20, 50, 100.
    if (dekader < faaDekader && d < dekader) {
      maerker.push_back(2 * potens);
      maerker.push_back(5 * potens);
    }
  }
  return maerker;
}

double TAkse::Andel(double v) const {
  // Values below 1, such as a population of 0, sit at the bottom, since their logarithm would be
  // negative or infinite.
  if (logaritmisk) return v < 1 || til <= 1 ? 0 : std::log10(v) / std::log10(til);
  return til > fra ? (v - fra) / (til - fra) : 0;
}

double GenerationsTil(int start, int nyeste, int mindsteSpaend) {
  return start + RundOp(std::max(double(nyeste) - start, double(mindsteSpaend)));
}

double BefolkningsTil(int maks, bool logaritmisk) {
  // The top is a whole power of ten and at least 10; the slack keeps 1000 at 1000 should its
  // logarithm come out slightly above 3.
  if (logaritmisk) return std::pow(10.0, std::max(1.0, std::ceil(std::log10(std::max(maks, 1)) - Slaek)));
  return RundOp(maks);
}

TAkse GenerationsAkse(int start, int nyeste, int maksMaerker, int mindsteSpaend) {
  TAkse akse{double(start), GenerationsTil(start, nyeste, mindsteSpaend), false, {}};
  akse.maerker = AkseMaerker(akse.fra, akse.til, AkseTrin(akse.til - akse.fra, maksMaerker, 1));
  return akse;
}

TAkse BefolkningsAkse(int maks, bool logaritmisk, int maksMaerker) {
  const double til = BefolkningsTil(maks, logaritmisk);
  if (logaritmisk) return TAkse{1, til, true, LogMaerker(til)};
  return TAkse{0, til, false, AkseMaerker(0, til, AkseTrin(til, maksMaerker, 1))};
}
