// The filter evaluation on its hot paths: the map's grid and the normalisation.
#include <benchmark/benchmark.h>

#include <cmath>

#include "BenchPlane.h"
#include "FilterModel.h"
#include "ResponseGraph.h"
#include "WorstCaseFilter.h"

namespace {

// The map evaluates columns 0..317 of rows 0..159 of the 318 x 318 plane.
constexpr int MapColumns = PlaneSize;
constexpr int MapRows = PlaneSize / 2 + 1;
// Pixels per frequency division of the response graph: 5 x 70 + 1 samples.
constexpr int FreqDivWidth = LayoutFreqDivWidth;

void BM_MagnitudeAtMapGrid(benchmark::State& state) {
  const FilterModel f = WorstCaseFilter();
  const PlaneGeometry g = BenchPlane();
  for (auto _ : state) {
    double sum = 0.0;
    for (int row = 0; row < MapRows; ++row)
      for (int col = 0; col < MapColumns; ++col) sum += f.MagnitudeAt(g.PixelToZ(col, row));
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * MapColumns * MapRows);
}
BENCHMARK(BM_MagnitudeAtMapGrid)->Unit(benchmark::kMillisecond);

void BM_ComputeNormMultiplier(benchmark::State& state) {
  FilterModel f = WorstCaseFilter();
  for (auto _ : state) {
    f.ComputeNormMultiplier(FreqDivWidth);
    benchmark::DoNotOptimize(f.NormMultiplier);
  }
}
BENCHMARK(BM_ComputeNormMultiplier)->Unit(benchmark::kMicrosecond);

}  // namespace
