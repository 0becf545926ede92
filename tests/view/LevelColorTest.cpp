/*
 * Checks LevelColor and MagnitudeLevel against worked values, the white beyond the scale and the
 * plain green near level 0; Parts splits a colour into its bytes so a failure prints all three.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "LevelColor.h"

namespace {

struct Rgb {
  int r, g, b;
};

std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

Rgb Parts(TColor c) { return Rgb{GetRValue(c), GetGValue(c), GetBValue(c)}; }

// Worked colours as pen colours (red in the low byte). Where the product 0.7 x (...) is a
// whole number in exact arithmetic, green may come out one lower: greenLow names it.
TEST(LevelColorTest, WorkedLevels) {
  static const struct {
    double level;
    Rgb expected;
    int greenLow;  // an accepted alternative for green, or -1
  } cases[] = {
      {0, {0, 178, 0}, -1},      {255, {31, 0, 255}, -1},  {-255, {255, 0, 0}, -1},  {100, {12, 108, 100}, -1},
      {-100, {100, 108, 0}, -1}, {128, {16, 88, 128}, -1}, {-128, {128, 88, 0}, -1}, {8, {1, 172, 8}, -1},
      {7.9, {0, 172, 7}, -1},    {-0.9, {0, 177, 0}, -1},  {245, {30, 7, 245}, 6},   {-245, {245, 7, 0}, 6},
      {5, {0, 175, 5}, 174},     {1, {0, 177, 1}, -1},     {-1, {1, 177, 0}, -1},
  };
  // The cases fit red = trunc|L| div 8, green = trunc(0.7 × (255 − |L|)), blue = trunc L for L ≥
  // 0, and red = −trunc L, blue 0 below zero: level 100 gives (12, 108, 100) since 0.7 × 155 =
  // 108.5, while level 5 gives 0.7 × 250 = 175 exactly, so 174 may appear.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level);
    const Rgb actual = Parts(LevelColor(c.level));
    EXPECT_EQ(actual.r, c.expected.r) << "got " << actual;
    EXPECT_EQ(actual.b, c.expected.b) << "got " << actual;
    // A greenLow of −1 never equals a byte, so those cases always require the expected green.
    if (actual.g != c.greenLow) {
      EXPECT_EQ(actual.g, c.expected.g) << "got " << actual;
    }
    EXPECT_EQ(LevelColor(c.level) & 0xFF000000u, 0u) << "top byte";
  }
}

TEST(LevelColorTest, BeyondTheScaleIsWhite) {
  const double inf = std::numeric_limits<double>::infinity();
  // Past ±255, even by the next representable double, and NaN all give white; 255 itself is still
  // a scale colour.
  static const double levels[] = {255.5, -255.5, std::nextafter(255.0, 256.0), std::nextafter(-255.0, -256.0),
                                  256, -800, 1e300, -1e300, inf, -inf, std::numeric_limits<double>::quiet_NaN()};
  for (double level : levels) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    EXPECT_EQ(LevelColor(level), clWhite);
  }
}

TEST(LevelColorTest, NearZeroIsPlainGreen) {
  // In this range trunc gives 0, so red and blue stay 0; green is 178 at level 0 (0.7 × 255 =
  // 178.5) and 177 towards ±1.
  for (double level = -0.99; level < 1.0; level += 0.01) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    const Rgb c = Parts(LevelColor(level));
    EXPECT_EQ(c.r, 0);
    EXPECT_EQ(c.b, 0);
    EXPECT_TRUE(c.g == 177 || c.g == 178) << "got " << c;
  }
}

TEST(LevelColorTest, MagnitudeLevel) {
  static const struct {
    double magnitude;
    double level;
  } cases[] = {
      {0, -800},      {0.00001, -800},  {1e-300, -800}, {1, 0}, {10, 160}, {0.1, -160}, {2, 160 * std::log10(2.0)},
      {100, 320},
  };
  // The level is 160 × log10 |H|, floored at −800, which is the level of 1e-5; so 0 and 1e-300
  // both give −800.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "magnitude " << c.magnitude);
    EXPECT_NEAR(MagnitudeLevel(c.magnitude), c.level, 1e-12);
  }
  EXPECT_EQ(MagnitudeLevel(std::numeric_limits<double>::infinity()), std::numeric_limits<double>::infinity());
  EXPECT_EQ(LevelColor(MagnitudeLevel(std::numeric_limits<double>::infinity())), clWhite);
}

}  // namespace
