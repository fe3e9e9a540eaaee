#pragma once
// Whole-number helpers for the kit's geometry: settings may hold any value,
// so sums of edges and settings are formed in 64 bits and brought back into
// the range of a rectangle's edges, where an out-of-range edge lies far
// outside any canvas anyway.

#include <algorithm>
#include <climits>
#include <cmath>

namespace Heltal {

constexpr int Klem(long long v) { return int(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// Truncation toward zero of an extended-precision value, saturating.
inline long long Afkort(long double v) {
  if (std::isnan(v)) return 0;
  if (v >= 0x1p62L) return 1LL << 62;
  if (v <= -0x1p62L) return -(1LL << 62);
  return static_cast<long long>(std::trunc(v));
}

}  // namespace Heltal
