#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdlib>

#include "LevelColor.h"
#include "MagnitudeMap.h"
#include "ViewTestSupport.h"

namespace {

const PlaneGeometry Plane = PlaneGeometry::ForPaintBox(318, 318);
const TColor ScreenGreen = RGB(0, 178, 0);

TBitmap MapOf(int width, int height, std::uint32_t fill) {
  TBitmap map;
  map.PixelFormat = pf32bit;
  map.SetHeight(height);
  map.SetWidth(width);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) map.ScanLine(y)[x] = fill;
  return map;
}

bool WithinOne(int a, int b) { return std::abs(a - b) <= 1; }

// With no points the map is cleared, not computed: even the pixels outside the computed
// area of a geometry smaller than the bitmap become level 0, and the stored sections are
// left as they were.
TEST(MagnitudeMapTest, EmptySetClearsWithoutEvaluating) {
  TBitmap map = MapOf(318, 318, 0x00ABCDEFu);
  FilterModel f;
  f.Set.Poles[0] = Complex(0.5, 0);  // stale entry beyond the count
  f.a1[0] = 123.0;
  Window w(318, 318);
  DrawMagnitudeMap(w.canvas, map, f, PlaneGeometry::ForPaintBox(100, 100));
  EXPECT_EQ(f.a1[0], 123.0) << "the sections were rebuilt";
  for (int y = 0; y < 318; ++y)
    for (int x = 0; x < 318; ++x) {
      ASSERT_EQ(map.ScanLine(y)[x], LevelColor(0)) << "(" << x << ", " << y << ")";
      ASSERT_EQ(w.surface.Pixel(x, y), ScreenGreen) << "(" << x << ", " << y << ")";
    }
}

