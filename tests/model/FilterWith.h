#pragma once
#include <vector>

#include "FilterModel.h"

// A filter holding the given points, in order, with its sections computed.
inline FilterModel FilterWith(const std::vector<Complex>& poles, const std::vector<Complex>& zeros) {
  FilterModel f;
  for (const Complex& p : poles) f.Set.Append(PointKind::Pole, p);
  for (const Complex& z : zeros) f.Set.Append(PointKind::Zero, z);
  f.ComputeSections();
  return f;
}
