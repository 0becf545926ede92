#pragma once
// The plane as the main window lays it out, for the benchmarks that draw without a window.
#include "Bitmap.h"
#include "PlaneGeometry.h"

// PaintBox1 is a square of this many pixels.
constexpr int PlaneSize = 318;

inline PlaneGeometry BenchPlane() { return PlaneGeometry::ForPaintBox(PlaneSize, PlaneSize); }

// A map bitmap as the main window makes it: 32 bits per pixel, the plane's size.
inline TBitmap MakeMapBitmap() {
  TBitmap map;
  map.PixelFormat = pf32bit;
  map.SetHeight(PlaneSize);
  map.SetWidth(PlaneSize);
  return map;
}
