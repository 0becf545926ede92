// The row kernel of the fast map over a lane type L (see MapKernelLanes.h). Included by
// MapRowKernel.cpp once for the portable paths and once under the AVX-512 target, so each
// copy inlines the helpers of its own instruction set; hence no include guard.

constexpr std::int64_t ExponentBits = 0x7FF0000000000000;
constexpr std::int64_t FractionBits = 0x000FFFFFFFFFFFFF;
constexpr std::int64_t OneBits = 0x3FF0000000000000;       // 1.0
constexpr std::int64_t TwoTo52Bits = 0x4330000000000000;   // 2^52
constexpr double TwoTo52 = 4503599627370496.0;
constexpr double InvLn2 = 1.4426950408889634;
// Colour levels per binary order of |H|^2: 8 levels/dB x 10 dB per decade of |H|^2 x log10 2.
constexpr double LevelsPerOctave = 80.0 * 0.30102999566398120;

// The biased binary exponent of a positive normal v, as a double.
template <class L>
PZ_INLINE typename L::D ExponentOf(typename L::I bits) {
  using D = typename L::D;
  return BitCast<D>(((bits & ExponentBits) >> 52) | TwoTo52Bits) - Splat<D>(TwoTo52);
}

// The levels 80 log10(n / m) of Blocks lane groups of positive normal n and m, without
// dividing them: with n = 2^a f and m = 2^b g, f and g in [1, 2), log2(n / m) is
// a - b + log2(f / g), and ln(f / g) = 2 atanh t with t = (f - g) / (f + g), |t| < 1/3, by
// its series to t^23. f - g is exact, f + g rounds once; the series' remainder is below
// 2e-13 and the roundings below 3e-13 for results up to 2100 in magnitude, so log2(n / m)
// comes out within 1e-12. Each step runs over all groups before the next, so the groups'
// long chains of dependent operations overlap.
template <class L, int Blocks>
PZ_INLINE void LevelsOf(const typename L::D* n, const typename L::D* m, typename L::D* level) {
  using D = typename L::D;
  using I = typename L::I;
  // 1/23, 1/21, ..., 1/3, 1: the series in t^2, highest term first.
  static constexpr double Series[] = {1.0 / 23, 1.0 / 21, 1.0 / 19, 1.0 / 17, 1.0 / 15, 1.0 / 13,
                                      1.0 / 11, 1.0 / 9,  1.0 / 7,  1.0 / 5,  1.0 / 3,  1.0};
  D e[Blocks], t[Blocks], t2[Blocks], s[Blocks];
  for (int b = 0; b < Blocks; ++b) {
    const I nBits = BitCast<I>(n[b]);
    const I mBits = BitCast<I>(m[b]);
    e[b] = ExponentOf<L>(nBits) - ExponentOf<L>(mBits);
    const D f = BitCast<D>((nBits & FractionBits) | OneBits);
    const D g = BitCast<D>((mBits & FractionBits) | OneBits);
    t[b] = (f - g) / (f + g);
    t2[b] = t[b] * t[b];
    s[b] = Splat<D>(Series[0]);
  }
  for (int k = 1; k < static_cast<int>(sizeof Series / sizeof Series[0]); ++k)
    for (int b = 0; b < Blocks; ++b) s[b] = s[b] * t2[b] + Series[k];
  for (int b = 0; b < Blocks; ++b) level[b] = (e[b] + (2.0 * InvLn2) * (t[b] * s[b])) * LevelsPerOctave;
}

// LevelColor of each lane, computed with the same double operations.
template <class L>
PZ_INLINE typename L::W ColorOf(typename L::D level) {
  using D = typename L::D;
  using W = typename L::W;
  // NaN fails both tests and counts as white, as in LevelColor.
  const auto inside = LessEq(Splat<D>(-255.0), level) & LessEq(level, Splat<D>(255.0));
  const D v = Select(inside, level, Splat<D>(0.0));
  const auto up = LessEq(Splat<D>(0.0), v);
  // trunc |level|: the level's own truncation for the upper half, its negation below.
  const W n = TruncToWord<W>(Select(up, v, -v));
  const W greenUp = TruncToWord<W>(0.7 * (255.0 - v));
  const W greenDown = TruncToWord<W>(0.7 * (v + 255.0));
  const W coloured = Select(NarrowMask<W>(up), (n >> 3) | (greenUp << 8) | (n << 16), n | (greenDown << 8));
  return Select(NarrowMask<W>(inside), coloured, W{} + 0xFFFFFF);
}

