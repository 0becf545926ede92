/*
 * Checks the coefficients ComputeSections derives from each stored point. For a complex pole p, a1
 * = 2 Re p and a2 = -|p|². For a complex zero, b1 = -2 Re z and b2 = |z|². A real point gives a
 * single first-order term: a1 = p or b1 = -z, with the second coefficient 0.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "FilterModel.h"

namespace {

struct SectionCase {
  const char* name;
  PointKind kind;
  Complex point;
  double first;   // a1 or b1
  double second;  // a2 or b2
};

TEST(SectionsTest, OnePointGivesItsSection) {
  // For the complex zero (-1.2, 0.9): b1 = -2 × -1.2 = 2.4, and b2 = 1.44 + 0.81 = 2.25. An
  // imaginary part of -0.0 still counts as real.
  static const SectionCase cases[] = {
      {"complex pole", PointKind::Pole, {0.5, 0.5}, 1.0, -0.5},
      {"real pole", PointKind::Pole, {0.5, 0.0}, 0.5, 0.0},
      {"real pole, -0 imaginary part", PointKind::Pole, {0.5, -0.0}, 0.5, 0.0},
      {"complex pole on the imaginary axis", PointKind::Pole, {0.0, 0.5}, 0.0, -0.25},
      {"real zero at -1", PointKind::Zero, {-1.0, 0.0}, 1.0, 0.0},
      {"real zero at 1", PointKind::Zero, {1.0, 0.0}, -1.0, 0.0},
      {"zero at j", PointKind::Zero, {0.0, 1.0}, -0.0, 1.0},
      {"real zero at 0", PointKind::Zero, {0.0, 0.0}, -0.0, 0.0},
      {"complex zero outside the circle", PointKind::Zero, {-1.2, 0.9}, 2.4, 2.25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FilterModel f;
    f.Set.Append(c.kind, c.point);
    f.ComputeSections();
    const double first = c.kind == PointKind::Pole ? f.a1[0] : f.b1[0];
    const double second = c.kind == PointKind::Pole ? f.a2[0] : f.b2[0];
    // EXPECT_DOUBLE_EQ treats -0.0 and 0.0 as equal. The sign is checked separately below.
    EXPECT_DOUBLE_EQ(first, c.first);
    EXPECT_DOUBLE_EQ(second, c.second);
  }
}

TEST(SectionsTest, ZeroOnImaginaryAxisGivesNegativeZeroFirstCoefficient) {
  FilterModel f;
  f.Set.Append(PointKind::Zero, Complex(0.0, 1.0));
  f.Set.Append(PointKind::Pole, Complex(0.0, 0.5));
  f.ComputeSections();
  EXPECT_TRUE(std::signbit(f.b1[0]));   // -2 times +0.0
  EXPECT_FALSE(std::signbit(f.a1[0]));  // 2 times +0.0
}

// ComputeSections writes only the entries below the current counts.
TEST(SectionsTest, EntriesBeyondTheCountsKeepTheirValues) {
  FilterModel f;
  f.Set.Append(PointKind::Pole, Complex(0.5, 0.5));
  f.Set.Append(PointKind::Pole, Complex(-0.5, 0.0));
  f.ComputeSections();
  f.Set.Clear();
  f.Set.Append(PointKind::Pole, Complex(0.25, 0.0));
  f.ComputeSections();
  EXPECT_DOUBLE_EQ(f.a1[0], 0.25);
  EXPECT_DOUBLE_EQ(f.a2[0], 0.0);
  EXPECT_DOUBLE_EQ(f.a1[1], -0.5);  // from the earlier set, unread
}

}  // namespace
