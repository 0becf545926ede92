#pragma once
#include "Canvas.h"
#include "FilterModel.h"

// The main window's graph: pixels per level division (10 dB); the frequency division's
// width, LayoutFreqDivWidth, lives with the model, whose normalisation samples by it.
constexpr int LayoutLevelDivHeight = 38;
// Level divisions of the response graph, 10 dB each: 0 dB at the top, -80 dB at the bottom.
constexpr int LevelDivisions = 8;
// The curve's colour: green 192.
constexpr TColor CurveColor = 0x00C000;

// The blue grid (FreqDivisions x LevelDivisions) with its labels, drawn upward and to the
// right from the grid origin (x0, y0), the point of 0 kHz and -80 dB. freqDivWidth and
// levelDivHeight are pixels per division. Sets pen blue, font FixedGothic with the
// cell height 12 and a clear brush, and leaves them so.
void DrawResponseAxes(TCanvas& canvas, int x0, int y0, int freqDivWidth, int levelDivHeight);

// The row of a sample of the response: the normalised value response x normMultiplier,
// raised to MagnitudeFloor, in dB at levelDivHeight pixels per 10 dB below `baseline`
// (the row of 0 dB), rounded half up.
int CurveRow(double response, double normMultiplier, int baseline, int levelDivHeight);

// The normalised response curve in green: MoveTo the first sample, then one LineTo per
// sample i = 0..FreqDivisions x freqDivWidth at column i. Uses the filter's stored sections
// and NormMultiplier, which the caller computes first.
void DrawResponseCurve(TCanvas& canvas, int baseline, const FilterModel& filter, int freqDivWidth, int levelDivHeight);
