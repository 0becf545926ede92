#pragma once
// Every map and repaint benchmark states its time as a ratio to the literal per-pixel map
// measured earlier in the same run (BM_ComputeMagnitudeMap, which runs first).
#include <benchmark/benchmark.h>

#include <ctime>

// CPU seconds of the calling thread, the clock of the benchmarks' CPU column.
inline double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// CPU seconds per literal map, once BM_ComputeMagnitudeMap has run; 0 before.
inline double& LiteralMapSeconds() {
  static double seconds = 0.0;
  return seconds;
}

// Runs the benchmark loop around body and returns the CPU seconds per iteration.
template <class Body>
double TimedLoop(benchmark::State& state, Body body) {
  const double start = ThreadCpuSeconds();
  for (auto _ : state) body();
  return (ThreadCpuSeconds() - start) / static_cast<double>(state.iterations() > 0 ? state.iterations() : 1);
}

// Counter xLiteral: this benchmark's CPU time per iteration over the literal map's.
inline void ReportRatioToLiteral(benchmark::State& state, double secondsPerIteration) {
  if (LiteralMapSeconds() > 0.0) state.counters["xLiteral"] = secondsPerIteration / LiteralMapSeconds();
}
