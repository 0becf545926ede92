/*
 * Tests TCanvas::LineTo on fresh white surfaces: a property check of lines in every direction
 * against the ideal line, exact pictures of short lines, zero-length and clear-pen lines,
 * polylines, a wide pen and colour resolution. Each line runs from the pen position left by MoveTo
 * or the previous LineTo, and the tests require the start pixel painted and the end pixel left
 * empty.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "Canvas.h"
#include "PixelText.h"
#include "Surface.h"

namespace {

// Collects the black pixels in row order, so their count and positions can be checked against the
// ideal line.
std::vector<TPoint> BlackPixels(const TSurface& s) {
  std::vector<TPoint> pixels;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if (s.Pixel(x, y) == clBlack) pixels.push_back(TPoint{x, y});
  return pixels;
}

// Draws a single line on a fresh white surface and returns it as 'X' and '.' rows, to compare with
// an expected picture string.
std::string Line(int width, int height, TPoint from, TPoint to) {
  TSurface s(width, height, clWhite);
  TCanvas canvas(&s);
  canvas.MoveTo(from.x, from.y);
  canvas.LineTo(to.x, to.y);
  return PixelText(s, TRect{0, 0, width, height}, {{'.', clWhite}, {'X', clBlack}});
}

// Lines from the centre of a 41 x 41 surface into every octant, along the axes and the
// diagonals: the start pixel is painted, the end pixel is not, there is exactly one pixel
// per step of the longer axis, each within half a pixel of the ideal line, nothing else,
// and the pen ends at the end point.
TEST(LineTest, EveryDirectionFollowsTheLineRules) {
  static const struct {
    const char* name;
    TPoint to;
  } cases[] = {
      {"east, shallow", {33, 25}},     {"south, steep", {25, 33}},      {"south-west, steep", {15, 33}},
      {"west, shallow", {7, 25}},      {"west-north, shallow", {7, 15}}, {"north-west, steep", {15, 7}},
      {"north-east, steep", {25, 7}},  {"east-north, shallow", {33, 15}}, {"east", {33, 20}},
      {"south", {20, 33}},             {"west", {7, 20}},               {"north", {20, 7}},
      {"south-east diagonal", {33, 33}}, {"north-west diagonal", {7, 7}}, {"long and flat", {40, 21}},
      {"long and tall", {19, 0}},      {"one step", {21, 20}},          {"slope one half", {28, 24}},
  };
  const TPoint from{20, 20};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TSurface s(41, 41, clWhite);
    TCanvas canvas(&s);
    canvas.MoveTo(from.x, from.y);
    canvas.LineTo(c.to.x, c.to.y);
    EXPECT_EQ(canvas.PenPos, c.to);
    EXPECT_EQ(s.Pixel(from.x, from.y), clBlack) << "start pixel";
    EXPECT_EQ(s.Pixel(c.to.x, c.to.y), clWhite) << "end pixel";

    const int dx = c.to.x - from.x;
    const int dy = c.to.y - from.y;
    // The step count is the longer axis's length, which equals the pixel count because the end
    // pixel is left out.
    const int n = std::max(std::abs(dx), std::abs(dy));
    // Ties go to x, so the 45-degree diagonals step along x.
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const std::vector<TPoint> pixels = BlackPixels(s);
    EXPECT_EQ(static_cast<int>(pixels.size()), n) << "one pixel per step";
    for (int k = 0; k < n; ++k) {
      const int major = (xMajor ? from.x : from.y) + k * ((xMajor ? dx : dy) < 0 ? -1 : 1);
      // For the case to (28, 24): dx = 8, dy = 4, n = 8; at k = 1 the major x is 21 and the ideal
      // minor y is 20.5, so rows 20 and 21 are both within half a pixel and exactly one of them
      // must be black.
      const double ideal = (xMajor ? from.y : from.x) + static_cast<double>(k) * (xMajor ? dy : dx) / n;
      const auto at = std::count_if(pixels.begin(), pixels.end(), [&](TPoint p) {
        return (xMajor ? p.x : p.y) == major && std::fabs((xMajor ? p.y : p.x) - ideal) <= 0.5;
      });
      // Together with the total count of n, exactly one match per step leaves no room for pixels
      // off the line.
      EXPECT_EQ(at, 1) << "step " << k << ": major " << major << ", ideal minor " << ideal;
    }
  }
}

// Reversing direction shifts the pixels by one because the start is painted and the end is not:
// rightward from 1 to 5 paints columns 1..4, leftward from 5 to 1 paints columns 2..5.
TEST(LineTest, ExactPixelsOfStraightLines) {
  static const struct {
    const char* name;
    int width, height;
    TPoint from, to;
    const char* expected;
  } cases[] = {
      {"rightward", 7, 3, {1, 1}, {5, 1}, ".......\n.XXXX..\n.......\n"},
      {"leftward", 7, 3, {5, 1}, {1, 1}, ".......\n..XXXX.\n.......\n"},
      {"downward", 3, 6, {1, 1}, {1, 4}, "...\n.X.\n.X.\n.X.\n...\n...\n"},
      {"upward", 3, 6, {1, 4}, {1, 1}, "...\n...\n.X.\n.X.\n.X.\n...\n"},
      {"45 degrees down-right", 6, 6, {1, 1}, {5, 5}, "......\n.X....\n..X...\n...X..\n....X.\n......\n"},
      {"45 degrees up-left", 6, 6, {5, 5}, {1, 1}, "......\n......\n..X...\n...X..\n....X.\n.....X\n"},
      {"45 degrees down-left", 6, 6, {5, 1}, {1, 5}, "......\n.....X\n....X.\n...X..\n..X...\n......\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Line(c.width, c.height, c.from, c.to), c.expected);
  }
}

TEST(LineTest, ZeroLengthAndClearPenPaintNothingButMoveThePen) {
  TSurface s(8, 8, clWhite);
  TCanvas canvas(&s);
  canvas.MoveTo(3, 3);
  canvas.LineTo(3, 3);
  EXPECT_EQ(CountColor(s, TRect{0, 0, 8, 8}, clBlack), 0) << "zero length";
  EXPECT_EQ(canvas.PenPos, (TPoint{3, 3}));

  canvas.Pen.Style = psClear;
  canvas.LineTo(7, 3);
  EXPECT_EQ(CountColor(s, TRect{0, 0, 8, 8}, clBlack), 0) << "clear pen";
  EXPECT_EQ(canvas.PenPos, (TPoint{7, 3}));
}

// A polyline: each LineTo starts where the last one stopped, so the corners are painted by
// the segment that leaves them and only the final end stays empty.
TEST(LineTest, PolylineInksEveryCornerButTheLastEnd) {
  TSurface s(6, 6, clWhite);
  TCanvas canvas(&s);
  canvas.MoveTo(1, 1);
  canvas.LineTo(4, 1);
  canvas.LineTo(4, 4);
  canvas.LineTo(1, 4);
  // Corners (4, 1) and (4, 4) are painted by the segments that leave them; (1, 4), the last
  // segment's end, stays white.
  EXPECT_EQ(PixelText(s, TRect{0, 0, 6, 6}, {{'.', clWhite}, {'X', clBlack}}),
            Rows({"......", ".XXXX.", "....X.", "....X.", "..XXX.", "......"}));
}

TEST(LineTest, WidePenCoversItsWidth) {
  TSurface s(12, 11, clWhite);
  TCanvas canvas(&s);
  // A 3-pixel pen along row 5 must cover rows 4 to 6, one row on each side, and no further rows.
  canvas.Pen.Width = 3;
  canvas.MoveTo(2, 5);
  canvas.LineTo(9, 5);
  for (int x = 2; x < 9; ++x) {
    SCOPED_TRACE(x);
    for (int y = 4; y <= 6; ++y) EXPECT_EQ(s.Pixel(x, y), clBlack) << "row " << y;
    EXPECT_EQ(s.Pixel(x, 3), clWhite);
    EXPECT_EQ(s.Pixel(x, 7), clWhite);
  }
}

TEST(LineTest, PenColourIsResolved) {
  TSurface s(4, 2, clWhite);
  TCanvas canvas(&s);
  canvas.Pen.Color = clWindowText;
  canvas.MoveTo(0, 0);
  canvas.LineTo(3, 0);
  // clWindowText is a system colour, so the pixel must equal its ColorToRGB value, while an RGB
  // pen colour is written as given.
  EXPECT_EQ(s.Pixel(1, 0), ColorToRGB(clWindowText));
  canvas.Pen.Color = RGB(10, 20, 30);
  canvas.MoveTo(0, 1);
  canvas.LineTo(3, 1);
  EXPECT_EQ(s.Pixel(2, 1), RGB(10, 20, 30));
}

}  // namespace
