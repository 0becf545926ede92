#include "MapFactors.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

constexpr double Eps = DBL_EPSILON;
// Multiples of Eps x (size of the terms) / |section| that bound the relative error of a
// section: the literal evaluation forms 1/z (5 Eps), w^2 (14 Eps with the error of w) and
// the sums of the terms (3 Eps), about 25 Eps in all; the pair factor loses at most 2.1 Eps
// to the rounding of c - y^2 and 16 Eps to its other roundings. 32 covers both.
constexpr double TermErrorFactor = 32.0;
// The roots of a split section are off by at most 4 Eps (|h| + sqrt(-c)); a linear factor
// at such a root has a relative error of 2 x that / |z - root| at most.
constexpr double RootErrorFactor = 8.0;
// A pole section is trusted only this far above PoleGuard.
constexpr double GuardMargin = 1.01;
// Widens every mark against the roundings of the thresholds and of the row constants.
constexpr double MarkMargin = 1.001;
// A level is 80 log10 |H|^2: a relative error e of |H|^2 moves it by at most
// 80 / ln 10 x e / (1 - e); with this factor for e well under 1%.
constexpr double LevelsPerRelativeError = 80.0 / 2.302585092994046 * 1.01;
// Relative error of everything but the sections: products, power, quotient (about 100
// roundings of Eps), and of the literal complex products and divisions (8 Eps each).
constexpr double ProductError = 1e-12;
// Absolute level error of the logarithms: the fast one within 1e-12 x 24.1 levels, the
// literal log10 within a few units in the last place of the level.
constexpr double LogLevelError = 1e-9;
// Products stay above 2^LowestExponent, clear of the subnormal numbers.
constexpr int LowestExponent = -1020;

double Square(double v) { return v * v; }

// Marks the columns whose real part lies within halfWidth of centre.
void MarkAround(const double* x, int columns, double centre, double halfWidth, unsigned char* marks) {
  // Columns are equally spaced and ascending; search the first one in range.
  const double* first = std::lower_bound(x, x + columns, centre - halfWidth);
  for (const double* p = first; p < x + columns && *p <= centre + halfWidth; ++p) marks[p - x] = 1;
}

// The factors of one section 1 + c1 w + c2 w^2, appended to list.
void AddSection(double c1, double c2, bool pole, MapFactor* list, int& count) {
  MapFactor f;
  f.pole = pole;
  f.c1 = std::fabs(c1);
  f.c2 = std::fabs(c2);
  if (c2 == 0.0) {
    f.kind = MapFactor::Line;
    f.centre = -c1;
    list[count++] = f;
    return;
  }
  const double h = -0.5 * c1;
  const double c = std::fma(-h, h, c2);
  if (c >= 0.0) {
    f.kind = MapFactor::Pair;
    f.centre = h;
    f.c = c;
    list[count++] = f;
    return;
  }
  const double e = std::sqrt(-c);
  f.kind = MapFactor::SplitLine;
  f.spread = std::fabs(h) + e;
  f.centre = h - e;
  list[count++] = f;
  f.centre = h + e;
  list[count++] = f;
}

int Order(const MapFactor& f) { return f.kind == MapFactor::Pair ? 2 : 1; }

// log2 of the product of max(1, Largest) over a list, rounded up.
double LargestExponent(const MapFactor* list, int count, double zMax) {
  double sum = 0.0;
  for (int k = 0; k < count; ++k) sum += std::log2(std::max(1.0, list[k].Largest(zMax)));
  return std::ceil(sum * MarkMargin) + 1.0;
}

}  // namespace

