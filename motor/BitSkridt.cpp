// The generation step on packed bits. Every cell's count is formed with
// bitwise adders for a whole word (or vector) of cells at once, in two
// passes over each row of fra: across, the sum of every cell and its left
// and right neighbour (0 .. 3, two bit planes); down, the sum of those sums
// in the row above, the row itself and the row below (0 .. 9, four bit
// planes: the eight neighbours and the cell itself). The rule is then a
// boolean function of the four planes and the cell.
//
// One template holds the arithmetic; it is built for a 64-bit word, and for
// four of them in an AVX2 register in functions compiled for AVX2 alone, so
// the rest of the program runs on any amd64 processor.

#include "motor/BitGitter.h"

#include <array>
#include <cassert>
#include <cstring>
#include <type_traits>
#include <utility>

// The helpers below take and give vectors by value, which GCC warns would
// differ between AVX2 and older code; they are always inlined into the
// functions compiled for AVX2, so no call of them with a vector exists.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace {

using TOrd = std::uint64_t;
// Four words as one value whose operators work on each word: GCC's vector
// extension, which AVX2 code keeps in one register.
typedef std::uint64_t TOrd4 __attribute__((vector_size(32)));

template <class V>
[[gnu::always_inline]] inline V Hent(const TOrd* p) {
  V v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

template <class V>
[[gnu::always_inline]] inline void Gem(TOrd* p, V v) {
  std::memcpy(p, &v, sizeof v);
}

template <class V>
[[gnu::always_inline]] inline V Alle(TOrd ord) {
  if constexpr (std::is_same_v<V, TOrd>)
    return ord;
  else
    return V{ord, ord, ord, ord};
}

// One count (of a cell and its eight neighbours) at which the rule makes a
// cell alive: each word is all ones or all zeros, to be taken as a mask.
struct TLed {
  std::array<TOrd, 4> bit{};  // the count's bits 0 .. 3
  TOrd tom = 0;               // an empty cell with this count comes alive
  TOrd forskel = 0;           // a living cell's answer differs from an empty one's
};

// What one row of fra contributes: its cells with a guard word either side
// (the cells beyond the edges, as kanter makes them), and the across-sums.
struct TRad {
  TOrd* celler = nullptr;  // guard, the row's words, guard
  TOrd* lav = nullptr;     // bit 0 of each cell's across-sum
  TOrd* hoej = nullptr;    // bit 1
};

template <class V>
[[gnu::always_inline]] inline void Tvaers(const TRad& rad, std::size_t laengde) {
  for (std::size_t i = 0; i < laengde; i += sizeof(V) / sizeof(TOrd)) {
    const V c = Hent<V>(rad.celler + 1 + i);
    const V v = (c << 1) | (Hent<V>(rad.celler + i) >> 63);
    const V h = (c >> 1) | (Hent<V>(rad.celler + 2 + i) << 63);
    const V vc = v ^ c;
    Gem(rad.lav + i, vc ^ h);
    Gem(rad.hoej + i, (v & c) | (vc & h));
  }
}

template <class V, std::size_t N>
[[gnu::always_inline]] inline void Ned(const TRad& o, const TRad& m, const TRad& n, TOrd* ud, std::size_t laengde,
                                       const TLed* led) {
  // Locals, masks and pointers, so they stay in registers instead of being
  // read again for every word: ud could alias them, as far as the compiler
  // knows.
  std::array<std::array<V, 4>, N> bit;
  std::array<V, N> tom, forskel;
  for (std::size_t t = 0; t < N; ++t) {
    for (std::size_t b = 0; b < 4; ++b) bit[t][b] = Alle<V>(led[t].bit[b]);
    tom[t] = Alle<V>(led[t].tom);
    forskel[t] = Alle<V>(led[t].forskel);
  }
  const TOrd *const oLav = o.lav, *const oHoej = o.hoej, *const mLav = m.lav, *const mHoej = m.hoej;
  const TOrd *const nLav = n.lav, *const nHoej = n.hoej, *const celler = m.celler + 1;
  for (std::size_t i = 0; i < laengde; i += sizeof(V) / sizeof(TOrd)) {
    const V a0 = Hent<V>(oLav + i), a1 = Hent<V>(oHoej + i);
    const V b0 = Hent<V>(mLav + i), b1 = Hent<V>(mHoej + i);
    const V c0 = Hent<V>(nLav + i), c1 = Hent<V>(nHoej + i);
    // Three two-bit numbers added: the ones (a full adder) carry into the
    // twos, where four bits meet.
    const V ab0 = a0 ^ b0;
    const V s0 = ab0 ^ c0;
    const V mente0 = (a0 & b0) | (ab0 & c0);
    const V ab1 = a1 ^ b1;
    const V to = ab1 ^ c1;
    const V fire = (a1 & b1) | (ab1 & c1);
    const V s1 = to ^ mente0;
    const V mente1 = to & mente0;
    const V s2 = fire ^ mente1;
    const V s3 = fire & mente1;
    const V celle = Hent<V>(celler + i);
    V ny = Alle<V>(0);
    for (std::size_t t = 0; t < N; ++t) {
      const V anden = (s0 ^ bit[t][0]) | (s1 ^ bit[t][1]) | (s2 ^ bit[t][2]) | (s3 ^ bit[t][3]);
      ny |= (tom[t] ^ (forskel[t] & celle)) & ~anden;
    }
    Gem(ud + i, ny);
  }
}

using TTvaers = void (*)(const TRad&, std::size_t);
using TNed = void (*)(const TRad&, const TRad&, const TRad&, TOrd*, std::size_t, const TLed*);

void TvaersPortabel(const TRad& rad, std::size_t laengde) { Tvaers<TOrd>(rad, laengde); }
template <std::size_t N>
void NedPortabel(const TRad& o, const TRad& m, const TRad& n, TOrd* ud, std::size_t laengde, const TLed* led) {
  Ned<TOrd, N>(o, m, n, ud, laengde, led);
}

__attribute__((target("avx2"))) void TvaersAvx2(const TRad& rad, std::size_t laengde) { Tvaers<TOrd4>(rad, laengde); }
template <std::size_t N>
__attribute__((target("avx2"))) void NedAvx2(const TRad& o, const TRad& m, const TRad& n, TOrd* ud,
                                             std::size_t laengde, const TLed* led) {
  Ned<TOrd4, N>(o, m, n, ud, laengde, led);
}

// A count from 0 to 9 can meet the rule in at most ten ways.
constexpr std::size_t KMaksLed = 10;

template <std::size_t... N>
constexpr std::array<TNed, sizeof...(N)> NedTabel(bool avx2, std::index_sequence<N...>) {
  return avx2 ? std::array<TNed, sizeof...(N)>{&NedAvx2<N>...} : std::array<TNed, sizeof...(N)>{&NedPortabel<N>...};
}

struct TRegelLed {
  std::array<TLed, KMaksLed> led;
  std::size_t antal = 0;
};

// The counts at which a cell lives next, with the cell itself counted: an
// empty cell with n living neighbours has the count n, a living one n + 1.
TRegelLed Led(TBitRegel regel) {
  TRegelLed r;
  for (int taelling = 0; taelling <= 9; ++taelling) {
    const bool tom = taelling <= 8 && (regel.foedsel >> taelling) & 1;
    const bool levende = taelling >= 1 && (regel.overlevelse >> (taelling - 1)) & 1;
    if (!tom && !levende) continue;
    TLed& led = r.led[r.antal++];
    for (int b = 0; b < 4; ++b) led.bit[std::size_t(b)] = (taelling >> b) & 1 ? ~TOrd(0) : 0;
    led.tom = tom ? ~TOrd(0) : 0;
    led.forskel = tom != levende ? ~TOrd(0) : 0;
  }
  return r;
}

// Row y of fra with its guards: beyond the edges lie empty cells, or on a
// torus the cells of the other end. There a row that does not fill its last
// word gets the first cell just past its end, which no cell of its own is.
void Fyld(const TBitGitter& fra, int y, TKanter kanter, TOrd* celler, std::size_t laengde) {
  const std::size_t ord = fra.OrdPrRaekke();
  const TOrd* raekke = fra.Raekke(y);
  std::memset(celler, 0, (laengde + 2) * sizeof(TOrd));
  std::memcpy(celler + 1, raekke, ord * sizeof(TOrd));
  if (kanter != kaTorus) return;
  const int sidste = fra.Bredde() - 1;
  celler[0] = ((raekke[std::size_t(sidste) / 64] >> (sidste % 64)) & 1) << 63;
  celler[ord + (fra.Bredde() % 64 == 0 ? 1 : 0)] |= (raekke[0] & 1) << (fra.Bredde() % 64);
}

}  // namespace