// A single pole or zero at the origin leaves |H| = 1 everywhere; the computed area is
// uniform level 0, and only the computed area is written.
TEST(MagnitudeMapTest, PointAtOriginIsUniformGreen) {
  static const struct {
    const char* name;
    std::vector<Complex> poles, zeros;
  } cases[] = {{"pole at 0", {{0, 0}}, {}}, {"zero at 0", {}, {{0, 0}}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TBitmap map = MapOf(318, 318, 0x00ABCDEFu);
    FilterModel f = WithPoints(c.poles, c.zeros);
    Window w(318, 318);
    DrawMagnitudeMap(w.canvas, map, f, Plane);
    for (int y = 0; y < 318; ++y)
      for (int x = 0; x < 318; ++x) ASSERT_EQ(w.surface.Pixel(x, y), ScreenGreen) << "(" << x << ", " << y << ")";

    TBitmap larger = MapOf(330, 330, 0x00ABCDEFu);
    DrawMagnitudeMap(w.canvas, larger, f, Plane);
    EXPECT_EQ(larger.ScanLine(317)[317], LevelColor(0));
    EXPECT_EQ(larger.ScanLine(0)[318], 0x00ABCDEFu) << "column 2 CenterX is not computed";
    EXPECT_EQ(larger.ScanLine(318)[0], 0x00ABCDEFu) << "row 0 has no mirror";
  }
}

FilterModel MixedFilter() {
  return WithPoints({{0.5, 0.5}, {-0.3, 0}, {0.1, 0.8}}, {{1, 0}, {-0.2, 0.9}, {-0.7, 0}});
}

// The lower half copies the upper half: row i and row 318 - i are equal for i = 1..159.
TEST(MagnitudeMapTest, LowerHalfMirrorsTheUpperHalf) {
  TBitmap map = MapOf(318, 318, 0x00ABCDEFu);
  FilterModel f = MixedFilter();
  Window w(318, 318);
  DrawMagnitudeMap(w.canvas, map, f, Plane);
  for (int i = 1; i <= 159; ++i)
    for (int j = 0; j < 318; ++j)
      ASSERT_EQ(map.ScanLine(i)[j], map.ScanLine(318 - i)[j]) << "rows " << i << " and " << 318 - i << ", column " << j;
  for (int y = 0; y < 318; ++y)
    for (int x = 0; x < 318; ++x) ASSERT_NE(map.ScanLine(y)[x], 0x00ABCDEFu) << "(" << x << ", " << y << ") not written";
}

// Pixels against |H| computed from the roots (each conjugate included), level and colour
// within one unit per component.
TEST(MagnitudeMapTest, PixelsMatchTheRootProduct) {
  const std::vector<Complex> poles{{0.5, 0.5}, {-0.3, 0}, {0.1, 0.8}};
  const std::vector<Complex> zeros{{1, 0}, {-0.2, 0.9}, {-0.7, 0}};
  TBitmap map = MapOf(318, 318, 0);
  FilterModel f = MixedFilter();
  Window w(318, 318);
  DrawMagnitudeMap(w.canvas, map, f, Plane);
  static const TPoint pixels[] = {{0, 0},     {317, 0},   {10, 150},  {159, 100}, {200, 60},  {250, 159},
                                  {100, 210}, {300, 317}, {159, 317}, {60, 250},  {230, 120}, {5, 300}};
  for (TPoint p : pixels) {
    SCOPED_TRACE(testing::Message() << "pixel (" << p.x << ", " << p.y << ")");
    const std::complex<double> z((p.x - 159) / 119.0, (p.y - 159) / 119.0);
    const double level = 160.0 * std::log10(std::max(RootProduct(Roots{RootsOf(poles), RootsOf(zeros)}, Complex(z.real(), z.imag())), 1e-5));
    const TColor expected = LevelColor(level);
    const TColor actual = map.ScanLine(p.y)[p.x];
    EXPECT_TRUE(WithinOne(GetRValue(actual), GetRValue(expected)) && WithinOne(GetGValue(actual), GetGValue(expected)) &&
                WithinOne(GetBValue(actual), GetBValue(expected)))
        << "level " << level << ": expected word " << std::hex << expected << ", got " << actual;
  }
}

// On screen red and blue are exchanged: a magnitude above 1 shows red, below 1 blue.
// One real pole at 0.5: |H(1)| = 2 (level 48.16) and |H(-1)| = 2/3 (level -28.17).
TEST(MagnitudeMapTest, ScreenShowsRedAndBlueExchanged) {
  TBitmap map = MapOf(318, 318, 0);
  FilterModel f = WithPoints({{0.5, 0}}, {});
  Window w(318, 318);
  DrawMagnitudeMap(w.canvas, map, f, Plane);
  EXPECT_EQ(w.surface.Pixel(278, 159), RGB(48, 144, 6)) << "z = 1: (trunc L, trunc(0.7 (255 - L)), trunc L div 8)";
  EXPECT_EQ(w.surface.Pixel(40, 159), RGB(0, 158, 28)) << "z = -1: (0, trunc(0.7 (L + 255)), -trunc L)";
  EXPECT_EQ(w.surface.Pixel(218, 159), clWhite) << "next to the pole |H| is far beyond the scale";
}

// The map shows the current set even when the stored sections belong to an older one.
TEST(MagnitudeMapTest, SectionsAreRebuiltFromTheCurrentSet) {
  TBitmap map = MapOf(318, 318, 0);
  FilterModel f = WithPoints({{-0.9, 0}}, {});
  f.ComputeSections();
  f.Set.Poles[0] = Complex(0.5, 0);  // the set changed; the sections did not
  Window w(318, 318);
  DrawMagnitudeMap(w.canvas, map, f, Plane);
  EXPECT_EQ(f.a1[0], 0.5);
  EXPECT_EQ(w.surface.Pixel(278, 159), RGB(48, 144, 6));
}

TEST(MagnitudeMapTest, ClearMapFillsEveryWord) {
  TBitmap map = MapOf(7, 5, 0x00FFFFFFu);
  ClearMap(map);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) EXPECT_EQ(map.ScanLine(y)[x], 0x00B200u) << "(" << x << ", " << y << ")";
}

}  // namespace
