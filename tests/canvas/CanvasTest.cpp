/*
 * Tests TCanvas drawing onto a TSurface: bitmap copies, clipping to an attached origin and clip
 * rectangle, coordinates near the int limits, change notifications, brush colour resolution, pixel
 * reads, and a canvas with no surface. Each case starts from a fresh white surface, draws, then
 * checks pixels either on the surface or through the canvas, whose coordinates are offset by the
 * origin given to Attach.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Bitmap.h"
#include "Canvas.h"
#include "PixelText.h"
#include "Surface.h"

namespace {

// A 3 x 2 pf32bit bitmap whose words are written through ScanLine, shared by the Draw tests so
// results can be checked word for word.
TBitmap SmallBitmap() {
  TBitmap b;
  b.PixelFormat = pf32bit;
  b.SetHeight(2);
  b.SetWidth(3);
  const std::uint32_t words[2][3] = {{0x00123456u, 0x00FF0000u, 0x0000FF00u}, {0x000000FFu, 0x00000000u, 0x00ABCDEFu}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) b.ScanLine(y)[x] = words[y][x];
  return b;
}

// The bitmap's 0x00RRGGBB words are the surface's layout: copied unchanged, top byte set.
TEST(CanvasTest, DrawCopiesTheWords) {
  TSurface s(6, 5, clWhite);
  TCanvas canvas(&s);
  const TBitmap b = SmallBitmap();
  canvas.Draw(2, 1, b);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      EXPECT_EQ(s.Row(1 + y)[2 + x], b.ScanLine(y)[x] | 0xFF000000u) << "(" << x << ", " << y << ")";
  EXPECT_EQ(canvas.Pixel(2, 1), RGB(0x12, 0x34, 0x56)) << "read back as a pen colour";
  EXPECT_EQ(canvas.Pixel(3, 1), clRed) << "0x00FF0000 is red on the surface";
  EXPECT_EQ(canvas.Pixel(1, 1), clWhite);
  EXPECT_EQ(canvas.Pixel(5, 1), clWhite);
  EXPECT_EQ(canvas.Pixel(2, 3), clWhite);

  // At x offset -2, bitmap columns 0 and 1 fall at x = -2 and -1, so only column 2 lands at x = 0;
  // row 1 would land at y = 5, past the five-row surface. Row 4 thus gets the single word
  // 0x0000FF00 with its top byte set, and its other five pixels stay white.
  canvas.Draw(-2, 4, b);  // only column 2 of row 0 lands on the surface
  EXPECT_EQ(s.Row(4)[0], 0xFF00FF00u);
  EXPECT_EQ(CountColor(s, TRect{0, 4, 6, 5}, clWhite), 5);
}

// Every primitive on a canvas whose origin is (10, 5) and whose clip is a 10 x 10 box: the
// pixels outside the box never change, coordinates are relative to the origin.
TEST(CanvasTest, EveryPrimitiveIsClippedToTheClipRectangle) {
  static const struct {
    const char* name;
    std::function<void(TCanvas&)> draw;
    TPoint inkedInside;  // relative to the origin
  } cases[] = {
      {"line across everything", [](TCanvas& c) { c.MoveTo(-100, 2); c.LineTo(100, 2); }, {9, 2}},
      {"steep line", [](TCanvas& c) { c.MoveTo(3, -50); c.LineTo(4, 50); }, {4, 5}},
      {"ellipse bigger than the box", [](TCanvas& c) { c.Ellipse(-20, -20, 30, 30); }, {0, 0}},
      {"polygon bigger than the box", [](TCanvas& c) { c.Polygon({{-30, -30}, {40, -20}, {5, 40}}); }, {5, 5}},
      {"bitmap", [](TCanvas& c) {
         TBitmap b;
         b.SetWidth(30);
         b.SetHeight(30);
         c.Draw(-8, -8, b);
       }, {9, 9}},
      {"fill", [](TCanvas& c) { c.FillRect(TRect{-5, -5, 50, 50}); }, {0, 9}},
      {"text", [](TCanvas& c) { c.Font.Height = -30; c.TextOut(-3, -3, "MMM"); }, {1, 1}},
  };
  const TRect clip{10, 5, 20, 15};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TSurface s(40, 30, clWhite);
    TCanvas canvas;
    // The origin (10, 5) shifts every coordinate, so a case's inkedInside such as (9, 2) is
    // surface pixel (19, 7), the last column of the clip's columns 10..19.
    canvas.Attach(&s, TPoint{10, 5}, clip);
    canvas.Brush.Color = clRed;
    canvas.Font.Color = clBlack;
    c.draw(canvas);
    // Non-white pixels inside the clip; the whole-surface white count equals 1200 minus this only
    // if no pixel outside the clip turned non-white.
    const int changedInside = clip.Width() * clip.Height() - CountColor(s, clip, clWhite);
    EXPECT_EQ(CountColor(s, TRect{0, 0, 40, 30}, clWhite), 40 * 30 - changedInside) << "a pixel outside changed";
    EXPECT_NE(canvas.Pixel(c.inkedInside.x, c.inkedInside.y), clWhite);
  }
}

// The horizontal line must colour exactly the 20 pixels of row 4 and nothing else, the diagonal
// must hit (i, i) on all ten rows, and the ellipse and polygon calls need only return.
TEST(CanvasTest, HugeCoordinatesAreClippedCheaply) {
  TSurface s(20, 10, clWhite);
  TCanvas canvas(&s);
  canvas.MoveTo(-2000000000, 4);
  canvas.LineTo(2000000000, 4);
  EXPECT_EQ(CountColor(s, TRect{0, 4, 20, 5}, clBlack), 20);
  EXPECT_EQ(CountColor(s, TRect{0, 0, 20, 10}, clBlack), 20);
  canvas.MoveTo(-2000000000, -2000000000);
  canvas.LineTo(2000000000, 2000000000);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(s.Pixel(i, i), clBlack) << i;
  canvas.Ellipse(-2000000000, -2000000000, 2000000000, 2000000000);
  canvas.Polygon({{-2000000000, 0}, {2000000000, 0}, {0, 2000000000}});
}

// Each drawing call must raise OnChanged exactly once however many pixels it paints, while MoveTo
// raises it zero times.
TEST(CanvasTest, EachPrimitiveReportsOneChange) {
  static const struct {
    const char* name;
    std::function<void(TCanvas&)> draw;
  } cases[] = {
      {"LineTo", [](TCanvas& c) { c.LineTo(5, 5); }},
      {"Ellipse", [](TCanvas& c) { c.Ellipse(1, 1, 8, 8); }},
      {"Polygon", [](TCanvas& c) { c.Polygon({{1, 1}, {8, 1}, {4, 6}}); }},
      {"TextOut", [](TCanvas& c) { c.TextOut(1, 1, "ab"); }},
      {"Draw", [](TCanvas& c) { c.Draw(1, 1, SmallBitmap()); }},
      {"FillRect", [](TCanvas& c) { c.FillRect(TRect{1, 1, 4, 4}); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TSurface s(10, 10, clWhite);
    int changes = 0;
    s.OnChanged = [&] { ++changes; };
    TCanvas canvas(&s);
    c.draw(canvas);
    EXPECT_EQ(changes, 1);
  }
  TSurface s(10, 10, clWhite);
  int changes = 0;
  s.OnChanged = [&] { ++changes; };
  TCanvas canvas(&s);
  canvas.MoveTo(3, 3);
  EXPECT_EQ(changes, 0) << "MoveTo draws nothing";
}

TEST(CanvasTest, FillRectUsesTheResolvedBrushColour) {
  TSurface s(6, 4, clWhite);
  TCanvas canvas;
  // Origin (1, 1) with the whole surface as clip, so FillRect's columns 0..2 and rows 0..1 land on
  // surface columns 1..3 and rows 1..2, and the expected colour is clBtnFace resolved through
  // ColorToRGB.
  canvas.Attach(&s, TPoint{1, 1}, TRect{0, 0, 6, 4});
  canvas.Brush.Color = clBtnFace;
  canvas.FillRect(TRect{0, 0, 3, 2});
  EXPECT_EQ(PixelText(s, TRect{0, 0, 6, 4}, {{'.', clWhite}, {'#', ColorToRGB(clBtnFace)}}),
            Rows({"......", ".###..", ".###..", "......"}));
}

TEST(CanvasTest, PixelReadsRelativeToTheOrigin) {
  TSurface s(5, 5, clWhite);
  s.SetPixel(3, 2, clRed);
  TCanvas canvas;
  canvas.Attach(&s, TPoint{2, 1}, TRect{2, 1, 5, 5});
  // With origin (2, 1), canvas pixel (1, 1) is surface pixel (3, 2), the one set red; a read
  // beyond the surface yields clBlack.
  EXPECT_EQ(canvas.Pixel(1, 1), clRed);
  EXPECT_EQ(canvas.Pixel(0, 0), clWhite);
  EXPECT_EQ(canvas.Pixel(10, 10), clBlack) << "outside the surface";
}

TEST(CanvasTest, CanvasWithoutSurfaceDrawsNothing) {
  TCanvas canvas;
  canvas.MoveTo(1, 1);
  canvas.LineTo(5, 5);
  canvas.Ellipse(0, 0, 4, 4);
  canvas.Polygon({{0, 0}, {3, 0}, {0, 3}});
  canvas.TextOut(0, 0, "x");
  // TextOut at (0, 0) leaves the pen at (TextWidth("x"), 0): the pen advances past the text even
  // though no surface is attached.
  EXPECT_EQ(canvas.PenPos, (TPoint{canvas.TextWidth("x"), 0})) << "the pen still moves";
  EXPECT_EQ(canvas.Pixel(0, 0), clBlack);
}

}  // namespace
