#include "LevelLegend.h"

#include "LevelColor.h"
#include "ArrowDrawing.h"
#include "Text.h"
#include "Truncate.h"

namespace {
// One tick per this many decibels, TicksEachSide of them above and below 0 dB.
constexpr int DecibelsPerTick = 10;
constexpr int TicksEachSide = 3;
// The bar shows every second level, one row each.
constexpr int LevelsPerRow = 2;
// Gap between the plane's right edge and the colour bar.
constexpr int BarGap = 35;
// Width of the colour bar in pixels.
constexpr int BarWidth = 10;
// The scale line stands ScaleOffset pixels left of the bar; ticks reach TickLength right of it.
constexpr int ScaleOffset = 10;
constexpr int TickLength = 6;
// Half the height of the scale line.
constexpr int ScaleHalfHeight = 128;
// Labels start LabelOffset pixels left of the bar and stand LabelRise pixels above their tick.
constexpr int LabelOffset = 30;
constexpr double LabelRise = 4;
// The unit stands UnitRise pixels above the top tick.
constexpr double UnitRise = 20;

const char* const LegendFont = "ＭＳ ゴシック";

// Rows per tick: the decibels of a tick times LevelScale levels per decibel, two per row.
constexpr double RowsPerTick = static_cast<double>(DecibelsPerTick) / LevelsPerRow * LevelScale;
}  // namespace

TPoint LegendOrigin(int panelLeft, int panelTop, const PlaneGeometry& g) {
  return TPoint{panelLeft + 2 * g.CenterX + BarGap, panelTop + g.CenterY};
}

void DrawLevelLegend(TCanvas& canvas, TPoint origin) {
  const int ox = origin.x;
  const int oy = origin.y;
  canvas.Pen.Color = clBlack;
  canvas.Font.Name = LegendFont;
  canvas.Brush.Style = bsClear;

  const int scaleX = ox - ScaleOffset;
  DrawLine(canvas, scaleX, oy + ScaleHalfHeight, scaleX, oy - ScaleHalfHeight);
  for (int i = -TicksEachSide; i <= TicksEachSide; ++i) {
    const int y = TruncToInt(oy - RowsPerTick * i);
    DrawLine(canvas, scaleX, y, scaleX + TickLength, y);
    canvas.TextOut(ox - LabelOffset, TruncToInt(oy - RowsPerTick * i - LabelRise), Format("%3d", DecibelsPerTick * i));
  }
  canvas.TextOut(ox - LabelOffset, TruncToInt(oy - RowsPerTick * TicksEachSide - UnitRise), "(dB)");

  // Negative levels above the origin, positive below; row oy gets level -1, then level 1.
  for (int j = -MaxColorLevel; j <= MaxColorLevel; j += LevelsPerRow) {
    canvas.Pen.Color = LevelColor(j);
    const int y = oy + j / LevelsPerRow;
    DrawLine(canvas, ox, y, ox + BarWidth, y);
  }
}
