// The fast map against the literal one, word for word, on every instruction-set path this
// machine runs: random sets from a fixed seed of the kinds a user builds, the sets that put
// many pixels on colour boundaries, and the heaviest set.
#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <random>
#include <string>

#include "FastMagnitudeMap.h"
#include "LevelColor.h"
#include "MagnitudeMap.h"
#include "ViewTestSupport.h"
#include "WorstCaseFilter.h"

// The sanitizer build runs fewer random sets (see tests/view/CMakeLists.txt).
#ifndef PZ_FAST_MAP_SETS
#define PZ_FAST_MAP_SETS 240
#endif

// Test names and messages show the path by name.
void PrintTo(MapKernel kernel, std::ostream* os) { *os << MapKernelName(kernel); }

namespace {

const PlaneGeometry Plane = PlaneGeometry::ForPaintBox(318, 318);

TBitmap NewMap() {
  TBitmap map;
  map.PixelFormat = pf32bit;
  map.SetHeight(318);
  map.SetWidth(318);
  return map;
}

// Both maps of one set, compared word for word; the first differing pixel fails with
// its position, both words and both levels. Returns the fast map's fallback count.
int ExpectSameMap(FilterModel f, MapKernel kernel) {
  f.ComputeSections();
  TBitmap literal = NewMap();
  TBitmap fast = NewMap();
  ComputeMagnitudeMap(literal, f, Plane);
  MapWorkspace rows(fast.Width());
  const int fallbacks = ComputeFastMagnitudeMap(fast, f, Plane, rows, kernel);
  for (int y = 0; y < 318; ++y)
    for (int x = 0; x < 318; ++x) {
      const std::uint32_t want = literal.ScanLine(y)[x];
      const std::uint32_t got = fast.ScanLine(y)[x];
      if (want == got) continue;
      const int row = y <= Plane.CenterY ? y : Plane.MirrorRow(y);
      ADD_FAILURE() << "pixel (" << x << ", " << y << "): literal word " << std::hex << want << ", fast word " << got
                    << std::dec << std::setprecision(17) << "; literal level "
                    << MagnitudeLevel(f.MagnitudeAt(Plane.PixelToZ(x, row))) << ", fast level "
                    << FastMapLevel(f, Plane, x, row, kernel);
      return fallbacks;
    }
  return fallbacks;
}

// A plane point as a click at mouse pixel (X, Y) places it: the cursor point, snapped.
Complex Click(int X, int Y) { return SnapToAxis(Plane.MouseToZ(X, Y)); }

// Random sets of several kinds, each from the same seed every run.
class SetMaker {
public:
  explicit SetMaker(unsigned seed) : random_(seed) {}

  FilterModel Make(int kind) {
    FilterModel f;
    const int poles = Uniform(0, MaxPoles);
    const int zeros = Uniform(poles == 0 ? 1 : 0, MaxZeros);
    switch (kind % 6) {
      case 0:  // clicks anywhere on the upper half of the plane
        AddClicks(f, poles, zeros, 0, Plane.CenterY);
        break;
      case 1:  // clicks on the real axis
        AddClicks(f, poles, zeros, Plane.CenterY, Plane.CenterY);
        break;
      case 2:  // clicks, each point placed twice
        AddClicks(f, poles / 2, zeros / 2, 0, Plane.CenterY);
        for (int i = f.Set.PoleCount - 1; i >= 0; --i) f.Set.Append(PointKind::Pole, f.Set.Poles[i]);
        for (int i = f.Set.ZeroCount - 1; i >= 0; --i) f.Set.Append(PointKind::Zero, f.Set.Zeros[i]);
        break;
      case 3:  // poles just inside the unit circle, zeros on it, off the pixel grid
        for (int i = 0; i < poles; ++i) f.Set.Append(PointKind::Pole, Polar(1.0 - std::ldexp(1.0, -Uniform(7, 40)), Angle()));
        for (int i = 0; i < zeros; ++i) f.Set.Append(PointKind::Zero, Polar(1.0, Angle()));
        break;
      case 4:  // full lists
        AddClicks(f, MaxPoles, MaxZeros, 0, Plane.CenterY);
        break;
      default:  // one point
        if (Uniform(0, 1) == 0)
          AddClicks(f, 1, 0, 0, Plane.CenterY);
        else
          AddClicks(f, 0, 1, 0, Plane.CenterY);
        break;
    }
    return f;
  }

private:
  int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
  double Angle() { return std::uniform_real_distribution<double>(0.0, Pi)(random_); }
  static Complex Polar(double r, double a) { return Complex(r * std::cos(a), r * std::sin(a)); }

