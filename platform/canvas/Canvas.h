#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "Bitmap.h"
#include "Brush.h"
#include "Color.h"
#include "Font.h"
#include "Geometry.h"
#include "Pen.h"
#include "Text.h"

class TSurface;

// Draws on a surface through an origin and a clip rectangle (both in surface pixels).
// Coordinates given to the drawing operations are relative to the origin. Pen, brush,
// font and pen position are kept between calls.
class TCanvas {
public:
  TCanvas() = default;
  explicit TCanvas(TSurface* surface);  // origin (0, 0), clipped to the whole surface

  TPen Pen;
  TBrush Brush;
  TFont Font;
  TPoint PenPos;

  // Puts the pen at (x, y) without drawing.
  void MoveTo(int x, int y);
  // Paints the line from the pen position to (x, y): the start pixel is painted, the end
  // pixel is left out, one pixel per step along the longer axis; leaves the pen at (x, y).
  void LineTo(int x, int y);
  // The ellipse inscribed in columns x1..x2-1 and rows y1..y2-1 (the right and bottom
  // edge excluded): filled with the brush unless it is clear, outlined with the pen.
  void Ellipse(int x1, int y1, int x2, int y2);
  // The closed polygon through the points: filled with the brush unless it is clear, then
  // every edge outlined with the pen, so every vertex is inked.
  void Polygon(const std::vector<TPoint>& points);
  // The text with the top-left corner of its cell at (x, y), in the font's colour; the
  // cell is filled with the brush unless it is clear. Leaves the pen after the text.
  void TextOut(int x, int y, const UnicodeString& text);
  int TextWidth(const UnicodeString& text) const;
  int TextHeight(const UnicodeString& text) const;
  // Copies the bitmap with its top-left corner at (x, y).
  void Draw(int x, int y, const TBitmap& bitmap);
  // Fills the rectangle with the brush colour.
  void FillRect(const TRect& rect);

  // Reads back a pixel (relative to the origin) as a 0x00BBGGRR colour.
  TColor Pixel(int x, int y) const;

  // Wiring by the platform: where this canvas draws.
  void Attach(TSurface* surface, TPoint origin, TRect clip);
  TSurface* Surface() const { return surface_; }
  TPoint Origin() const { return origin_; }
  TRect ClipRect() const { return clip_; }

private:
  void Plot(int x, int y, std::uint32_t word);  // x, y relative to the origin
  void HorizontalSpan(int x1, int x2, int y, std::uint32_t word);
  void Line(TPoint from, TPoint to, std::uint32_t word);  // end pixel left out

  TSurface* surface_ = nullptr;
  TPoint origin_;
  TRect clip_;
};

// Platform-internal: the canvas's surface, origin and clip rectangle, cut down to the
// surface, for the pixel writers.
struct RasterTarget;
RasterTarget TargetOf(const TCanvas& canvas);
