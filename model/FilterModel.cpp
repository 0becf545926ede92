#include "FilterModel.h"

#include <cmath>

namespace {

// Complex product a*b, spelled out in the two parts.
Complex Multiply(const Complex& a, const Complex& b) {
  return Complex(a.re * b.re - a.im * b.im, a.im * b.re + a.re * b.im);
}

// |H| for w = z^-1, numerator sections first, then denominator sections, each in index
// order. With guardPoles, a denominator section of modulus under PoleGuard replaces the
// running product by PoleGuard instead of dividing by it.
double Evaluate(const FilterModel& f, Complex w, bool guardPoles) {
  const Complex w2 = Multiply(w, w);
  Complex a(1.0, 0.0);
  for (int k = 0; k < f.Set.ZeroCount; ++k) {
    const Complex section((1.0 + f.b1[k] * w.re) + f.b2[k] * w2.re, f.b1[k] * w.im + f.b2[k] * w2.im);
    a = Multiply(section, a);
  }
  for (int k = 0; k < f.Set.PoleCount; ++k) {
    const Complex d((1.0 - f.a1[k] * w.re) - f.a2[k] * w2.re, -f.a1[k] * w.im - f.a2[k] * w2.im);
    const double n = d.re * d.re + d.im * d.im;
    if (guardPoles && std::sqrt(n) < PoleGuard) {
      a = Complex(PoleGuard, 0.0);
      continue;
    }
    a = Complex((a.re * d.re + a.im * d.im) / n, (a.im * d.re - a.re * d.im) / n);
  }
  return std::sqrt(a.re * a.re + a.im * a.im);
}

}  // namespace

void FilterModel::ComputeSections() {
  for (int i = 0; i < Set.PoleCount; ++i) {
    const double x = Set.Poles[i].re;
    const double y = Set.Poles[i].im;
    if (y != 0.0) {
      const double r = std::sqrt(x * x + y * y);
      a1[i] = 2.0 * x;
      a2[i] = -(r * r);
    } else {
      a1[i] = x;
      a2[i] = 0.0;
    }
  }
  for (int i = 0; i < Set.ZeroCount; ++i) {
    const double x = Set.Zeros[i].re;
    const double y = Set.Zeros[i].im;
    if (y != 0.0) {
      const double r = std::sqrt(x * x + y * y);
      b1[i] = x * -2.0;
      b2[i] = r * r;
    } else {
      b1[i] = -x;
      b2[i] = 0.0;
    }
  }
}

double FilterModel::ResponseAt(double w) const {
  return Evaluate(*this, Complex(std::cos(w), -std::sin(w)), false);
}

double FilterModel::MagnitudeAt(Complex z) const {
  if (z.re == 0.0 && z.im == 0.0) z = Complex(OriginSubstitute, 0.0);
  double m = z.re * z.re + z.im * z.im;
  if (m == 0.0) {
    // So close to 0 that the squares underflow: as good as the origin.
    z = Complex(OriginSubstitute, 0.0);
    m = OriginSubstitute * OriginSubstitute;
  }
  return Evaluate(*this, Complex(z.re / m, -z.im / m), true);
}

double SampleFrequency(int i, int freqDivWidth) {
  const double step = 10000.0 / (FreqDivisions * freqDivWidth);
  return ((Pi * step) * i) / 10000.0;
}

void FilterModel::ComputeNormMultiplier(int freqDivWidth) {
  double peak = 0.0;
  for (int i = 0; i <= FreqDivisions * freqDivWidth; ++i) {
    const double v = ResponseAt(SampleFrequency(i, freqDivWidth));
    if (v >= peak) peak = v;
  }
  // Every set that can be built has a positive peak (each numerator section vanishes at
  // one sample at most); the test only keeps a degenerate set from dividing by zero.
  NormMultiplier = peak > 0.0 ? 1.0 / peak : 1.0;
}
