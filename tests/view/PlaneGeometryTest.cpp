/*
 * Tests how PlaneGeometry maps between the 318 x 318 paint box and the complex plane. One shared
 * Plane instance is checked four ways: against worked pixel and z values, against a full-raster
 * round trip, against the snap onto the real axis, and against infinite, NaN or huge inputs.
 * Raster rows put +j below the centre and mouse rows put it above. MirrorRow reflects a row about
 * CenterY. Each table-driven test wraps its cases in SCOPED_TRACE so that a failure names its row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>

#include "PlaneGeometry.h"
#include "Truncate.h"

// Gives gtest a printer, so a failed EXPECT_EQ on two geometries shows the three fields rather
// than raw bytes.
std::ostream& operator<<(std::ostream& os, const PlaneGeometry& g) {
  return os << "{CenterX " << g.CenterX << ", CenterY " << g.CenterY << ", Radius " << g.Radius << "}";
}

namespace {

// Centre (159, 159) and radius 119, as the first ForPaintBox case pins, so the unit circle's top
// is row 159 - 119 = 40.
const PlaneGeometry Plane = PlaneGeometry::ForPaintBox(318, 318);

TEST(PlaneGeometryTest, ForPaintBox) {
  static const struct {
    const char* name;
    int width, height;
    PlaneGeometry expected;
  } cases[] = {
      {"the plane: 0.75 x 159 + 0.5 = 119.75", 318, 318, {159, 159, 119}},
      {"radius from the height alone", 500, 318, {250, 159, 119}},
      {"odd height: 0.75 x 158 + 0.5 = 119", 318, 317, {159, 158, 119}},
      {"half-height 100: exactly 75.5", 320, 200, {160, 100, 75}},
      {"tiny", 3, 3, {1, 1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlaneGeometry::ForPaintBox(c.width, c.height), c.expected);
  }
}

TEST(PlaneGeometryTest, WorkedMappings) {
  static const struct {
    const char* name;
    Complex actual, expected;
  } cases[] = {
      {"centre, raster", Plane.PixelToZ(159, 159), {0, 0}},
      {"centre, mouse", Plane.MouseToZ(159, 159), {0, 0}},
      {"top of the unit circle, mouse", Plane.MouseToZ(159, 40), {0, 1}},
      {"top of the unit circle, raster", Plane.PixelToZ(159, 40), {0, -1}},
      {"right of the unit circle, mouse", Plane.MouseToZ(278, 159), {1, 0}},
      {"top-left corner, mouse", Plane.MouseToZ(0, 0), {-159.0 / 119, 159.0 / 119}},
      {"top-left corner, raster", Plane.PixelToZ(0, 0), {-159.0 / 119, -159.0 / 119}},
      {"bottom-right corner, raster", Plane.PixelToZ(317, 317), {158.0 / 119, 158.0 / 119}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // EXPECT_DOUBLE_EQ allows a few ulps, since a corner such as -159/119 is built by the mapping
    // from different operations than the literal.
    EXPECT_DOUBLE_EQ(c.actual.re, c.expected.re);
    EXPECT_DOUBLE_EQ(c.actual.im, c.expected.im);
  }
}

TEST(PlaneGeometryTest, WorkedPixels) {
  static const struct {
    const char* name;
    Complex z;
    TPoint pixel;
    int mirror;
  } cases[] = {
      {"origin", {0, 0}, {159, 159}, 159},
      {"0.5 + 0.5j: 218.5 truncates to 218", {0.5, 0.5}, {218, 218}, 100},
      {"-0.5: 99.5 truncates to 99", {-0.5, 0}, {99, 159}, 159},
      {"1", {1, 0}, {278, 159}, 159},
      {"j", {0, 1}, {159, 278}, 40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TPoint p = Plane.ZToPixel(c.z);
    EXPECT_EQ(p.x, c.pixel.x);
    EXPECT_EQ(p.y, c.pixel.y);
    EXPECT_EQ(Plane.MirrorRow(p.y), c.mirror);
  }
}

// The mouse sees the conjugate of what the raster sees, and ZToPixel brings every pixel
// back to itself (a product landing a rounding error short of an integer may truncate one
// lower).
TEST(PlaneGeometryTest, OrientationsAndRoundTrip) {
  for (int row = 0; row < 318; ++row)
    for (int col = 0; col < 318; ++col) {
      const Complex raster = Plane.PixelToZ(col, row);
      const Complex mouse = Plane.MouseToZ(col, row);
      // Exact equality holds because the mouse value differs from the raster value only by the
      // sign of the imaginary part; ASSERT stops at the first of 101124 pixels.
      ASSERT_EQ(mouse.re, raster.re) << "(" << col << ", " << row << ")";
      ASSERT_EQ(mouse.im, -raster.im) << "(" << col << ", " << row << ")";
      const TPoint back = Plane.ZToPixel(raster);
      ASSERT_LE(std::abs(back.x - col), 1) << "(" << col << ", " << row << ") came back as column " << back.x;
      ASSERT_LE(std::abs(back.y - row), 1) << "(" << col << ", " << row << ") came back as row " << back.y;
    }
}

TEST(PlaneGeometryTest, SnapToAxis) {
  static const struct {
    const char* name;
    Complex z;
    double im;
  } cases[] = {
      {"mouse row 157 keeps 2/119", Plane.MouseToZ(200, 157), 2.0 / 119},
      {"mouse row 158 snaps", Plane.MouseToZ(200, 158), 0.0},
      {"mouse row 159 is on the axis", Plane.MouseToZ(200, 159), 0.0},
      {"mouse row 160 snaps", Plane.MouseToZ(200, 160), 0.0},
      {"mouse row 161 keeps -2/119", Plane.MouseToZ(200, 161), -2.0 / 119},
      {"exactly AxisSnap is not snapped", {0.3, AxisSnap}, AxisSnap},
      {"exactly -AxisSnap is not snapped", {0.3, -AxisSnap}, -AxisSnap},
      {"just under AxisSnap snaps", {0.3, std::nextafter(AxisSnap, 0.0)}, 0.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Complex snapped = SnapToAxis(c.z);
    EXPECT_DOUBLE_EQ(snapped.im, c.im);
    EXPECT_EQ(snapped.re, c.z.re) << "the real part is kept";
  }
}

// Values that cannot become a pixel are held to a range where the pixel arithmetic of the
// markers cannot overflow.
TEST(PlaneGeometryTest, ZToPixelHoldsUnrepresentableValues) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  static const struct {
    const char* name;
    Complex z;
  } cases[] = {
      {"huge", {1e300, -1e300}}, {"infinite", {inf, -inf}}, {"not a number", {nan, nan}}, {"beyond int", {3e7, 3e7}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TPoint p = Plane.ZToPixel(c.z);
    EXPECT_LE(std::abs(p.x), TruncLimit);
    EXPECT_LE(std::abs(p.y), TruncLimit);
    // With |y| <= TruncLimit, the mirror 318 - y stays within 2 x TruncLimit as long as TruncLimit
    // is at least 318.
    EXPECT_LE(std::abs(Plane.MirrorRow(p.y)), 2 * TruncLimit);
  }
  EXPECT_EQ(Plane.ZToPixel(Complex(inf, 0)).x, static_cast<int>(TruncLimit));
  EXPECT_EQ(Plane.ZToPixel(Complex(0, -inf)).y, -static_cast<int>(TruncLimit));
}

}  // namespace
