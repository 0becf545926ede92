#pragma once
#include <cmath>
#include <ostream>

constexpr double Pi = 3.14159265358979323846;

// A plane point or any complex value: two doubles, 0 + 0j by default.
struct Complex {
  double re = 0.0;
  double im = 0.0;

  constexpr Complex() = default;
  constexpr Complex(double real, double imag) : re(real), im(imag) {}

  friend constexpr bool operator==(const Complex& a, const Complex& b) {
    return a.re == b.re && a.im == b.im;
  }
  friend constexpr bool operator!=(const Complex& a, const Complex& b) { return !(a == b); }
  friend constexpr Complex operator-(const Complex& a, const Complex& b) {
    return Complex(a.re - b.re, a.im - b.im);
  }
  friend std::ostream& operator<<(std::ostream& os, const Complex& z) {
    return os << '(' << z.re << ", " << z.im << "j)";
  }
};

// |z|: the square root of the sum of the two squares.
inline double Abs(const Complex& z) { return std::sqrt(z.re * z.re + z.im * z.im); }

// arg z in radians, -pi..pi; 0 for 0 + 0j.
inline double Arg(const Complex& z) {
  if (z.re == 0.0 && z.im == 0.0) return 0.0;
  return std::atan2(z.im, z.re);
}
