#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Canvas.h"
#include "PixelText.h"
#include "Surface.h"

namespace {

struct Bounds {
  int left, top, right, bottom;  // inclusive
};

Bounds BoundsOf(const std::vector<TPoint>& points) {
  Bounds b{points[0].x, points[0].y, points[0].x, points[0].y};
  for (TPoint p : points) {
    b.left = std::min(b.left, p.x);
    b.right = std::max(b.right, p.x);
    b.top = std::min(b.top, p.y);
    b.bottom = std::max(b.bottom, p.y);
  }
  return b;
}

// The two arrow heads of the plane's axes, drawn with a black pen and a red brush: every
// vertex is inked (the tip included), the points well inside are filled, nothing lies
// outside the vertices' bounding box, and each head is symmetric about its axis.
TEST(PolygonTest, ArrowHeadsAreOutlinedThroughEveryVertexAndFilled) {
  static const struct {
    const char* name;
    std::vector<TPoint> points;
    std::vector<TPoint> inside;  // pixels that only the fill reaches
    bool mirrorRows;             // symmetric about the middle row (else the middle column)
  } cases[] = {
      {"real axis head", {{307, 159}, {301, 157}, {303, 159}, {301, 161}}, {{304, 159}, {305, 159}}, true},
      {"imaginary axis head", {{159, 10}, {157, 16}, {159, 14}, {161, 16}}, {{159, 12}, {159, 13}}, false},
      {"imaginary axis head, barb one row up", {{159, 10}, {157, 15}, {159, 14}, {161, 16}}, {{159, 12}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TSurface s(318, 318, clWhite);
    TCanvas canvas(&s);
    canvas.Brush.Color = clRed;
    canvas.Polygon(c.points);
    for (TPoint p : c.points) EXPECT_EQ(s.Pixel(p.x, p.y), clBlack) << "vertex (" << p.x << ", " << p.y << ")";
    for (TPoint p : c.inside) EXPECT_EQ(s.Pixel(p.x, p.y), clRed) << "inside (" << p.x << ", " << p.y << ")";
    const Bounds b = BoundsOf(c.points);
    const TRect box{b.left, b.top, b.right + 1, b.bottom + 1};
    EXPECT_EQ(CountColor(s, TRect{0, 0, 318, 318}, clWhite),
              318 * 318 - (box.Width() * box.Height() - CountColor(s, box, clWhite)))
        << "nothing outside the bounding box";
    if (c.points[1].y == c.points[3].y || c.points[1].x == c.points[3].x) {
      for (int y = b.top; y <= b.bottom; ++y)
        for (int x = b.left; x <= b.right; ++x) {
          const int mx = c.mirrorRows ? x : b.left + b.right - x;
          const int my = c.mirrorRows ? b.top + b.bottom - y : y;
          EXPECT_EQ(s.Pixel(x, y), s.Pixel(mx, my)) << "(" << x << ", " << y << ") against its mirror";
        }
    }
  }
}

TEST(PolygonTest, ClearBrushOutlinesOnlyAndClearPenFillsOnly) {
  const std::vector<TPoint> square{{1, 1}, {6, 1}, {6, 6}, {1, 6}};
  TSurface s(8, 8, clWhite);
  TCanvas canvas(&s);
  canvas.Brush.Style = bsClear;
  canvas.Polygon(square);
  EXPECT_EQ(PixelText(s, TRect{0, 0, 8, 8}, {{'.', clWhite}, {'X', clBlack}, {'o', clRed}}),
            Rows({"........", ".XXXXXX.", ".X....X.", ".X....X.", ".X....X.", ".X....X.", ".XXXXXX.", "........"}));

  s.Fill(clWhite);
  canvas.Brush.Style = bsSolid;
  canvas.Brush.Color = clRed;
  canvas.Pen.Style = psClear;
  canvas.Polygon(square);
  EXPECT_EQ(CountColor(s, TRect{0, 0, 8, 8}, clBlack), 0);
  EXPECT_EQ(s.Pixel(3, 3), clRed);
  EXPECT_EQ(s.Pixel(1, 1), clRed) << "a corner is on the boundary and filled";
  EXPECT_EQ(s.Pixel(0, 3), clWhite);
  EXPECT_EQ(s.Pixel(7, 3), clWhite);
}

// A five-pointed star drawn through every second vertex: by the even-odd rule the
// pentagon in its middle is outside, the points are inside.
TEST(PolygonTest, FillFollowsTheEvenOddRule) {
  const std::vector<TPoint> star{{20, 2}, {31, 36}, {2, 15}, {38, 15}, {9, 36}};
  TSurface s(41, 41, clWhite);
  TCanvas canvas(&s);
  canvas.Pen.Style = psClear;
  canvas.Brush.Color = clRed;
  canvas.Polygon(star);
  EXPECT_EQ(s.Pixel(20, 22), clWhite) << "the middle pentagon";
  EXPECT_EQ(s.Pixel(20, 8), clRed) << "the top point";
  EXPECT_EQ(s.Pixel(8, 16), clRed) << "the left point";
  EXPECT_EQ(s.Pixel(28, 32), clRed) << "the lower right point";
}

TEST(PolygonTest, PenPositionIsKept) {
  TSurface s(10, 10, clWhite);
  TCanvas canvas(&s);
  canvas.MoveTo(9, 9);
  canvas.Polygon({{1, 1}, {5, 1}, {3, 4}});
  EXPECT_EQ(canvas.PenPos, (TPoint{9, 9}));
}

}  // namespace
