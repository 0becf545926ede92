#include "Raster.h"

#include <algorithm>
#include <cstdlib>

namespace {

TRect Intersect(const TRect& a, const TRect& b) {
  TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
  if (r.Right < r.Left) r.Right = r.Left;
  if (r.Bottom < r.Top) r.Bottom = r.Top;
  return r;
}

// Integers far beyond any surface, so that surface coordinates formed from them by adding
// an origin or a pen half-width stay inside an int.
constexpr long long CoordinateLimit = 1 << 29;

int ClampCoordinate(long long v) {
  return static_cast<int>(std::clamp(v, -CoordinateLimit, CoordinateLimit));
}

}  // namespace

RasterTarget ClippedTarget(TSurface* surface, TPoint origin, TRect clip) {
  RasterTarget t;
  t.surface = surface;
  t.origin = origin;
  if (t.surface) t.clip = Intersect(clip, TRect{0, 0, t.surface->Width(), t.surface->Height()});
  return t;
}

void PutPixel(const RasterTarget& t, int x, int y, std::uint32_t word) {
  const long long sx = static_cast<long long>(x) + t.origin.x;
  const long long sy = static_cast<long long>(y) + t.origin.y;
  if (sx < t.clip.Left || sx >= t.clip.Right || sy < t.clip.Top || sy >= t.clip.Bottom) return;
  t.surface->FillWords(static_cast<int>(sx), static_cast<int>(sy), static_cast<int>(sx) + 1, static_cast<int>(sy) + 1,
                       word);
}

void PutSpan(const RasterTarget& t, int x1, int x2, int y, std::uint32_t word) {
  const long long sy = static_cast<long long>(y) + t.origin.y;
  if (sy < t.clip.Top || sy >= t.clip.Bottom) return;
  const long long left = std::max<long long>(static_cast<long long>(x1) + t.origin.x, t.clip.Left);
  const long long right = std::min<long long>(static_cast<long long>(x2) + t.origin.x, t.clip.Right - 1);
  if (right < left) return;
  t.surface->FillWords(static_cast<int>(left), static_cast<int>(sy), static_cast<int>(right) + 1,
                       static_cast<int>(sy) + 1, word);
}

void PutDab(const RasterTarget& t, int x, int y, int width, std::uint32_t word) {
  if (width <= 1) {
    PutPixel(t, x, y, word);
    return;
  }
  // The square reaches (width - 1) / 2 pixels up and left, width / 2 down and right.
  const int before = (width - 1) / 2;
  const int after = width / 2;
  const int x1 = ClampCoordinate(static_cast<long long>(x) - before);
  const int x2 = ClampCoordinate(static_cast<long long>(x) + after);
  for (long long row = static_cast<long long>(y) - before; row <= static_cast<long long>(y) + after; ++row)
    PutSpan(t, x1, x2, ClampCoordinate(row), word);
}

void PutLine(const RasterTarget& t, TPoint from, TPoint to, int width, std::uint32_t word) {
  const long long dx = static_cast<long long>(to.x) - from.x;
  const long long dy = static_cast<long long>(to.y) - from.y;
  const long long n = std::max(std::llabs(dx), std::llabs(dy));
  if (n == 0 || !t.surface) return;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const long long majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const long long minorDelta = std::llabs(xMajor ? dy : dx);
  const long long minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
  const long long major0 = xMajor ? from.x : from.y;
  const long long minor0 = xMajor ? from.y : from.x;

  // Only the steps whose major coordinate can reach the clip rectangle (with the dab's
  // reach) are walked; the rest of a long line costs nothing.
  const long long origin = xMajor ? t.origin.x : t.origin.y;
  const long long reach = std::max(width, 1);
  const long long lowest = (xMajor ? t.clip.Left : t.clip.Top) - origin - reach;
  const long long highest = (xMajor ? t.clip.Right : t.clip.Bottom) - origin + reach;
  long long kFirst = majorStep > 0 ? lowest - major0 : major0 - highest;
  long long kLast = majorStep > 0 ? highest - major0 : major0 - lowest;
  kFirst = std::max(kFirst, 0LL);
  kLast = std::min(kLast, n - 1);
  if (kLast < kFirst) return;

  // Step k puts the minor coordinate at round(k * minorDelta / n), halves rounded away from
  // the start: minor = (2 k minorDelta + n) div 2n, and the remainder is carried on.
  const __int128 numerator = static_cast<__int128>(2) * kFirst * minorDelta + n;
  long long offset = static_cast<long long>(numerator / (2 * n));
  long long remainder = static_cast<long long>(numerator % (2 * n));
  for (long long k = kFirst; k <= kLast; ++k) {
    const int major = ClampCoordinate(major0 + majorStep * k);
    const int minor = ClampCoordinate(minor0 + minorStep * offset);
    if (xMajor)
      PutDab(t, major, minor, width, word);
    else
      PutDab(t, minor, major, width, word);
    remainder += 2 * minorDelta;
    if (remainder >= 2 * n) {
      remainder -= 2 * n;
      ++offset;
    }
  }
}
