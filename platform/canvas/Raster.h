#pragma once
// Platform-internal: the pixel writers behind TCanvas. Every writer takes coordinates
// relative to the target's origin and clips against the target's clip rectangle, which is
// already inside the surface.
#include <cstdint>

#include "Geometry.h"
#include "Surface.h"

struct RasterTarget {
  TSurface* surface = nullptr;
  TPoint origin;
  TRect clip;  // surface pixels, within the surface; empty when nothing may be drawn
};

// The target on the surface through the origin, its clip rectangle cut down to the surface.
RasterTarget ClippedTarget(TSurface* surface, TPoint origin, TRect clip);

// One pixel.
void PutPixel(const RasterTarget& t, int x, int y, std::uint32_t word);
// Columns x1..x2 of row y, both ends included; nothing when x2 < x1.
void PutSpan(const RasterTarget& t, int x1, int x2, int y, std::uint32_t word);
// A square of width pixels on (x, y); width 1 or less is the pixel itself.
void PutDab(const RasterTarget& t, int x, int y, int width, std::uint32_t word);
// The line from `from` to `to`: one dab per step along the longer axis, the start painted
// and the end left out; a zero-length line paints nothing.
void PutLine(const RasterTarget& t, TPoint from, TPoint to, int width, std::uint32_t word);
