/*
 * Tests frequency sampling and normalisation. SampleFrequency maps sample indices 0 to 350 onto 0
 * to pi for the layout's division width. ComputeNormMultiplier sets NormMultiplier to the
 * reciprocal of the largest ResponseAt over those samples. Each test computes sections before the
 * multiplier.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "FilterModel.h"
#include "FilterWith.h"

namespace {

constexpr int FreqDivWidth = LayoutFreqDivWidth;

TEST(NormalisationTest, SampleFrequenciesRunFromZeroToPiIn350Steps) {
  EXPECT_EQ(SampleFrequency(0, FreqDivWidth), 0.0);
  EXPECT_NEAR(SampleFrequency(350, FreqDivWidth), Pi, 1e-15);
  EXPECT_NEAR(SampleFrequency(70, FreqDivWidth), Pi / 5, 1e-15);
  const double step = 10000.0 / 350;
  // Exact equality pins the order of operations. It is pi times the step 10000/350, times the
  // index, then divided by 10000. Another grouping could differ in the last bit.
  EXPECT_EQ(SampleFrequency(123, FreqDivWidth), ((Pi * step) * 123) / 10000);
}

TEST(NormalisationTest, MultiplierIsTheReciprocalOfTheSampledPeak) {
  static const struct {
    const char* name;
    std::vector<Complex> poles, zeros;
    double expected;
  } cases[] = {
      {"real zero at 1: peak 2 at pi", {}, {{1, 0}}, 0.5},
      {"real pole at 0.5: peak 2 at 0", {{0.5, 0}}, {}, 0.5},
      {"real pole at -0.5: peak 2 at the last sample", {{-0.5, 0}}, {}, 0.5},
      {"pole at the origin: flat", {{0, 0}}, {}, 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FilterModel f = FilterWith(c.poles, c.zeros);
    f.ComputeNormMultiplier(FreqDivWidth);
    EXPECT_NEAR(f.NormMultiplier, c.expected, 1e-12);
  }
}

TEST(NormalisationTest, NormalisedPeakIsOneAndZerosOnTheCircleAreHarmless) {
  FilterModel f;
  // Zeros on the unit circle exactly at sample frequencies, and a resonant pole pair.
  for (int i : {0, 35, 70, 350}) {
    const double w = SampleFrequency(i, FreqDivWidth);
    // The ends get an imaginary part of exactly 0, making them real zeros at 1 and -1, because sin
    // of the sampled pi is not exactly 0 in double.
    f.Set.Append(PointKind::Zero, Complex(std::cos(w), i == 0 || i == 350 ? 0.0 : std::sin(w)));
  }
  f.Set.Append(PointKind::Pole, Complex(0.9 * std::cos(1.0), 0.9 * std::sin(1.0)));
  f.ComputeSections();
  f.ComputeNormMultiplier(FreqDivWidth);
  ASSERT_TRUE(std::isfinite(f.NormMultiplier));
  ASSERT_GT(f.NormMultiplier, 0.0);
  double peak = 0.0;
  // The peak is taken over the same samples the multiplier used. So the scaled peak must come to 1
  // even though some samples hit zeros.
  for (int i = 0; i <= 350; ++i) peak = std::max(peak, f.ResponseAt(SampleFrequency(i, FreqDivWidth)) * f.NormMultiplier);
  EXPECT_NEAR(peak, 1.0, 1e-12);
  // The zero at 1 drives the response to 0 at w = 0.
  EXPECT_NEAR(f.ResponseAt(0.0), 0.0, 1e-12);
}

TEST(NormalisationTest, WorstCaseSetStaysFinite) {
  // 20 poles as close to the unit circle as a click can place them, all at one sample
  // frequency, and 20 zeros at the far corner of the plane.
  FilterModel f;
  // r = sqrt(118² + 15²) / 119 = sqrt(14149) / 119, about 0.9996. This is just inside the circle.
  const double r = std::sqrt(118.0 * 118.0 + 15.0 * 15.0) / 119.0;
  for (int i = 0; i < MaxPoles; ++i) f.Set.Append(PointKind::Pole, Complex(118.0 / 119.0, 15.0 / 119.0));
  for (int i = 0; i < MaxZeros; ++i) f.Set.Append(PointKind::Zero, Complex(-159.0 / 119.0, 159.0 / 119.0));
  ASSERT_LT(r, 1.0);
  f.ComputeSections();
  f.ComputeNormMultiplier(FreqDivWidth);
  EXPECT_TRUE(std::isfinite(f.NormMultiplier));
  EXPECT_GT(f.NormMultiplier, 0.0);
  for (int i = 0; i <= 350; ++i) EXPECT_TRUE(std::isfinite(f.ResponseAt(SampleFrequency(i, FreqDivWidth)))) << i;
}

}  // namespace
