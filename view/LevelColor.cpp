#include "LevelColor.h"

#include <cmath>

#include "Truncate.h"

namespace {
// Share of the remaining distance to the end of the scale that shows as green.
constexpr double GreenShare = 0.7;
// Positive levels put one unit of red per this many levels.
constexpr int LevelsPerRedStep = 8;

std::uint8_t Byte(int v) { return static_cast<std::uint8_t>(v & 0xFF); }
}  // namespace

double MagnitudeLevel(double m) {
  const double v = m > MagnitudeFloor ? m : MagnitudeFloor;
  return LevelScale * (DecibelsPerDecade * std::log10(v));
}

TColor LevelColor(double level) {
  // The negated test also catches NaN, which compares false with everything.
  if (!(level >= -MaxColorLevel && level <= MaxColorLevel)) return clWhite;
  const int n = TruncToInt(level);  // toward zero: levels between -1 and 1 give 0
  if (level >= 0) {
    return RGB(Byte(n / LevelsPerRedStep), Byte(TruncToInt(GreenShare * (MaxColorLevel - level))), Byte(n));
  }
  return RGB(Byte(-n), Byte(TruncToInt(GreenShare * (level + MaxColorLevel))), 0);
}
