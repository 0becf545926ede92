#include "ArrowDrawing.h"

#include <cmath>
#include <vector>

#include "Truncate.h"

namespace {
// A barb stands this share of the head's length to the side of the shaft.
constexpr double BarbSpread = 0.4;
// The notch between the barbs lies this share of the head's length back from the tip.
constexpr double NotchDepth = 0.7;

// The head with its tip at (x, y), whose offsets, truncated toward zero per component, are applied with
// `sign`: -1 sweeps the barbs back from the end of the line, +1 forward from its start.
std::vector<TPoint> Head(int x, int y, double c, double s, int size, int sign) {
  const double S = size;
  return {
      TPoint{x, y},
      TPoint{x + sign * TruncToInt(S * (c - BarbSpread * s)), y + sign * TruncToInt(S * (s + BarbSpread * c))},
      TPoint{x + sign * TruncToInt(NotchDepth * S * c), y + sign * TruncToInt(NotchDepth * S * s)},
      TPoint{x + sign * TruncToInt(S * (c + BarbSpread * s)), y - sign * TruncToInt(S * (BarbSpread * c - s))},
  };
}
}  // namespace

void DrawLine(TCanvas& canvas, int x1, int y1, int x2, int y2) {
  canvas.MoveTo(x1, y1);
  canvas.LineTo(x2, y2);
}

void DrawArrow(TCanvas& canvas, int x1, int y1, int x2, int y2, int size, int heads) {
  const TColor brushColor = canvas.Brush.Color;
  const TBrushStyle brushStyle = canvas.Brush.Style;
  const int penWidth = canvas.Pen.Width;
  canvas.Brush.Color = canvas.Pen.Color;
  canvas.Brush.Style = bsSolid;
  canvas.Pen.Width = 1;

  DrawLine(canvas, x1, y1, x2, y2);
  const double theta = std::atan2(static_cast<double>(y2 - y1), static_cast<double>(x2 - x1));
  const double c = std::cos(theta);
  const double s = std::sin(theta);
  canvas.Polygon(Head(x2, y2, c, s, size, -1));
  if (heads == 2) canvas.Polygon(Head(x1, y1, c, s, size, +1));

  // The colour before the style: setting a colour may turn a clear brush solid.
  canvas.Brush.Color = brushColor;
  canvas.Brush.Style = brushStyle;
  canvas.Pen.Width = penWidth;
}
