#include "PoleZeroSet.h"

bool PoleZeroSet::Append(PointKind kind, Complex z) {
  int& count = kind == PointKind::Pole ? PoleCount : ZeroCount;
  Complex* list = kind == PointKind::Pole ? Poles : Zeros;
  const int capacity = kind == PointKind::Pole ? MaxPoles : MaxZeros;
  if (count >= capacity) return false;
  list[count] = z;
  ++count;
  return true;
}

void PoleZeroSet::RemoveAt(PointKind kind, int index) {
  int& count = kind == PointKind::Pole ? PoleCount : ZeroCount;
  Complex* list = kind == PointKind::Pole ? Poles : Zeros;
  // Callers pass an index their own scan just found; anything else is ignored rather
  // than allowed to corrupt the list.
  if (index < 0 || index >= count) return;
  --count;
  for (int k = index; k < count; ++k) list[k] = list[k + 1];
}

void PoleZeroSet::Clear() {
  PoleCount = 0;
  ZeroCount = 0;
}
