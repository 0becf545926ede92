#include "PlaneGeometry.h"

#include <cmath>

#include "Truncate.h"

namespace {
// The unit circle's radius as a share of the half-height of the paint box.
constexpr double RadiusShare = 0.75;
}  // namespace

PlaneGeometry PlaneGeometry::ForPaintBox(int width, int height) {
  PlaneGeometry g;
  g.CenterX = width / 2;
  g.CenterY = height / 2;
  g.Radius = TruncToInt(RadiusShare * g.CenterY + 0.5);
  return g;
}

// Pixels per unit as a divisor; a degenerate geometry (no radius) maps at one pixel per
// unit instead of dividing by zero.
double PlaneGeometry::Scale() const { return Radius > 0 ? static_cast<double>(Radius) : 1.0; }

Complex PlaneGeometry::PixelToZ(int col, int row) const {
  return Complex(static_cast<double>(col - CenterX) / Scale(), static_cast<double>(row - CenterY) / Scale());
}

Complex PlaneGeometry::MouseToZ(int X, int Y) const {
  return Complex(static_cast<double>(X - CenterX) / Scale(), static_cast<double>(CenterY - Y) / Scale());
}

// The product first, then the centre added, then the sum truncated toward zero; values
// beyond the truncation limit (infinities included) are held to it, and a NaN gives 0.
TPoint PlaneGeometry::ZToPixel(Complex z) const {
  return TPoint{TruncToInt(z.re * Radius + CenterX), TruncToInt(z.im * Radius + CenterY)};
}

Complex SnapToAxis(Complex z) {
  if (std::fabs(z.im) < AxisSnap) z.im = 0.0;
  return z;
}
