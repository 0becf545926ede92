#pragma once
#include <cmath>

#include "FilterModel.h"

// The heaviest set the program holds: 20 complex poles at radius 0.9 and 20 complex
// zeros at radius 1.1, spread over the upper half-plane, sections computed.
inline FilterModel WorstCaseFilter() {
  FilterModel f;
  for (int i = 0; i < MaxPoles; ++i) {
    const double a = Pi * (i + 0.5) / MaxPoles;
    f.Set.Append(PointKind::Pole, Complex(0.9 * std::cos(a), 0.9 * std::sin(a)));
  }
  for (int i = 0; i < MaxZeros; ++i) {
    const double a = Pi * (i + 0.25) / MaxZeros;
    f.Set.Append(PointKind::Zero, Complex(1.1 * std::cos(a), 1.1 * std::sin(a)));
  }
  f.ComputeSections();
  return f;
}