double MapFactor::Threshold(double zMax) const {
  const double guard = pole ? GuardMargin * PoleGuard : 0.0;
  // Size of the section's terms, times |z|^order.
  const double pairTerms = (zMax * zMax + c1 * zMax + c2) + 0.25 * c1 * c1;
  switch (kind) {
    case Pair:
      return std::max(Square(TermErrorFactor * Eps * pairTerms / SectionError), Square(guard * zMax * zMax));
    case SplitLine: {
      // The pair's bound shared by its two factors, each at least as far from its root
      // as the root's own error demands.
      const double shared = TermErrorFactor * Eps * pairTerms / SectionError;
      return std::max({shared, Square(RootErrorFactor * Eps * spread / SectionError), guard * zMax * zMax});
    }
    case Line:
      break;
  }
  return std::max(Square(TermErrorFactor * Eps * (zMax + c1) / SectionError), Square(guard * zMax));
}

double MapFactor::Largest(double zMax) const {
  if (kind == Pair) return Square(zMax * zMax + c1 * zMax + c2) * MarkMargin;
  return Square(zMax + std::fabs(centre)) * MarkMargin;
}

void MapFactor::MarkUntrusted(const double* x, int columns, double y2, unsigned char* marks) const {
  if (kind != Pair) {
    // p = (x - r)^2 + y^2: under theta only where both terms are.
    if (y2 < theta) MarkAround(x, columns, centre, std::sqrt(theta), marks);
    return;
  }
  // p = s (s + g) + d with s = (x - h)^2, g = 2 (c + y^2), d = (c - y^2)^2, each term not
  // negative: p >= d, p >= s^2 and p >= s g. Lower bounds of d and g allow for the
  // roundings of c and y^2.
  const double slack = 4.0 * Eps * (c + y2);
  const double dLow = Square(std::max(0.0, std::fabs(c - y2) - slack));
  if (dLow >= theta) return;
  const double gLow = 2.0 * (c + y2) * (1.0 - 4.0 * Eps);
  double sLimit = std::sqrt(theta);
  if (gLow > 0.0) sLimit = std::min(sLimit, theta / gLow);
  MarkAround(x, columns, centre, std::sqrt(sLimit * MarkMargin), marks);
}

MapFactors MapFactors::Of(const FilterModel& filter, double zMax) {
  MapFactors m;
  // The denominator sections are 1 - a1 w - a2 w^2.
  for (int k = 0; k < filter.Set.ZeroCount; ++k) AddSection(filter.b1[k], filter.b2[k], false, m.num, m.numCount);
  for (int k = 0; k < filter.Set.PoleCount; ++k) AddSection(-filter.a1[k], -filter.a2[k], true, m.den, m.denCount);
  m.sections = filter.Set.ZeroCount + filter.Set.PoleCount;
  int order = 0;
  for (int k = 0; k < m.numCount; ++k) order += Order(m.num[k]);
  for (int k = 0; k < m.denCount; ++k) order -= Order(m.den[k]);
  m.power = order;
  for (int k = 0; k < m.numCount; ++k) m.num[k].theta = m.num[k].Threshold(zMax) * MarkMargin;
  for (int k = 0; k < m.denCount; ++k) m.den[k].theta = m.den[k].Threshold(zMax) * MarkMargin;
  return m;
}

double MapFactors::NumFloor(double zMax) const {
  double e = LargestExponent(num, numCount, zMax);
  if (power < 0) e += std::ceil(-power * std::log2(std::max(1.0, zMax * zMax)) * MarkMargin) + 1.0;
  return std::ldexp(1.0, LowestExponent + static_cast<int>(std::min(e, 2000.0)));
}

double MapFactors::DenFloor(double zMax) const {
  double e = LargestExponent(den, denCount, zMax);
  if (power > 0) e += std::ceil(power * std::log2(std::max(1.0, zMax * zMax)) * MarkMargin) + 1.0;
  return std::ldexp(1.0, LowestExponent + static_cast<int>(std::min(e, 2000.0)));
}

double MapFactors::LevelBound() const {
  // Each section: its error in the literal |H| (SectionError, doubled in |H|^2) and in the
  // fast |H|^2 (SectionError).
  return LevelsPerRelativeError * (3.0 * SectionError * sections + ProductError) + LogLevelError;
}
