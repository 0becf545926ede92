// The main window's repaints, with no points and with the worst-case set: the plane alone
// (PaintBox1Paint, the map included), the response graph alone (PaintBox2Paint), and the
// whole window after a change, once through its handlers in paint order and once through
// the message loop. The full repaints state their CPU time over the literal map's (xLiteral).
#include <benchmark/benchmark.h>

#include "Application.h"
#include "LiteralMapTime.h"
#include "MainWindow.h"
#include "WorstCaseFilter.h"

namespace {

constexpr int WorstCasePoints = MaxPoles + MaxZeros;

// Every window benchmark runs with no points and with the worst-case set.
void EmptyAndWorstCase(benchmark::internal::Benchmark* b) {
  b->ArgName("points")->Arg(0)->Arg(WorstCasePoints);
}

// Form1's set becomes empty (0 points) or the worst case; the sections and the multiplier
// are left to the repaints, as after a change.
void UseSet(const benchmark::State& state) {
  Form1->Filter.Set = state.range(0) > 0 ? WorstCaseFilter().Set : PoleZeroSet();
  Application->ProcessMessages();
}

void BM_PaintBox1Paint(benchmark::State& state) {
  UseSet(state);
  for (auto _ : state) Form1->PaintBox1Paint(nullptr);
}
BENCHMARK(BM_PaintBox1Paint)->Apply(EmptyAndWorstCase)->Unit(benchmark::kMillisecond);

// The response graph: grid and labels, sections and multiplier recomputed, the curve.
void BM_PaintBox2Paint(benchmark::State& state) {
  UseSet(state);
  for (auto _ : state) Form1->PaintBox2Paint(nullptr);
}
BENCHMARK(BM_PaintBox2Paint)->Apply(EmptyAndWorstCase)->Unit(benchmark::kMicrosecond);

// The repaint after a change as the platform orders it: the window (legend, then the grid
// and the curve with the sections and multiplier recomputed), then the plane.
void BM_RepaintByHandlers(benchmark::State& state) {
  UseSet(state);
  ReportRatioToLiteral(state, TimedLoop(state, [] {
                         Form1->FormPaint(nullptr);
                         Form1->PaintBox2Paint(nullptr);
                         Form1->PaintBox1Paint(nullptr);
                       }));
}
BENCHMARK(BM_RepaintByHandlers)->Apply(EmptyAndWorstCase)->Unit(benchmark::kMillisecond);

// Counts the calls of a handler for as long as it lives, then puts the handler back.
class PaintCounter {
public:
  explicit PaintCounter(TNotifyEvent& handler) : handler_(handler), original_(handler) {
    handler_ = [this](TObject* sender) {
      ++count;
      original_(sender);
    };
  }
  ~PaintCounter() { handler_ = original_; }
  PaintCounter(const PaintCounter&) = delete;
  PaintCounter& operator=(const PaintCounter&) = delete;

  int count = 0;

private:
  TNotifyEvent& handler_;
  TNotifyEvent original_;
};

// The same repaint as the program gets it: both paint boxes invalidated, as a change does,
// then the pending events run, which paints the window, flushes it to the (offscreen)
// screen and paints the panel with the plane. The counters show one call of each handler
// per iteration.
void BM_RepaintByMessageLoop(benchmark::State& state) {
  UseSet(state);
  PaintCounter window(Form1->OnPaint);
  PaintCounter graph(Form1->PaintBox2->OnPaint);
  PaintCounter plane(Form1->PaintBox1->OnPaint);
  ReportRatioToLiteral(state, TimedLoop(state, [] {
                         Form1->PaintBox1->Invalidate();
                         Form1->PaintBox2->Invalidate();
                         Application->ProcessMessages();
                       }));
  const auto perIteration = benchmark::Counter::kAvgIterations;
  state.counters["FormPaint"] = benchmark::Counter(window.count, perIteration);
  state.counters["PaintBox2Paint"] = benchmark::Counter(graph.count, perIteration);
  state.counters["PaintBox1Paint"] = benchmark::Counter(plane.count, perIteration);
}
BENCHMARK(BM_RepaintByMessageLoop)->Apply(EmptyAndWorstCase)->Unit(benchmark::kMillisecond);

// The repaint after a real change: every iteration swaps the worst-case set for its mirror
// image (each point's real part negated), so the map, the markers and the curve change and
// go to the (offscreen) screen, as after a click.
void BM_RepaintAfterChangeByMessageLoop(benchmark::State& state) {
  const PoleZeroSet sets[2] = {WorstCaseFilter().Set, [] {
                                 PoleZeroSet mirror = WorstCaseFilter().Set;
                                 for (int i = 0; i < mirror.PoleCount; ++i) mirror.Poles[i].re = -mirror.Poles[i].re;
                                 for (int i = 0; i < mirror.ZeroCount; ++i) mirror.Zeros[i].re = -mirror.Zeros[i].re;
                                 return mirror;
                               }()};
  int next = 0;
  ReportRatioToLiteral(state, TimedLoop(state, [&] {
                         Form1->Filter.Set = sets[next];
                         next = 1 - next;
                         Form1->PaintBox1->Invalidate();
                         Form1->PaintBox2->Invalidate();
                         Application->ProcessMessages();
                       }));
}
BENCHMARK(BM_RepaintAfterChangeByMessageLoop)->Unit(benchmark::kMillisecond);

}  // namespace