// The product of one factor list over Blocks lane groups, times the running products.
template <class L, int Blocks>
PZ_INLINE void MultiplyFactors(const MapFactorList& f, const typename L::D* x, double y2, typename L::D* prod) {
  using D = typename L::D;
  for (int k = 0; k < f.pairs; ++k) {
    const D h = Splat<D>(f.h[k]);
    const D g = Splat<D>(f.g[k]);
    const D d = Splat<D>(f.d[k]);
    for (int b = 0; b < Blocks; ++b) {
      const D t = x[b] - h;
      const D s = t * t;
      prod[b] *= s * (s + g) + d;
    }
  }
  for (int k = 0; k < f.lines; ++k) {
    const D r = Splat<D>(f.r[k]);
    for (int b = 0; b < Blocks; ++b) {
      const D t = x[b] - r;
      prod[b] *= t * t + y2;
    }
  }
}

template <class L>
PZ_INLINE void RowKernel(const MapRow& row) {
  using D = typename L::D;
  using W = typename L::W;
  constexpr int Lanes = sizeof(D) / sizeof(double);
  constexpr int Blocks = MapKernelColumns / Lanes < 4 ? MapKernelColumns / Lanes : 4;
  constexpr int Step = Lanes * Blocks;
  static_assert(MapKernelColumns % Step == 0);
  for (int j = 0; j < row.columns; j += Step) {
    D x[Blocks], num[Blocks], den[Blocks];
    for (int b = 0; b < Blocks; ++b) {
      x[b] = Load<D>(row.x + j + b * Lanes);
      num[b] = Splat<D>(1.0);
      den[b] = Splat<D>(1.0);
    }
    MultiplyFactors<L, Blocks>(row.num, x, row.y2, num);
    MultiplyFactors<L, Blocks>(row.den, x, row.y2, den);
    decltype(Less(x[0], x[0])) good[Blocks];
    for (int b = 0; b < Blocks; ++b) {
      // (|z|^2)^|power| by squaring.
      D base = Load<D>(row.x2 + j + b * Lanes) + row.y2;
      D zPower = Splat<D>(1.0);
      for (int p = row.power < 0 ? -row.power : row.power; p > 0; p >>= 1) {
        if (p & 1) zPower *= base;
        base *= base;
      }
      if (row.power < 0) num[b] *= zPower;
      if (row.power > 0) den[b] *= zPower;
      good[b] = LessEq(Splat<D>(row.numFloor), num[b]) & LessEq(num[b], Splat<D>(DBL_MAX)) &
                LessEq(Splat<D>(row.denFloor), den[b]) & LessEq(den[b], Splat<D>(DBL_MAX));
      num[b] = Select(good[b], num[b], Splat<D>(1.0));
      den[b] = Select(good[b], den[b], Splat<D>(1.0));
    }
    D level[Blocks];
    LevelsOf<L, Blocks>(num, den, level);
    for (int b = 0; b < Blocks; ++b) {
      const D fromFloor = level[b] - row.floorLevel;
      const auto clear = good[b] & Less(Splat<D>(row.levelBound), Select(Less(fromFloor, Splat<D>(0.0)), -fromFloor, fromFloor));
      const W low = ColorOf<L>(level[b] - row.levelBound);
      const W high = ColorOf<L>(level[b] + row.levelBound);
      const W word = Select(NarrowMask<W>(clear) & Equal(low, high), low, W{} + static_cast<std::int32_t>(FallbackWord));
      std::memcpy(row.words + j + b * Lanes, &word, sizeof word);
      if (row.levels) std::memcpy(row.levels + j + b * Lanes, &level[b], sizeof level[b]);
    }
  }
}

