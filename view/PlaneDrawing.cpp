/*
 * Draws the z-plane's foreground over the magnitude bitmap: the unit circle, labelled arrowed
 * axes, crosses for poles and circles for zeros. Each marker is drawn again at its mirror row, so
 * one stored point shows a conjugate pair. PaintPlane decides the order of map, markers and axes.
 */
#include "PlaneDrawing.h"

#include "MagnitudeMap.h"
#include "FontNames.h"
#include "Truncate.h"

namespace {
// The axes reach this many radii to either side of the centre.
constexpr double AxisReach = 1.25;
// Length of the axis arrow heads in pixels.
constexpr int AxisHeadSize = 6;
// Markers reach this far from their centre pixel: 7 x 7 pixels.
constexpr int MarkerReach = 3;

const char* const NumberFont = "Times New Roman";
const char* const AxisNameFont = ProportionalGothic;
}  // namespace

void DrawPlaneAxes(TCanvas& canvas, const PlaneGeometry& g) {
  const int CX = g.CenterX;
  const int CY = g.CenterY;
  const int R = g.Radius;
  canvas.Pen.Width = 1;
  canvas.Pen.Color = clBlack;
  canvas.Brush.Style = bsClear;
  // Ellipse leaves out its right and bottom edge, so the +1 makes the circle span CX - R to CX +
  // R. With CX 150 and R 100 that is 50 to 250.
  canvas.Ellipse(CX - R, CY - R, CX + R + 1, CY + R + 1);
  DrawArrow(canvas, TruncToInt(CX - AxisReach * R), CY, TruncToInt(CX + AxisReach * R), CY, AxisHeadSize, 1);
  // Pixel rows grow downward, so this axis runs from below the centre to above it.
  DrawArrow(canvas, CX, TruncToInt(CY + AxisReach * R), CX, TruncToInt(CY - AxisReach * R), AxisHeadSize, 1);

  canvas.Brush.Style = bsClear;
  canvas.Font.Name = NumberFont;
  canvas.Font.Style = fsNone;
  canvas.TextOut(CX + R + 4, CY + 1, "1");
  canvas.TextOut(CX - 8, CY + 1, "0");
  canvas.TextOut(CX - R - 12, CY + 1, "-1");
  canvas.Font.Style = fsItalic;
  canvas.TextOut(CX + 6, CY - R - 18, "j");
  canvas.TextOut(CX + 5, CY + R + 1, "- j");
  canvas.Font.Style = fsNone;
  canvas.Font.Name = AxisNameFont;
  canvas.TextOut(CX + R + 4, CY - 16, "実軸");
  canvas.TextOut(CX + 4, CY - R - 30, "虚軸");
}

void DrawPoleMarker(TCanvas& canvas, const PlaneGeometry& g, Complex z) {
  const TPoint p = g.ZToPixel(z);
  const int col = p.x;
  const int row = p.y;
  // The conjugate's row, used for the second cross.
  const int q = g.MirrorRow(row);
  const int r = MarkerReach;
  // Each line leaves out its end pixel, so each covers 7 pixels.
  DrawLine(canvas, col - r, row - r, col + r + 1, row + r + 1);
  DrawLine(canvas, col + r, row - r, col - r - 1, row + r + 1);
  DrawLine(canvas, col - r, q + r, col + r + 1, q - r - 1);
  DrawLine(canvas, col + r, q + r, col - r - 1, q - r - 1);
}

void DrawZeroMarker(TCanvas& canvas, const PlaneGeometry& g, Complex z) {
  const TPoint p = g.ZToPixel(z);
  const int q = g.MirrorRow(p.y);
  const int r = MarkerReach;
  // Pen and brush come from DrawMarkers; with a clear brush only the outline is drawn.
  canvas.Ellipse(p.x - r, p.y - r, p.x + r + 1, p.y + r + 1);
  canvas.Ellipse(p.x - r, q - r, p.x + r + 1, q + r + 1);
}

void DrawMarkers(TCanvas& canvas, const PlaneGeometry& g, const PoleZeroSet& set) {
  // The marker functions set no pen or brush themselves, so these settings apply to every marker.
  canvas.Pen.Color = clBlack;
  canvas.Brush.Style = bsClear;
  for (int i = 0; i < set.PoleCount; ++i) DrawPoleMarker(canvas, g, set.Poles[i]);
  for (int i = 0; i < set.ZeroCount; ++i) DrawZeroMarker(canvas, g, set.Zeros[i]);
}

void PaintPlane(TCanvas& canvas, TBitmap& map, FilterModel& filter, const PlaneGeometry& g, MapWorkspace* rows) {
  // The bitmap as it stands goes up with its markers and axes before the slower recomputation.
  // DrawMagnitudeMap then draws over everything from (0, 0), so markers and axes are drawn again
  // on top.
  canvas.Draw(0, 0, map);
  DrawMarkers(canvas, g, filter.Set);
  DrawPlaneAxes(canvas, g);
  DrawMagnitudeMap(canvas, map, filter, g, rows);
  DrawMarkers(canvas, g, filter.Set);
  DrawPlaneAxes(canvas, g);
}
