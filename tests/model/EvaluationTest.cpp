/*
 * Tests how FilterModel evaluates its pole-zero set. ResponseAt(w) works on the unit circle and
 * MagnitudeAt(z) anywhere in the plane. They are checked against hand-worked values, guarded
 * points on and near poles, and random sets compared with RootProduct over an explicit list of
 * roots. FilterWith builds a model from lists and computes its sections. Models built by hand call
 * ComputeSections themselves before evaluating. A non-real point appended to the set is matched by
 * both itself and its conjugate in the root list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "FilterModel.h"
#include "FilterWith.h"
#include "RootProduct.h"

namespace {

// This is the absolute tolerance for results that can be worked by hand.
constexpr double Tight = 1e-12;

// With no poles or zeros, both evaluations give 1 everywhere, the origin included.
TEST(EvaluationTest, EmptySetIsOneEverywhere) {
  const FilterModel f;
  for (double w : {0.0, 0.5, Pi})
    EXPECT_DOUBLE_EQ(f.ResponseAt(w), 1.0) << "w = " << w;
  for (Complex z : {Complex(0, 0), Complex(0.5, -0.5), Complex(1e-3, 0), Complex(-1.3, 1.3)})
    EXPECT_DOUBLE_EQ(f.MagnitudeAt(z), 1.0) << "z = " << z;
}

TEST(EvaluationTest, WorkedResponses) {
  static const struct {
    const char* name;
    std::vector<Complex> poles, zeros;
    double w;
    double expected;
  } cases[] = {
      {"real zero at 1, w = 0", {}, {{1, 0}}, 0.0, 0.0},
      {"real zero at 1, w = pi", {}, {{1, 0}}, Pi, 2.0},
      {"real pole at 0.5, w = 0", {{0.5, 0}}, {}, 0.0, 2.0},
      {"real pole at 0.5, w = pi", {{0.5, 0}}, {}, Pi, 2.0 / 3.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FilterModel f = FilterWith(c.poles, c.zeros);
    EXPECT_NEAR(f.ResponseAt(c.w), c.expected, Tight);
  }
}

// These values pin the guarded results. A point exactly on a pole gives a small finite magnitude
// whatever zeros exist. The value depends on the pole order: 5e-6 or 1e-5 for the same two poles.
// The origin gives finite values just off 1.
TEST(EvaluationTest, MagnitudeGuards) {
  static const struct {
    const char* name;
    std::vector<Complex> poles, zeros;
    Complex z;
    double expected;
    double tolerance;
  } cases[] = {
      {"exactly on a real pole", {{0.5, 0}}, {}, {0.5, 0}, 1e-5, 1e-18},
      {"origin, one real pole", {{0.5, 0}}, {}, {0, 0}, 1.000000005, 1e-12},
      {"origin, one real zero at 1", {}, {{1, 0}}, {0, 0}, 0.99999999, 1e-12},
      {"on a pole, numerator dropped", {{0.5, 0}}, {{1, 0}}, {0.5, 0}, 1e-5, 1e-18},
      {"on the first of two poles", {{0.5, 0}, {-0.5, 0}}, {}, {0.5, 0}, 5e-6, 1e-18},
      {"on the last of two poles", {{-0.5, 0}, {0.5, 0}}, {}, {0.5, 0}, 1e-5, 1e-18},
      {"on a complex pole's conjugate", {{0.5, 0.5}}, {}, {0.5, -0.5}, 1e-5, 1e-18},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FilterModel f = FilterWith(c.poles, c.zeros);
    const double m = f.MagnitudeAt(c.z);
    EXPECT_TRUE(std::isfinite(m));
    EXPECT_NEAR(m, c.expected, c.tolerance);
  }
}

// The points are the smallest normal-range scale, the smallest subnormal double, and negative
// zero. Each must give a finite, non-negative magnitude.
TEST(EvaluationTest, MagnitudeAtTinyPointIsFinite) {
  const FilterModel f = FilterWith({{0.5, 0.5}}, {{1.0, 0.0}});
  for (Complex z : {Complex(1e-200, 0), Complex(0, 4.9e-324), Complex(-0.0, 0.0)}) {
    const double m = f.MagnitudeAt(z);
    EXPECT_TRUE(std::isfinite(m)) << "z = " << z;
    EXPECT_GE(m, 0.0);
  }
}

// On the unit circle, MagnitudeAt(e^(jw)) must agree with ResponseAt(w) at 21 points from 0 to pi.
TEST(EvaluationTest, MagnitudeOnTheUnitCircleMatchesResponse) {
  const FilterModel f = FilterWith({{0.5, 0.5}, {-0.3, 0}}, {{1, 0}, {-0.2, 0.9}});
  for (int i = 0; i <= 20; ++i) {
    const double w = Pi * i / 20;
    EXPECT_NEAR(f.MagnitudeAt(Complex(std::cos(w), std::sin(w))), f.ResponseAt(w), 1e-12)
        << "w = " << w;
  }
}

// Real points and conjugate pairs at least 0.05 away from the unit circle, in the set and
// (with every conjugate) as roots.
void AddRandomPoint(std::mt19937& rng, PointKind kind, FilterModel& f, Roots& roots) {
  std::uniform_real_distribution<double> angle(0.0, Pi);
  std::uniform_real_distribution<double> inner(0.0, 0.95);
  std::uniform_real_distribution<double> outer(1.05, 1.9);
  std::bernoulli_distribution real(0.3), outside(0.5);
  // Only zeros may lie outside the circle, at radius 1.05 to 1.9. Poles stay within 0.95, and both
  // stay at least 0.05 off the circle.
  const double r = (kind == PointKind::Zero && outside(rng)) ? outer(rng) : inner(rng);
  std::vector<Complex>& list = kind == PointKind::Pole ? roots.poles : roots.zeros;
  if (real(rng)) {
    // A real point gets a random sign, so both halves of the real axis are covered.
    const Complex z(std::bernoulli_distribution(0.5)(rng) ? r : -r, 0.0);
    f.Set.Append(kind, z);
    list.push_back(z);
  } else {
    const double a = angle(rng);
    const Complex z(r * std::cos(a), r * std::sin(a));
    f.Set.Append(kind, z);
    list.push_back(z);
    // The set stores the complex point once, but the root list needs its conjugate as well.
    list.push_back(Complex(z.re, -z.im));
  }
}

TEST(EvaluationTest, SectionsAgreeWithTheProductOverTheRoots) {
  // A fixed seed makes the 200 trials repeatable. The seed is printed on any failure.
  const unsigned seed = 20261216;
  std::mt19937 rng(seed);
  for (int trial = 0; trial < 200; ++trial) {
    FilterModel f;
    Roots roots;
    // Each AddRandomPoint appends one set entry, so these counts never exceed the set's capacity.
    const int poles = std::uniform_int_distribution<int>(0, MaxPoles)(rng);
    const int zeros = std::uniform_int_distribution<int>(0, MaxZeros)(rng);
    for (int i = 0; i < poles; ++i) AddRandomPoint(rng, PointKind::Pole, f, roots);
    for (int i = 0; i < zeros; ++i) AddRandomPoint(rng, PointKind::Zero, f, roots);
    f.ComputeSections();
    for (int i = 0; i <= 50; ++i) {
      const double w = Pi * i / 50;
      const double expected = RootProduct(roots, Complex(std::cos(w), std::sin(w)));
      const double actual = f.ResponseAt(w);
      // The tolerance is relative, 1e-9 of the expected value. This is because products over many
      // roots range widely in size.
      ASSERT_NEAR(actual, expected, 1e-9 * expected)
          << "seed " << seed << " trial " << trial << " w " << w << " difference " << actual - expected;
    }
    // Off the circle too, at points clear of every pole.
    for (Complex z : {Complex(0.3, -0.7), Complex(-1.2, 0.4), Complex(0.05, 0.02)}) {
      bool clear = true;
      // Points within 0.05 of a pole are skipped, where the magnitude grows large and the pole
      // guards could apply.
      for (const Complex& p : roots.poles) clear = clear && Abs(z - p) > 0.05;
      if (!clear) continue;
      const double expected = RootProduct(roots, z);
      ASSERT_NEAR(f.MagnitudeAt(z), expected, 1e-9 * expected) << "seed " << seed << " trial " << trial << " z " << z;
    }
  }
}

}  // namespace
