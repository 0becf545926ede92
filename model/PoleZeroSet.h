#pragma once
#include "Complex.h"

enum class PointKind { Pole, Zero };

constexpr int MaxPoles = 20;
constexpr int MaxZeros = 20;

// The placed poles and zeros, each list in the order of placing. A point with im == 0 is
// one real root; any other stands for itself and its conjugate, which is never stored.
// Entries at and beyond a count are stale and read by nothing.
struct PoleZeroSet {
  int PoleCount = 0;
  int ZeroCount = 0;
  Complex Poles[MaxPoles] = {};
  Complex Zeros[MaxZeros] = {};

  // Stores z at the end of its list; false (and no change) when the list is full.
  bool Append(PointKind kind, Complex z);
  // Removes entry `index` (0 <= index < count) and closes the gap, keeping the order.
  void RemoveAt(PointKind kind, int index);
  // Empties both lists; the entries themselves are left as they are.
  void Clear();

  int Count(PointKind kind) const { return kind == PointKind::Pole ? PoleCount : ZeroCount; }
  bool Empty() const { return PoleCount + ZeroCount <= 0; }
};
