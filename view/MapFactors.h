#pragma once
#include "FilterModel.h"

// The sections of a filter as z-plane factors of |H(z)|^2 for the row kernel (see
// MapRowKernel.h), with the thresholds that say where a factor can be trusted.
//
// A section 1 + c1 w + c2 w^2 at w = 1/z is (z^2 + c1 z + c2) / z^2. With h = -c1 / 2 and
// c = c2 - h^2 (one rounding) it is a pair factor (z - h)^2 + c when c >= 0, whose squared
// modulus s (s + g) + d has only non-negative terms; when c < 0 it is two linear factors
// at the real roots h -+ sqrt(-c). A section with c2 = 0 is one linear factor at -c1.
//
// Error bound. Both the literal evaluation and the factors lose accuracy only near a
// section's roots: there the section is a small difference of terms of ordinary size, and
// its relative error grows like (size of the terms) / |section|. Each factor therefore has
// a threshold theta for the map: where its exact squared modulus p is at least theta, the
// section's relative error is at most SectionError in either evaluation, and a pole section
// lies safely above PoleGuard. Pixels where some p may lie under theta are marked for the
// literal evaluation (MarkUntrusted); everywhere else the fast level lies within
// LevelBound of the literal one.
struct MapFactor {
  enum Kind { Pair, Line, SplitLine };
  Kind kind = Line;
  bool pole = false;
  double centre = 0.0;  // h of a pair, the root of a linear factor
  double c = 0.0;       // pair: (z - h)^2 + c, c >= 0
  double c1 = 0.0;      // |c1| and |c2| of the section, for the size of its terms
  double c2 = 0.0;
  double spread = 0.0;  // split roots: |h| + sqrt(-c), for the error of the roots
  double theta = 0.0;   // Threshold of the map's largest |z|, once the map has set it

  // The smallest trusted p over pixels with |z| <= zMax.
  double Threshold(double zMax) const;
  // The largest p over pixels with |z| <= zMax.
  double Largest(double zMax) const;
  // Marks (sets to 1) the columns of a row where p may lie under theta; x holds the
  // columns' real parts (ascending), y2 the row's imaginary part squared.
  void MarkUntrusted(const double* x, int columns, double y2, unsigned char* marks) const;
};

// The relative error each section may add, in either evaluation, on a trusted pixel.
constexpr double SectionError = 1e-10;

struct MapFactors {
  MapFactor num[2 * MaxZeros];
  MapFactor den[2 * MaxPoles];
  int numCount = 0;
  int denCount = 0;
  int sections = 0;
  // Order of the numerator minus that of the denominator: |H|^2 carries (|z|^2)^-power.
  int power = 0;

  // From the stored sections of the filter, for a map whose pixels have |z| <= zMax.
  static MapFactors Of(const FilterModel& filter, double zMax);
  // Smallest products that prove no intermediate product left the normal range, for
  // pixels with |z| <= zMax.
  double NumFloor(double zMax) const;
  double DenFloor(double zMax) const;
  // The distance within which the literal level lies from the fast one on trusted pixels.
  double LevelBound() const;
};