  // Clicks on mouse rows rowLo..rowHi; a pole click outside the unit circle is refused,
  // as the program refuses it, and another is tried.
  void AddClicks(FilterModel& f, int poles, int zeros, int rowLo, int rowHi) {
    while (poles > 0) {
      const Complex p = Click(Uniform(0, 317), Uniform(rowLo, rowHi));
      if (Abs(p) >= 1.0) continue;
      f.Set.Append(PointKind::Pole, p);
      --poles;
    }
    for (; zeros > 0; --zeros) f.Set.Append(PointKind::Zero, Click(Uniform(0, 317), Uniform(rowLo, rowHi)));
  }

  std::mt19937 random_;
};

class FastMagnitudeMapTest : public testing::TestWithParam<MapKernel> {};

TEST_P(FastMagnitudeMapTest, RandomSetsGiveTheLiteralMap) {
  SetMaker maker(20261216);
  for (int n = 0; n < PZ_FAST_MAP_SETS; ++n) {
    const FilterModel f = maker.Make(n);
    SCOPED_TRACE(testing::Message() << "set " << n << ": " << f.Set.PoleCount << " poles, " << f.Set.ZeroCount << " zeros");
    ExpectSameMap(f, GetParam());
    if (HasFailure()) return;
  }
}

// Sets whose levels lie on colour boundaries over much of the plane: |H| = 1 exactly
// (level 0) for a point at the origin, levels through every integer for a lone point.
TEST_P(FastMagnitudeMapTest, BoundarySetsGiveTheLiteralMap) {
  static const struct {
    const char* name;
    std::vector<Complex> poles, zeros;
  } cases[] = {
      {"zero at the origin", {}, {{0, 0}}},
      {"pole at the origin", {{0, 0}}, {}},
      {"lone real zero", {}, {{0.5, 0}}},
      {"lone real pole", {{-0.25, 0}}, {}},
      {"lone zero on the circle", {}, {{-1, 0}}},
      {"pole and zero on one pixel", {{0.5, 0.5}}, {{0.5, 0.5}}},
      {"zero on a pole's mirror pixel", {{Click(100, 100)}}, {{Click(100, 100).re, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectSameMap(WithPoints(c.poles, c.zeros), GetParam());
  }
}

// The heaviest set: word for word, and with only a handful of pixels left to MagnitudeAt.
TEST_P(FastMagnitudeMapTest, WorstCaseSetGivesTheLiteralMap) {
  const int fallbacks = ExpectSameMap(WorstCaseFilter(), GetParam());
  EXPECT_LT(fallbacks, 100);
}

// A set on the edge of the products' range: every section's roots far out, so the
// products leave the normal range and the literal evaluation takes over.
TEST_P(FastMagnitudeMapTest, FarRootsGiveTheLiteralMap) {
  FilterModel f;
  for (int i = 0; i < MaxZeros; ++i) f.Set.Append(PointKind::Zero, Complex(1e15 * (i + 1), 1e15));
  for (int i = 0; i < MaxPoles; ++i) f.Set.Append(PointKind::Pole, Complex(1e-3 * i, 1e-9));
  ExpectSameMap(f, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Paths, FastMagnitudeMapTest, testing::ValuesIn(AvailableMapKernels()),
                         [](const testing::TestParamInfo<MapKernel>& path) { return std::string(MapKernelName(path.param)); });

// The path the program uses is the widest this machine runs.
TEST(FastMagnitudeMapPaths, BestIsTheWidestAvailable) {
  const std::vector<MapKernel> paths = AvailableMapKernels();
  ASSERT_FALSE(paths.empty());
  EXPECT_EQ(paths.front(), MapKernel::Reference);
  EXPECT_EQ(BestMapKernel(), paths.back());
}

}  // namespace
