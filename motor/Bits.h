#pragma once
// Counting the bits of a word without the processor's own instruction,
// which not every amd64 processor has: the package is built for all of them.

#include <cstdint>

inline int AntalBits(std::uint64_t x) {
  x = x - ((x >> 1) & 0x5555555555555555ull);
  x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
  return int((x * 0x0101010101010101ull) >> 56);
}
