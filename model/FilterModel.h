#pragma once
#include "Complex.h"
#include "PoleZeroSet.h"

// Below this modulus a denominator section counts as zero in MagnitudeAt.
constexpr double PoleGuard = 1e-5;
// MagnitudeAt evaluates here in place of z = 0.
constexpr double OriginSubstitute = 1e8;

// The filter: the pole-zero set, the cascade sections derived from it and the
// normalisation multiplier. H(z) = prod(1 + b1 z^-1 + b2 z^-2) / prod(1 - a1 z^-1 - a2 z^-2).
struct FilterModel {
  PoleZeroSet Set;
  double a1[MaxPoles] = {};
  double a2[MaxPoles] = {};
  double b1[MaxZeros] = {};
  double b2[MaxZeros] = {};
  double NormMultiplier = 0.0;

  // Rebuilds a1, a2 (entries below PoleCount) and b1, b2 (below ZeroCount) from the set.
  void ComputeSections();

  // |H(e^jw)| from the stored sections; w is an angular frequency in radians, 0..pi.
  double ResponseAt(double w) const;

  // |H(z)| at a plane point from the stored sections, unnormalised. z = 0 is evaluated at
  // OriginSubstitute; a denominator section under PoleGuard replaces the running product
  // by PoleGuard instead of dividing by it.
  double MagnitudeAt(Complex z) const;

  // NormMultiplier = 1 / the largest of the 5 * freqDivWidth + 1 samples of ResponseAt.
  void ComputeNormMultiplier(int freqDivWidth);
};

// Angular frequency of sample i of 5 * freqDivWidth + 1 samples from 0 to pi, in the
// order of evaluation the response graph and the normalisation share.
double SampleFrequency(int i, int freqDivWidth);

// Number of frequency divisions of the response graph, so 5 * freqDivWidth + 1 samples.
constexpr int FreqDivisions = 5;
// Pixels per frequency division (1 kHz) of the main window's response graph, and so the
// sample spacing of the curve and of the normalisation: 5 x 70 + 1 = 351 samples.
constexpr int LayoutFreqDivWidth = 70;
