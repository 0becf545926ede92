/*
 * Tests TCanvas::Ellipse against an integer model of the pixels inside an ellipse inscribed in a
 * half-open rectangle: exact small pictures, outline rules over many sizes, the extremes of a
 * 239-pixel circle, and empty rectangles. InEllipse and OnOutline decide membership without the
 * canvas, so every pixel of a drawn outline can be compared with them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Canvas.h"
#include "PixelText.h"
#include "Surface.h"

namespace {

// The pixels of the ellipse inscribed in columns x1..x2-1 and rows y1..y2-1: with the
// half-axes a = (w - 1) / 2, b = (h - 1) / 2, ((x - cx) / (a + 1/2))^2 + ((y - cy) / (b + 1/2))^2
// <= 1, decided in doubled integer coordinates.
bool InEllipse(int x, int y, int x1, int y1, int x2, int y2) {
  // Half-open bounds: columns x1..x2-1 and rows y1..y2-1, so nothing outside them is ever part of
  // the ellipse.
  if (x < x1 || x >= x2 || y < y1 || y >= y2) return false;
  const long long w = x2 - x1, h = y2 - y1;
  // Doubling puts the centre at the integer x1 + x2 - 1 and turns the half-axes a + 1/2 into w and
  // h; for columns 1..7 (w = 7) the centre doubles to 8 and pixel 1 gives X = -6.
  const long long X = 2LL * x - (x1 + x2 - 1), Y = 2LL * y - (y1 + y2 - 1);
  // The test (X/w)^2 + (Y/h)^2 <= 1 multiplied out, with long long since w*w*h*h for w = h = 239
  // exceeds the int range. For 7 x 7 at 1..8: (1, 4) gives 36*49 = 1764 <= 2401, inside; (1, 2)
  // gives 36*49 + 16*49 = 2548, outside, matching the picture's blank corner.
  return X * X * h * h + Y * Y * w * w <= w * w * h * h;
}

// A pixel of the set with at least one of its four neighbours outside the set lies on the outline.
bool OnOutline(int x, int y, int x1, int y1, int x2, int y2) {
  return InEllipse(x, y, x1, y1, x2, y2) &&
         !(InEllipse(x - 1, y, x1, y1, x2, y2) && InEllipse(x + 1, y, x1, y1, x2, y2) &&
           InEllipse(x, y - 1, x1, y1, x2, y2) && InEllipse(x, y + 1, x1, y1, x2, y2));
}

TEST(EllipseTest, SevenBySevenIsTheClassicCircle) {
  TSurface s(9, 9, clWhite);
  TCanvas canvas(&s);
  canvas.Brush.Style = bsClear;
  canvas.Ellipse(1, 1, 8, 8);
  EXPECT_EQ(PixelText(s, TRect{0, 0, 9, 9}, {{'.', clWhite}, {'X', clBlack}}),
            Rows({".........",
                  "...XXX...",
                  "..X...X..",
                  ".X.....X.",
                  ".X.....X.",
                  ".X.....X.",
                  "..X...X..",
                  "...XXX...",
                  "........."}));
}

TEST(EllipseTest, BrushFillsInsideThePenOutline) {
  TSurface s(9, 9, clWhite);
  TCanvas canvas(&s);
  canvas.Brush.Color = clRed;
  canvas.Ellipse(1, 1, 8, 8);
  EXPECT_EQ(PixelText(s, TRect{0, 0, 9, 9}, {{'.', clWhite}, {'X', clBlack}, {'o', clRed}}),
            Rows({".........",
                  "...XXX...",
                  "..XoooX..",
                  ".XoooooX.",
                  ".XoooooX.",
                  ".XoooooX.",
                  "..XoooX..",
                  "...XXX...",
                  "........."}));

  // With a clear pen the lime fill also takes the former outline pixels such as (4, 1), leaving no
  // black at all.
  canvas.Pen.Style = psClear;
  canvas.Brush.Color = clLime;
  canvas.Ellipse(1, 1, 8, 8);
  EXPECT_EQ(CountColor(s, TRect{0, 0, 9, 9}, clBlack), 0) << "a clear pen fills the whole shape";
  EXPECT_EQ(s.Pixel(4, 1), clLime);
}

// Rules over whole ellipses of odd and even sizes: the outline is the set's pixels with a
// four-neighbour outside it, it reaches every side of the rectangle and nothing outside it,
// and it is mirror symmetric in both directions.
TEST(EllipseTest, OutlineFollowsTheRuleForAnySize) {
  static const struct {
    const char* name;
    int x1, y1, x2, y2;
  } cases[] = {
      {"the unit circle of the plane", 40, 40, 279, 279},
      {"even width and height", 5, 7, 25, 19},
      {"odd width, even height", 3, 3, 30, 12},
      {"tall and thin", 10, 2, 13, 40},
      {"one pixel", 6, 6, 7, 7},
      {"two by two", 6, 6, 8, 8},
      {"corners given the other way round", 25, 19, 5, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The model uses sorted corners while Ellipse gets them as written, so the swapped case
    // requires Ellipse to order them itself.
    const int x1 = std::min(c.x1, c.x2), x2 = std::max(c.x1, c.x2);
    const int y1 = std::min(c.y1, c.y2), y2 = std::max(c.y1, c.y2);
    // Three spare columns and rows past the rectangle let stray pixels beyond its right and bottom
    // edges show up as mismatches.
    TSurface s(x2 + 3, y2 + 3, clWhite);
    TCanvas canvas(&s);
    canvas.Brush.Style = bsClear;
    canvas.Ellipse(c.x1, c.y1, c.x2, c.y2);
    int wrong = 0;
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x) {
        const bool expected = OnOutline(x, y, x1, y1, x2, y2);
        const bool actual = s.Pixel(x, y) == clBlack;
        // Only the first five mismatches are reported, keeping the output short for the large
        // circle.
        if (expected != actual && ++wrong <= 5)
          ADD_FAILURE() << "(" << x << ", " << y << "): expected " << (expected ? "outline" : "empty") << ", got "
                        << (actual ? "black" : "white");
        if (actual) {
          // Within columns x1..x2-1 the mirror of x is x1 + x2 - 1 - x, and likewise for rows.
          EXPECT_EQ(s.Pixel(x1 + x2 - 1 - x, y), clBlack) << "left-right mirror of (" << x << ", " << y << ")";
          EXPECT_EQ(s.Pixel(x, y1 + y2 - 1 - y), clBlack) << "top-bottom mirror of (" << x << ", " << y << ")";
        }
      }
    EXPECT_EQ(wrong, 0);
    // Every side of the rectangle is touched.
    EXPECT_GT(CountColor(s, TRect{x1, y1, x1 + 1, y2}, clBlack), 0) << "left column";
    EXPECT_GT(CountColor(s, TRect{x2 - 1, y1, x2, y2}, clBlack), 0) << "right column";
    EXPECT_GT(CountColor(s, TRect{x1, y1, x2, y1 + 1}, clBlack), 0) << "top row";
    EXPECT_GT(CountColor(s, TRect{x1, y2 - 1, x2, y2}, clBlack), 0) << "bottom row";
  }
}

TEST(EllipseTest, UnitCircleExtremes) {
  TSurface s(318, 318, clWhite);
  TCanvas canvas(&s);
  canvas.Brush.Style = bsClear;
  // Width and height 239 are odd, so the centre is pixel 159 and the outline must span columns and
  // rows 40..278 exactly.
  canvas.Ellipse(40, 40, 279, 279);
  int left = 318, right = -1, top = 318, bottom = -1;
  for (int y = 0; y < 318; ++y)
    for (int x = 0; x < 318; ++x)
      if (s.Pixel(x, y) == clBlack) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  EXPECT_EQ(left, 40);
  EXPECT_EQ(right, 278);
  EXPECT_EQ(top, 40);
  EXPECT_EQ(bottom, 278);
  for (TPoint p : {TPoint{40, 159}, TPoint{278, 159}, TPoint{159, 40}, TPoint{159, 278}})
    EXPECT_EQ(s.Pixel(p.x, p.y), clBlack) << "(" << p.x << ", " << p.y << ")";
  EXPECT_EQ(s.Pixel(159, 159), clWhite) << "a clear brush leaves the inside alone";
  // Symmetric about the diagonal as well, being a circle.
  for (int y = 0; y < 318; ++y)
    for (int x = 0; x < 318; ++x)
      if (s.Pixel(x, y) == clBlack) {
        // The rectangle is square, so transposing any black pixel must land on another black
        // pixel.
        ASSERT_EQ(s.Pixel(y, x), clBlack) << "(" << x << ", " << y << ")";
      }
}

TEST(EllipseTest, EmptyRectangleDrawsNothing) {
  TSurface s(10, 10, clWhite);
  TCanvas canvas(&s);
  // Zero width, then zero height: neither paints, so all 100 pixels stay white.
  canvas.Ellipse(3, 3, 3, 8);
  canvas.Ellipse(3, 3, 8, 3);
  EXPECT_EQ(CountColor(s, TRect{0, 0, 10, 10}, clWhite), 100);
}

}  // namespace
