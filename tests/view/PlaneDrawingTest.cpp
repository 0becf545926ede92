/*
 * Repaints the pole-zero plane onto a 318 × 318 surface and checks it pixel by pixel: the cleared
 * map, the unit circle, both axes with their arrow heads, the seven axis texts, the markers and
 * the recomputed map beneath them. DrawArrow and DrawLine are also checked on small surfaces of
 * their own, including that they hand the pen and brush back as they found them. Shapes are
 * compared as text pictures from InkText, 'X' for black and '.' for anything else.
 */
#include <gtest/gtest.h>

#include "ArrowDrawing.h"
#include "LevelColor.h"
#include "MagnitudeMap.h"
#include "PlaneDrawing.h"
#include "ViewTestSupport.h"

namespace {

const PlaneGeometry Plane = PlaneGeometry::ForPaintBox(318, 318);
const TRect Whole{0, 0, 318, 318};

// The plane's repaint of a set on a 318 x 318 paint box whose canvas holds the main
// window's font and the button-face brush, with a cleared map.
struct PaintedPlane {
  Window w{318, 318};
  TBitmap map;
  FilterModel filter;
  PaintedPlane(const std::vector<Complex>& poles, const std::vector<Complex>& zeros) : filter(WithPoints(poles, zeros)) {
    map.PixelFormat = pf32bit;
    map.SetHeight(318);
    map.SetWidth(318);
    // The map is cleared to level 0 before PaintPlane, so a test can tell a recomputed word from
    // an untouched one.
    ClearMap(map);
    PaintPlane(w.canvas, map, filter, Plane);
  }
  bool Black(int x, int y) const { return w.surface.Pixel(x, y) == clBlack; }
  // The 9 × 9 block centred on (x, y), the size of the Cross and Circle pictures.
  std::string Around(int x, int y) const { return InkText(w.surface, TRect{x - 4, y - 4, x + 5, y + 5}, clBlack); }
};

// A pole marker: two diagonals reaching three pixels from the centre, inside a clear border one
// pixel wide.
const std::string Cross = Rows({".........", ".X.....X.", "..X...X..", "...X.X...", "....X....", "...X.X...",
                                "..X...X..", ".X.....X.", "........."});
// A zero marker, a ring three pixels out; like Cross it is nine rows of nine characters, each row
// ended by a newline.
const std::string Circle = Rows({".........", "...XXX...", "..X...X..", ".X.....X.", ".X.....X.", ".X.....X.",
                                 "..X...X..", "...XXX...", "........."});

TEST(PlaneDrawingTest, EmptyPlaneShowsCircleAxesAndGreen) {
  const PaintedPlane p({}, {});
  EXPECT_EQ(p.w.surface.Pixel(100, 100), RGB(0, 178, 0)) << "the cleared map";
  EXPECT_EQ(p.w.surface.Pixel(300, 300), RGB(0, 178, 0));
  // The unit circle reaches columns and rows 40 and 278 and no further.
  for (int y : {60, 100, 200, 250}) {  // rows clear of the texts
    SCOPED_TRACE(testing::Message() << "row " << y);
    int left = -1, right = -1;
    for (int x = 0; x < 159; ++x)
      if (p.Black(x, y) && left < 0) left = x;
    for (int x = 317; x > 159; --x)
      if (p.Black(x, y) && right < 0) right = x;
    // The circle's radius is 119 pixels about centre 159, so it spans 159 − 119 = 40 to 159 + 119
    // = 278; each row's ink must stay inside that and be mirrored about column 159.
    EXPECT_GE(left, 40);
    EXPECT_LE(right, 278);
    EXPECT_EQ(left + right, 318) << "symmetric about column 159";
  }
  EXPECT_TRUE(p.Black(40, 150) && p.Black(278, 150) && p.Black(150, 40) && p.Black(150, 278));
  EXPECT_FALSE(p.Black(39, 150) || p.Black(279, 150) || p.Black(150, 39) || p.Black(150, 279));

  // The real axis from column 10 to its tip at 307, the imaginary axis from row 307 up to 10.
  for (int x = 10; x <= 307; ++x) EXPECT_TRUE(p.Black(x, 159)) << "real axis, column " << x;
  for (int y = 10; y <= 307; ++y) EXPECT_TRUE(p.Black(159, y)) << "imaginary axis, row " << y;
  EXPECT_FALSE(p.Black(9, 159) || p.Black(308, 159) || p.Black(159, 9) || p.Black(159, 308));
}

TEST(PlaneDrawingTest, ArrowHeadsOfTheAxes) {
  const PaintedPlane p({}, {});
  // The real axis ends at 307 and its head reaches back six pixels and two to each side, hence
  // (301, 157) and (301, 161).
  for (TPoint v : {TPoint{307, 159}, TPoint{301, 157}, TPoint{303, 159}, TPoint{301, 161}})
    EXPECT_TRUE(p.Black(v.x, v.y)) << "real axis head (" << v.x << ", " << v.y << ")";
  for (TPoint v : {TPoint{159, 10}, TPoint{159, 14}, TPoint{161, 16}})
    EXPECT_TRUE(p.Black(v.x, v.y)) << "imaginary axis head (" << v.x << ", " << v.y << ")";
  // The second point of the imaginary axis head may land on row 15 or 16, so either is accepted.
  EXPECT_TRUE(p.Black(157, 16) || p.Black(157, 15)) << "imaginary axis head, second point";
  EXPECT_TRUE(p.Black(305, 159) && p.Black(159, 12)) << "filled";
  EXPECT_FALSE(p.Black(300, 156) || p.Black(300, 162) || p.Black(156, 17) || p.Black(162, 17)) << "nothing beyond";
}

// Each of the seven texts is inked in its cell exactly as when drawn alone.
TEST(PlaneDrawingTest, AxisTexts) {
  const PaintedPlane p({}, {});
  static const struct {
    const char* text;
    int x, y;
    const char* font;
    TFontStyles style;
  } cases[] = {
      {"1", 282, 160, "Times New Roman", fsNone},  {"0", 151, 160, "Times New Roman", fsNone},
      {"-1", 28, 160, "Times New Roman", fsNone},  {"j", 165, 22, "Times New Roman", fsItalic},
      {"- j", 164, 279, "Times New Roman", fsItalic}, {"実軸", 282, 143, "ＭＳ Ｐゴシック", fsNone},
      {"虚軸", 163, 10, "ＭＳ Ｐゴシック", fsNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    TFont font = p.w.canvas.Font;
    font.Name = c.font;
    font.Style = c.style;
    // Each text is drawn alone in a copy of the canvas font with the case's name and style; its
    // ink must match the painted cell exactly, so any shift or overlap fails.
    const TextInk alone = InkOfText(font, c.x, c.y, c.text);
    EXPECT_GT(alone.ink, 0);
    EXPECT_EQ(CountColor(p.w.surface, alone.cell, ColorToRGB(clWindowText)), alone.ink);
  }
  // PaintPlane leaves the canvas with the last text's font and a plain style, and keeps the canvas
  // height of −12.
  EXPECT_EQ(p.w.canvas.Font.Name, "ＭＳ Ｐゴシック") << "the last font is kept";
  EXPECT_EQ(p.w.canvas.Font.Style, fsNone);
  EXPECT_EQ(p.w.canvas.Font.Height, -12) << "the height is the canvas's";
}

TEST(PlaneDrawingTest, Markers) {
  static const struct {
    const char* name;
    std::vector<Complex> poles, zeros;
    TPoint centre;
    std::string shape;
  } cases[] = {
      {"pole at 0.5 + 0.5j, its conjugate's place", {{0.5, 0.5}}, {}, {218, 218}, Cross},
      {"pole at 0.5 + 0.5j, its own place", {{0.5, 0.5}}, {}, {218, 100}, Cross},
      {"zero at 0.5 + 0.5j, its conjugate's place", {}, {{0.5, 0.5}}, {218, 218}, Circle},
      {"zero at 0.5 + 0.5j, its own place", {}, {{0.5, 0.5}}, {218, 100}, Circle},
      {"a second zero at -0.5 + 0.5j", {}, {{0.5, 0.5}, {-0.5, 0.5}}, {99, 100}, Circle},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PaintedPlane p(c.poles, c.zeros);
    // 0.5 is 59.5 pixels from the centre, so the pole at 0.5 + 0.5j shows at column 218, row 100,
    // its conjugate at row 218, and a zero at −0.5 + 0.5j at column 99.
    EXPECT_EQ(p.Around(c.centre.x, c.centre.y), c.shape);
  }
}

// A point on the real axis: both markers coincide on the axis row.
TEST(PlaneDrawingTest, MarkersOnTheRealAxis) {
  const std::string axisRow = "XXXXXXXXX\n";
  std::string circle = Circle, cross = Cross;
  // Each picture row is nine characters and a newline, so row 4 starts at character 40; on the
  // axis the marker's middle row becomes solid axis ink.
  circle.replace(4 * 10, 10, axisRow);
  cross.replace(4 * 10, 10, axisRow);
  EXPECT_EQ(PaintedPlane({}, {{-0.5, 0}}).Around(99, 159), circle) << "zero at -0.5";
  EXPECT_EQ(PaintedPlane({{-0.5, 0}}, {}).Around(99, 159), cross) << "pole at -0.5";
}

// The overlays stand on the new map: away from them the surface shows the recomputed map.
TEST(PlaneDrawingTest, OverlaysOverTheNewMap) {
  const PaintedPlane p({{0.5, 0.5}}, {});
  const std::uint32_t word = p.map.ScanLine(250)[250];
  EXPECT_NE(word, LevelColor(0)) << "the map was recomputed";
  // Pixel (250, 250) lies outside the circle and off the axes and markers, so the surface there
  // shows the recomputed map word.
  EXPECT_EQ(p.w.surface.Pixel(250, 250), TSurface::ColorOf(word));
  EXPECT_TRUE(p.Black(218, 218)) << "marker over the map";
}

TEST(PlaneDrawingTest, ArrowHeadsAndRestoredCanvas) {
  static const struct {
    const char* name;
    TPoint from, to;
    int size, heads;
    std::vector<TPoint> inked, empty;
  } cases[] = {
      {"one head at the end", {10, 20}, {50, 20}, 6, 1, {{50, 20}, {44, 18}, {46, 20}, {44, 22}}, {{16, 22}, {16, 18}}},
      {"heads 0 is one head too", {10, 20}, {50, 20}, 6, 0, {{50, 20}, {44, 18}, {44, 22}}, {{16, 22}, {16, 18}}},
      {"two heads", {10, 20}, {50, 20}, 6, 2, {{50, 20}, {44, 22}, {10, 20}, {16, 22}, {14, 20}, {16, 18}}, {}},
      {"diagonal", {10, 10}, {40, 40}, 10, 1, {{40, 40}, {36, 31}, {36, 36}, {31, 36}}, {{40, 41}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TSurface s(60, 60, clWhite);
    TCanvas canvas(&s);
    canvas.Pen.Color = clRed;
    canvas.Pen.Width = 3;
    canvas.Brush.Color = clBlue;
    canvas.Brush.Style = bsClear;
    // heads 0 still draws one head at the end, and 2 adds one at the start; the empty points lie
    // where a start head would be.
    DrawArrow(canvas, c.from.x, c.from.y, c.to.x, c.to.y, c.size, c.heads);
    for (TPoint v : c.inked) EXPECT_EQ(s.Pixel(v.x, v.y), clRed) << "(" << v.x << ", " << v.y << ")";
    for (TPoint v : c.empty) EXPECT_EQ(s.Pixel(v.x, v.y), clWhite) << "(" << v.x << ", " << v.y << ")";
    // With the brush blue but clear, finding no blue pixel shows that neither the head's fill nor
    // its outline takes the brush colour.
    EXPECT_EQ(CountColor(s, TRect{0, 0, 60, 60}, clBlue), 0) << "fill and outline take the pen colour";
    EXPECT_EQ(canvas.Brush.Color, clBlue);
    EXPECT_EQ(canvas.Brush.Style, bsClear);
    EXPECT_EQ(canvas.Pen.Width, 3);
    EXPECT_EQ(canvas.Pen.Color, clRed);
    EXPECT_EQ(canvas.PenPos, (TPoint{c.to.x, c.to.y}));
  }
}

TEST(PlaneDrawingTest, DrawLineLeavesTheEndOut) {
  TSurface s(8, 3, clWhite);
  TCanvas canvas(&s);
  // From (1, 1) to (6, 1) only columns 1 to 5 are inked: the end pixel is left out, while the pen
  // still ends at (6, 1).
  DrawLine(canvas, 1, 1, 6, 1);
  EXPECT_EQ(InkText(s, TRect{0, 0, 8, 3}, clBlack), Rows({"........", ".XXXXX..", "........"}));
  EXPECT_EQ(canvas.PenPos, (TPoint{6, 1}));
}

}  // namespace