TBitVej FaktiskVej(TBitVej oensket) {
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (oensket == bvPortabel || !avx2) return bvPortabel;
  return bvAvx2;
}

void NaesteGeneration(const TBitGitter& fra, TBitGitter& til, TBitRegel regel, TKanter kanter, TBitVej vej) {
  assert(&fra != &til);
  if (til.Bredde() != fra.Bredde() || til.Hoejde() != fra.Hoejde()) til = TBitGitter(fra.Bredde(), fra.Hoejde());
  const int hoejde = fra.Hoejde();
  if (fra.Bredde() == 0 || hoejde == 0) return;

  const bool avx2 = FaktiskVej(vej) == bvAvx2;
  static const auto nedPortabel = NedTabel(false, std::make_index_sequence<KMaksLed + 1>());
  static const auto nedAvx2 = NedTabel(true, std::make_index_sequence<KMaksLed + 1>());
  const TTvaers tvaers = avx2 ? &TvaersAvx2 : &TvaersPortabel;
  const TRegelLed led = Led(regel);
  const TNed ned = (avx2 ? nedAvx2 : nedPortabel)[led.antal];

  // Six rows' worth: the first and the last row of fra (the torus needs
  // them at the other end), three in turn for the rows between, and an
  // empty one for beyond the edges. Kept from step to step: a small grid's
  // step would otherwise spend much of its time getting the memory.
  const std::size_t laengde = til.Skridtlaengde();
  assert(laengde % (sizeof(TOrd4) / sizeof(TOrd)) == 0);
  const std::size_t prRad = 3 * laengde + 2;
  thread_local std::vector<TOrd> lager;
  lager.resize(6 * prRad);
  std::array<TRad, 6> rader;
  for (std::size_t r = 0; r < rader.size(); ++r) {
    TOrd* start = lager.data() + r * prRad;
    rader[r] = TRad{start, start + laengde + 2, start + 2 * laengde + 2};
  }
  TRad& foerste = rader[0];
  TRad& sidste = rader[1];
  const TRad& tom = rader[5];
  std::memset(tom.celler, 0, prRad * sizeof(TOrd));
  const auto udfyld = [&](TRad& rad, int y) {
    Fyld(fra, y, kanter, rad.celler, laengde);
    tvaers(rad, laengde);
  };
  const auto rad = [&](int y) -> const TRad& {
    if (y < 0 || y >= hoejde) {
      if (kanter != kaTorus) return tom;
      y = (y + hoejde) % hoejde;
    }
    if (y == 0) return foerste;
    if (y == hoejde - 1) return sidste;
    return rader[2 + std::size_t(y % 3)];
  };

  udfyld(foerste, 0);
  if (hoejde > 1) udfyld(sidste, hoejde - 1);
  const std::size_t ord = fra.OrdPrRaekke();
  const int rest = fra.Bredde() % 64;
  for (int y = 0; y < hoejde; ++y) {
    if (y + 1 < hoejde - 1) udfyld(rader[2 + std::size_t((y + 1) % 3)], y + 1);
    TOrd* ud = til.Raekke(y);
    ned(rad(y - 1), rad(y), rad(y + 1), ud, laengde, led.led.data());
    // The cells past the row's end lived by the same arithmetic.
    if (rest != 0) ud[ord - 1] &= (TOrd(1) << rest) - 1;
    std::memset(ud + ord, 0, (laengde - ord) * sizeof(TOrd));
  }
}
