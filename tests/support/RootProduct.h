#pragma once
// |H(z)| straight from the roots of a filter, independently of its sections: the reference
// the evaluation, the map and the response curve are checked against.
#include <vector>

#include "Complex.h"

// The roots of the poles and of the zeros, every conjugate included.
struct Roots {
  std::vector<Complex> poles, zeros;
};

// Every root that the points of a set stand for: a real point once, any other with its
// conjugate.
inline std::vector<Complex> RootsOf(const std::vector<Complex>& points) {
  std::vector<Complex> roots;
  for (const Complex& p : points) {
    roots.push_back(p);
    if (p.im != 0.0) roots.push_back(Complex(p.re, -p.im));
  }
  return roots;
}

// prod |z - q| / |z| over the zeros' roots, divided by prod |z - p| / |z| over the poles'.
inline double RootProduct(const Roots& r, Complex z) {
  double value = 1.0;
  for (const Complex& q : r.zeros) value *= Abs(z - q) / Abs(z);
  for (const Complex& p : r.poles) value /= Abs(z - p) / Abs(z);
  return value;
}
