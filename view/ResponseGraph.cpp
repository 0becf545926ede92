#include "ResponseGraph.h"

#include <cmath>

#include "LevelColor.h"
#include "ArrowDrawing.h"
#include "Text.h"
#include "Truncate.h"

namespace {
constexpr int DecibelsPerDivision = 10;
constexpr double DecibelsPerDecade = 20.0;
// The labels' font: a cell height (positive) of 12 pixels.
constexpr int LabelFontHeight = 12;
const char* const LabelFont = "ＭＳ ゴシック";

// Label positions relative to the lines they name.
constexpr int FreqLabelLeft = 2;     // left of a vertical line
constexpr int FreqLabelDrop = 5;     // below the bottom line
constexpr int AxisNameDrop = 20;     // "周波数" and "(kHz)" below the bottom line
constexpr int AxisNameLeft = 5;      // "周波数" right of the middle line
constexpr int UnitNameLeft = 45;     // "(kHz)" right of the middle line
constexpr int LevelLabelLeft = 22;   // left of the grid
constexpr int LevelLabelRise = 6;    // above its line
constexpr int DecibelLeft = 20;      // "(dB)" left of the grid
constexpr int DecibelRise = 20;      // above the top line
}  // namespace

void DrawResponseAxes(TCanvas& canvas, int x0, int y0, int freqDivWidth, int levelDivHeight) {
  const int W = freqDivWidth;
  const int H = levelDivHeight;
  canvas.Pen.Color = clBlue;
  canvas.Font.Height = LabelFontHeight;
  canvas.Font.Name = LabelFont;
  canvas.Brush.Style = bsClear;
  for (int i = 0; i <= FreqDivisions; ++i) {
    DrawLine(canvas, x0 + i * W, y0, x0 + i * W, y0 - LevelDivisions * H);
    canvas.TextOut(x0 + i * W - FreqLabelLeft, y0 + FreqLabelDrop, Format("%d", i));
  }
  const int middle = x0 + (FreqDivisions / 2) * W;
  canvas.TextOut(middle + AxisNameLeft, y0 + AxisNameDrop, "周波数");
  canvas.TextOut(middle + UnitNameLeft, y0 + AxisNameDrop, "(kHz)");
  for (int i = 0; i <= LevelDivisions; ++i) {
    DrawLine(canvas, x0, y0 - i * H, x0 + FreqDivisions * W, y0 - i * H);
    if (i % 2 == 0)
      canvas.TextOut(x0 - LevelLabelLeft, y0 - i * H - LevelLabelRise,
                     Format("%3d", DecibelsPerDivision * (i - LevelDivisions)));
  }
  canvas.TextOut(x0 - DecibelLeft, y0 - LevelDivisions * H - DecibelRise, "(dB)");
}

int CurveRow(double response, double normMultiplier, int baseline, int levelDivHeight) {
  double v = response * normMultiplier;
  // The floor also takes a NaN, so no NaN reaches the logarithm.
  if (!(v > MagnitudeFloor)) v = MagnitudeFloor;
  const double pixelsPerDecade = (levelDivHeight * (1.0 / DecibelsPerDivision)) * DecibelsPerDecade;
  return baseline - TruncToInt(std::log10(v) * pixelsPerDecade + 0.5);
}

void DrawResponseCurve(TCanvas& canvas, int baseline, const FilterModel& filter, int freqDivWidth, int levelDivHeight) {
  canvas.Pen.Color = CurveColor;
  const auto row = [&](int i) {
    return CurveRow(filter.ResponseAt(SampleFrequency(i, freqDivWidth)), filter.NormMultiplier, baseline,
                    levelDivHeight);
  };
  canvas.MoveTo(0, row(0));
  for (int i = 0; i <= FreqDivisions * freqDivWidth; ++i) canvas.LineTo(i, row(i));
}
