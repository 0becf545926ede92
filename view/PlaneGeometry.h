#pragma once
#include "Complex.h"
#include "Geometry.h"

// A mouse point whose imaginary part is smaller than this in magnitude (strictly) is
// snapped onto the real axis.
constexpr double AxisSnap = 0.01;

// Where the z-plane lies in the plane's paint box: the pixel of z = 0 and the pixels per
// unit (the radius of the unit circle). Two orientations: the display orientation (the
// imaginary part grows upward, as the user sees it) for the mouse, and the raster
// orientation (it grows downward, with the row) for the map and the markers.
struct PlaneGeometry {
  int CenterX = 0;
  int CenterY = 0;
  int Radius = 0;

  // Centre at width div 2, height div 2; radius trunc(0.75 x (height div 2) + 0.5).
  static PlaneGeometry ForPaintBox(int width, int height);

  // Raster orientation: ((col - CenterX) / Radius, (row - CenterY) / Radius).
  Complex PixelToZ(int col, int row) const;
  // Display orientation: ((X - CenterX) / Radius, (CenterY - Y) / Radius).
  Complex MouseToZ(int X, int Y) const;
  // Raster orientation, the inverse of PixelToZ truncated: (trunc(re R + CX), trunc(im R + CY)).
  TPoint ZToPixel(Complex z) const;
  // The row mirrored about the real axis: 2 CenterY - row.
  int MirrorRow(int row) const { return 2 * CenterY - row; }

  friend bool operator==(const PlaneGeometry& a, const PlaneGeometry& b) {
    return a.CenterX == b.CenterX && a.CenterY == b.CenterY && a.Radius == b.Radius;
  }

private:
  double Scale() const;
};

// z with its imaginary part set to 0 when |im| < AxisSnap; otherwise z unchanged.
Complex SnapToAxis(Complex z);
