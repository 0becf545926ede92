// The magnitude map of the worst-case set: computed alone, and computed and drawn on a
// canvas as the plane's repaint does. Items are map pixels (318 x 318 per map).
#include <benchmark/benchmark.h>

#include "BenchPlane.h"
#include "Canvas.h"
#include "MagnitudeMap.h"
#include "Surface.h"
#include "WorstCaseFilter.h"

namespace {

constexpr int MapPixels = PlaneSize * PlaneSize;

void BM_ComputeMagnitudeMap(benchmark::State& state) {
  const FilterModel filter = WorstCaseFilter();
  const PlaneGeometry g = BenchPlane();
  TBitmap map = MakeMapBitmap();
  for (auto _ : state) {
    ComputeMagnitudeMap(map, filter, g);
    benchmark::DoNotOptimize(map.ScanLine(0));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * MapPixels);
}
BENCHMARK(BM_ComputeMagnitudeMap)->Unit(benchmark::kMillisecond);

// Rebuilds the sections, computes the map and copies it onto a surface of the plane's size.
void BM_DrawMagnitudeMap(benchmark::State& state) {
  FilterModel filter = WorstCaseFilter();
  const PlaneGeometry g = BenchPlane();
  TBitmap map = MakeMapBitmap();
  TSurface surface(PlaneSize, PlaneSize);
  TCanvas canvas(&surface);
  for (auto _ : state) {
    DrawMagnitudeMap(canvas, map, filter, g);
    benchmark::DoNotOptimize(surface.Row(0));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * MapPixels);
}
BENCHMARK(BM_DrawMagnitudeMap)->Unit(benchmark::kMillisecond);

}  // namespace
