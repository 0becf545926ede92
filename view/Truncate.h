#pragma once
#include <algorithm>

// The largest magnitude a truncated drawing value may take: far beyond any canvas, yet
// small enough that pixel arithmetic on the result (offsets, mirror rows) stays in an int.
constexpr double TruncLimit = 1e6;

// trunc(v) toward zero as an int, with v held to -TruncLimit..TruncLimit first; a NaN gives
// 0. Every float-to-pixel and float-to-component conversion of the views goes through here.
inline int TruncToInt(double v) {
  if (!(v == v)) return 0;
  return static_cast<int>(std::clamp(v, -TruncLimit, TruncLimit));
}
