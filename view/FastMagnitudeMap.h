#pragma once
#include <memory>

#include "Bitmap.h"
#include "FilterModel.h"
#include "MapRowKernel.h"
#include "PlaneGeometry.h"

// The fast map's row buffers: 64-byte aligned structure-of-arrays rows that grow to the
// widest map computed with them and are then reused, so that the maps of one window
// allocate nothing after the first.
class MapWorkspace {
public:
  // Ready for maps up to `columns` wide.
  explicit MapWorkspace(int columns = 0);
  ~MapWorkspace();
  MapWorkspace(const MapWorkspace&) = delete;
  MapWorkspace& operator=(const MapWorkspace&) = delete;

  struct Buffers;
  Buffers& Rows() { return *buffers_; }

private:
  std::unique_ptr<Buffers> buffers_;
};

// The magnitude map of ComputeMagnitudeMap, word for word, computed row by row from the
// z-plane factors of the sections (MapFactors.h) by a vector row kernel. A pixel whose
// colour the fast level cannot prove (a colour boundary, the magnitude floor or the pole
// guard within the error bound, a section near its root, z = 0, a product out of range)
// takes the literal MagnitudeAt. Writes the same pixels as ComputeMagnitudeMap and returns
// the number of pixels that fell back. Single-threaded; the row buffers come from `rows`,
// nothing is kept from one map to the next.
int ComputeFastMagnitudeMap(TBitmap& map, const FilterModel& filter, const PlaneGeometry& g, MapWorkspace& rows);

// The same with a given instruction-set path, for the tests and benchmarks; the path must
// be one of AvailableMapKernels().
int ComputeFastMagnitudeMap(TBitmap& map, const FilterModel& filter, const PlaneGeometry& g, MapWorkspace& rows,
                            MapKernel kernel);

// The fast level of one computed pixel (row 0..CenterY) as the kernel finds it, before any
// fallback; for the messages of the tests.
double FastMapLevel(const FilterModel& filter, const PlaneGeometry& g, int col, int row, MapKernel kernel);
