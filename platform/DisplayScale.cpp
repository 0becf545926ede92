#include "DisplayScale.h"

#include <cmath>

namespace {

// The resolution at which a desktop draws at its plain size.
constexpr double BaseDpi = 96.0;
// No desktop scales further; it also keeps an absurd Xft.dpi or factor from overflowing.
constexpr int MaxScale = 8;

int RoundedScale(double factor) {
  if (!(factor >= 1.0)) return 1;  // also NaN
  if (factor >= MaxScale) return MaxScale;
  return static_cast<int>(std::lround(factor));
}

}  // namespace

int ChooseScale(const ScaleInputs& inputs, int clientWidth, int clientHeight) {
  int scale = 1;
  if (inputs.requested)
    scale = RoundedScale(*inputs.requested);
  else if (inputs.xftDpi)
    scale = RoundedScale(*inputs.xftDpi / BaseDpi);
  const bool areaKnown = inputs.availableWidth > 0 && inputs.availableHeight > 0;
  while (areaKnown && scale > 1 &&
         (scale * clientWidth + inputs.frameWidth > inputs.availableWidth ||
          scale * clientHeight + inputs.frameHeight > inputs.availableHeight))
    --scale;
  return scale;
}
