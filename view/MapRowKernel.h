#pragma once
#include <cstdint>
#include <vector>

// One row of the fast magnitude map, handed to a row kernel. Every pixel's |H(z)|^2 is a
// product of z-plane factors, each a polynomial in the column's real part x for the row's
// imaginary part y:
//   pair factor   |z^2 + c1 z + c2|^2 = s (s + g) + d, s = (x - h)^2, g >= 0, d >= 0;
//   linear factor |z - r|^2          = (x - r)^2 + y^2.
// The z^-1 form of the sections adds |z|^2 to the power Power: Power > 0 multiplies the
// denominator product by (|z|^2)^Power, Power < 0 the numerator by (|z|^2)^-Power.
struct MapFactorList {
  const double* h = nullptr;  // pair factors: centre, g and d of this row
  const double* g = nullptr;
  const double* d = nullptr;
  int pairs = 0;
  const double* r = nullptr;  // linear factors: the real root
  int lines = 0;
};

struct MapRow {
  const double* x = nullptr;   // column real parts, Columns entries (padded), 64-byte aligned
  const double* x2 = nullptr;  // their squares
  int columns = 0;             // a multiple of MapKernelColumns
  double y2 = 0.0;             // the row's imaginary part squared
  MapFactorList num, den;
  int power = 0;
  // A product at or above its floor (and finite) proves that no running product went below
  // the normal range on its way; anything else is left to the literal evaluation.
  double numFloor = 0.0;
  double denFloor = 0.0;
  // Levels within this distance of the fast level include the literal one.
  double levelBound = 0.0;
  // The level the magnitude floor gives; a fast level within levelBound of it falls back.
  double floorLevel = 0.0;
  std::uint32_t* words = nullptr;  // out: LevelColor words, or FallbackWord; Columns entries
  double* levels = nullptr;        // out when not null: the fast levels, for diagnostics
};

// Columns a kernel takes per step; rows are padded to a multiple of it.
constexpr int MapKernelColumns = 32;

// A word no colour has (LevelColor leaves the top byte 0): the kernel could not prove the
// colour, the literal evaluation decides the pixel.
constexpr std::uint32_t FallbackWord = 0xFF000000u;

// The instruction-set paths of the row kernel. Reference is plain scalar code and the
// definition of the others; every path writes the same words.
enum class MapKernel { Reference, Sse2, Avx2, Avx512 };

using MapRowKernelFn = void (*)(const MapRow& row);

const char* MapKernelName(MapKernel kernel);
// The paths this machine runs, Reference first.
std::vector<MapKernel> AvailableMapKernels();
// The widest path this machine runs, decided once at the first call.
MapKernel BestMapKernel();
MapRowKernelFn MapRowKernelFor(MapKernel kernel);
