#pragma once
// The lane types and elementwise helpers of the map's row kernel (MapRowKernel.cpp): plain
// double for the reference path, GCC vector types for the vector paths. Comparisons give
// -1 (true) or 0 per lane, as 64-bit integers for double lanes.
#include <cstdint>
#include <cstring>

#define PZ_INLINE [[gnu::always_inline]] inline

namespace map_lanes {

// Lane types: doubles D, 64-bit integers I (masks and bit patterns), 32-bit words W.
struct Scalar {
  using D = double;
  using I = std::int64_t;
  using W = std::int32_t;
};
template <int N>
struct Vector {
  typedef double D __attribute__((vector_size(8 * N)));
  typedef std::int64_t I __attribute__((vector_size(8 * N)));
  typedef std::int32_t W __attribute__((vector_size(4 * N)));
};

template <class V>
PZ_INLINE auto Less(V a, V b) { return a < b; }
PZ_INLINE std::int64_t Less(double a, double b) { return a < b ? -1 : 0; }
template <class V>
PZ_INLINE auto LessEq(V a, V b) { return a <= b; }
PZ_INLINE std::int64_t LessEq(double a, double b) { return a <= b ? -1 : 0; }
template <class V>
PZ_INLINE auto Equal(V a, V b) { return a == b; }
PZ_INLINE std::int32_t Equal(std::int32_t a, std::int32_t b) { return a == b ? -1 : 0; }

template <class M, class V>
PZ_INLINE V Select(M mask, V a, V b) { return mask ? a : b; }

template <class To, class From>
PZ_INLINE To BitCast(From v) {
  static_assert(sizeof(To) == sizeof(From));
  To t;
  std::memcpy(&t, &v, sizeof t);
  return t;
}

// Truncation toward zero to 32 bits; the caller keeps the values far inside the range.
template <class W, class V>
PZ_INLINE W TruncToWord(V v) { return __builtin_convertvector(v, W); }
template <>
PZ_INLINE std::int32_t TruncToWord<std::int32_t, double>(double v) { return static_cast<std::int32_t>(v); }
// A 64-bit mask narrowed to 32-bit lanes (-1 stays -1).
template <class W, class I>
PZ_INLINE W NarrowMask(I m) { return __builtin_convertvector(m, W); }
template <>
PZ_INLINE std::int32_t NarrowMask<std::int32_t, std::int64_t>(std::int64_t m) { return static_cast<std::int32_t>(m); }

// v in every lane.
template <class V>
PZ_INLINE V Splat(double v) {
  const V first = {v};
  return __builtin_shuffle(first, decltype(first < first){});  // lane 0 everywhere
}
template <>
PZ_INLINE double Splat<double>(double v) { return v; }
template <class V>
PZ_INLINE V Load(const double* p) {
  V v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

}  // namespace map_lanes
