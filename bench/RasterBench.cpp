// The canvas primitives the plane draws at every repaint: a 297-pixel line (the length of
// either axis) and the unit circle's outline. Items are the pixels each call inks.
#include <benchmark/benchmark.h>

#include <functional>

#include "BenchPlane.h"
#include "Canvas.h"
#include "Surface.h"

namespace {

// The pixels `draw` inks on a white surface of the plane's size, counted once.
int InkedPixels(const std::function<void(TCanvas&)>& draw) {
  TSurface surface(PlaneSize, PlaneSize, clWhite);
  TCanvas canvas(&surface);
  draw(canvas);
  int inked = 0;
  for (int y = 0; y < PlaneSize; ++y)
    for (int x = 0; x < PlaneSize; ++x) inked += surface.Pixel(x, y) != clWhite;
  return inked;
}

// A black line from (x1, y1) to (x2, y2), the end pixel left out.
// Times one drawing on a plane-sized surface; items are the pixels it inks.
template <class Draw>
void RunDrawing(benchmark::State& state, const Draw& draw) {
  TSurface surface(PlaneSize, PlaneSize, clWhite);
  TCanvas canvas(&surface);
  for (auto _ : state) {
    draw(canvas);
    benchmark::DoNotOptimize(surface.Row(0));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * InkedPixels(draw));
}

void BM_LineTo(benchmark::State& state, int x1, int y1, int x2, int y2) {
  const auto draw = [=](TCanvas& canvas) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
  };
  RunDrawing(state, draw);
}
// The real axis, the imaginary axis, and a diagonal of the same length.
BENCHMARK_CAPTURE(BM_LineTo, horizontal_297, 10, 159, 307, 159);
BENCHMARK_CAPTURE(BM_LineTo, vertical_297, 159, 307, 159, 10);
BENCHMARK_CAPTURE(BM_LineTo, diagonal_297, 10, 10, 307, 307);

// The unit circle as the plane draws it: an outline with a clear brush.
void BM_EllipseUnitCircle(benchmark::State& state) {
  const PlaneGeometry g = BenchPlane();
  const auto draw = [&g](TCanvas& canvas) {
    canvas.Brush.Style = bsClear;
    canvas.Ellipse(g.CenterX - g.Radius, g.CenterY - g.Radius, g.CenterX + g.Radius + 1,
                   g.CenterY + g.Radius + 1);
  };
  RunDrawing(state, draw);
}
BENCHMARK(BM_EllipseUnitCircle);

}  // namespace
