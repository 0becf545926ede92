// The magnitude map of the worst-case set: the literal per-pixel map (the reference of the
// ratios), the fast map alone on each instruction-set path, and the map rebuilt, computed
// and drawn on a canvas as the plane's repaint does. Items are map pixels (318 x 318 per
// map); xLiteral is the CPU time over the literal map's, fallbacks the pixels the fast map
// left to MagnitudeAt.
#include <benchmark/benchmark.h>

#include "BenchPlane.h"
#include "Canvas.h"
#include "FastMagnitudeMap.h"
#include "LiteralMapTime.h"
#include "MagnitudeMap.h"
#include "Surface.h"
#include "WorstCaseFilter.h"

namespace {

constexpr int MapPixels = PlaneSize * PlaneSize;

void BM_ComputeMagnitudeMap(benchmark::State& state) {
  const FilterModel filter = WorstCaseFilter();
  const PlaneGeometry g = BenchPlane();
  TBitmap map = MakeMapBitmap();
  LiteralMapSeconds() = TimedLoop(state, [&] {
    ComputeMagnitudeMap(map, filter, g);
    benchmark::DoNotOptimize(map.ScanLine(0));
    benchmark::ClobberMemory();
  });
  ReportRatioToLiteral(state, LiteralMapSeconds());
  state.SetItemsProcessed(state.iterations() * MapPixels);
}
BENCHMARK(BM_ComputeMagnitudeMap)->Unit(benchmark::kMillisecond);

void FastMap(benchmark::State& state, MapKernel kernel) {
  const FilterModel filter = WorstCaseFilter();
  const PlaneGeometry g = BenchPlane();
  TBitmap map = MakeMapBitmap();
  MapWorkspace rows(map.Width());
  int fallbacks = 0;
  ReportRatioToLiteral(state, TimedLoop(state, [&] {
                         fallbacks = ComputeFastMagnitudeMap(map, filter, g, rows, kernel);
                         benchmark::DoNotOptimize(map.ScanLine(0));
                         benchmark::ClobberMemory();
                       }));
  state.counters["fallbacks"] = fallbacks;
  state.SetItemsProcessed(state.iterations() * MapPixels);
}

// The path the program takes, then every path this machine runs.
void BM_FastMagnitudeMap(benchmark::State& state) { FastMap(state, BestMapKernel()); }
BENCHMARK(BM_FastMagnitudeMap)->Unit(benchmark::kMicrosecond);

const bool registeredPaths = [] {
  for (MapKernel k : AvailableMapKernels())
    benchmark::RegisterBenchmark((std::string("BM_FastMagnitudeMap/path:") + MapKernelName(k)).c_str(),
                                 [k](benchmark::State& state) { FastMap(state, k); })
        ->Unit(benchmark::kMicrosecond);
  return true;
}();

// Rebuilds the sections, computes the map and copies it onto a surface of the plane's size.
void BM_DrawMagnitudeMap(benchmark::State& state) {
  FilterModel filter = WorstCaseFilter();
  const PlaneGeometry g = BenchPlane();
  TBitmap map = MakeMapBitmap();
  TSurface surface(PlaneSize, PlaneSize);
  TCanvas canvas(&surface);
  MapWorkspace rows(map.Width());
  ReportRatioToLiteral(state, TimedLoop(state, [&] {
                         DrawMagnitudeMap(canvas, map, filter, g, &rows);
                         benchmark::DoNotOptimize(surface.Row(0));
                         benchmark::ClobberMemory();
                       }));
  state.SetItemsProcessed(state.iterations() * MapPixels);
}
BENCHMARK(BM_DrawMagnitudeMap)->Unit(benchmark::kMicrosecond);

}  // namespace
