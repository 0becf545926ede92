/*
 * Paints the level legend into a 769 × 422 window beside a 318 × 318 plane and reads its bar,
 * scale line, ticks and labels back pixel by pixel. LegendOrigin places the legend from the
 * panel's position and the plane's geometry, and every test but one paints through PaintedLegend.
 */
#include <gtest/gtest.h>

#include "LevelColor.h"
#include "LevelLegend.h"
#include "Text.h"
#include "ViewTestSupport.h"

namespace {

const PlaneGeometry Plane = PlaneGeometry::ForPaintBox(318, 318);

struct PaintedLegend {
  Window w{769, 422};
  // Each PaintedLegend paints into its own fresh window, so no test sees another's pixels.
  PaintedLegend() { DrawLevelLegend(w.canvas, LegendOrigin(8, 24, Plane)); }
  TColor At(int x, int y) const { return w.surface.Pixel(x, y); }
};

TEST(LevelLegendTest, OriginFollowsThePanelAndTheGeometry) {
  // Both cases fit an origin of panel left + box width + 35 across and panel top + half the box
  // height down: 8 + 318 + 35 = 361 and 24 + 159 = 183.
  EXPECT_EQ(LegendOrigin(8, 24, Plane), (TPoint{361, 183}));
  EXPECT_EQ(LegendOrigin(0, 0, PlaneGeometry::ForPaintBox(100, 60)), (TPoint{135, 30}));
}

TEST(LevelLegendTest, WorkedBarRows) {
  const PaintedLegend p;
  static const struct {
    const char* name;
    int row;
    TColor color;
  } cases[] = {
      {"top: level -255, pure red", 56, RGB(255, 0, 0)},
      {"origin: level 1 drawn over level -1", 183, RGB(0, 177, 1)},
      {"bottom: level 255", 310, RGB(31, 0, 255)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (int x = 361; x <= 370; ++x) EXPECT_EQ(p.At(x, c.row), c.color) << "column " << x;
  }
}

// Every row of the bar holds the colour of its odd level, ten pixels wide, nothing beside it.
TEST(LevelLegendTest, EveryBarRow) {
  const PaintedLegend p;
  const TColor face = ColorToRGB(clBtnFace);
  for (int row = 56; row <= 310; ++row) {
    // The bar shows two levels per row, odd ones only, centred on row 183: row 56 (k = −127) is
    // level −255, row 310 (k = 127) is level 255, and the origin row shows level 1.
    const int k = row - 183;
    const int level = k == 0 ? 1 : (k < 0 ? 2 * k - 1 : 2 * k + 1);
    SCOPED_TRACE(testing::Message() << "row " << row << ", level " << level);
    EXPECT_EQ(p.At(361, row), LevelColor(level));
    EXPECT_EQ(p.At(370, row), LevelColor(level));
    EXPECT_EQ(p.At(360, row), face);
    EXPECT_EQ(p.At(371, row), face);
  }
  for (int x = 361; x <= 370; ++x) {
    EXPECT_EQ(p.At(x, 55), face) << "above, column " << x;
    EXPECT_EQ(p.At(x, 311), face) << "below, column " << x;
  }
}

TEST(LevelLegendTest, ScaleLineAndTicks) {
  const PaintedLegend p;
  for (int y = 56; y <= 311; ++y) EXPECT_EQ(p.At(351, y), clBlack) << "scale line, row " << y;
  EXPECT_NE(p.At(351, 312), clBlack) << "below the start";
  // A tick every 40 rows is 10 dB: the level is 160 × log10 |H|, 8 per dB, so 10 dB is level 80,
  // and at two levels per row that is 40 rows; row 183 is 0 dB.
  for (int row : {63, 103, 143, 183, 223, 263, 303}) {
    SCOPED_TRACE(testing::Message() << "tick row " << row);
    for (int x = 351; x <= 356; ++x) EXPECT_EQ(p.At(x, row), clBlack) << "column " << x;
    // Each tick is six pixels long and only one row thick, so the rows above and below stay clear.
    EXPECT_NE(p.At(357, row), clBlack);
    EXPECT_NE(p.At(352, row - 1), clBlack);
    EXPECT_NE(p.At(352, row + 1), clBlack);
  }
}

// The labels in "%3d" four pixels above their ticks, and the unit: each inked in its cell
// as when drawn alone; "  0" has nothing in its two leading cells.
TEST(LevelLegendTest, Labels) {
  const PaintedLegend p;
  TFont font = p.w.canvas.Font;
  static const struct {
    const char* text;
    int top;
  } cases[] = {{"-30", 299}, {"-20", 259}, {"-10", 219}, {"  0", 179}, {" 10", 139},
               {" 20", 99},  {" 30", 59},  {"(dB)", 43}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const TextInk alone = InkOfText(font, 331, c.top, c.text);
    EXPECT_GT(alone.ink, 0);
    EXPECT_EQ(CountColor(p.w.surface, alone.cell, ColorToRGB(clWindowText)), alone.ink);
  }
  // The two leading spaces of "  0" span this width; the check over rows 179 to 192 finds no text
  // colour there.
  const int blanks = p.w.canvas.TextWidth("  ");
  EXPECT_EQ(CountColor(p.w.surface, TRect{331, 179, 331 + blanks, 192}, ColorToRGB(clWindowText)), 0);
  EXPECT_EQ(Format("%3d", 0), "  0");
}

// Pen black, font name FixedGothic, brush clear; the font height is left as it was.
TEST(LevelLegendTest, CanvasSettings) {
  Window w(769, 422);
  w.canvas.Font.Height = 12;
  DrawLevelLegend(w.canvas, LegendOrigin(8, 24, Plane));
  EXPECT_EQ(w.canvas.Font.Name, FixedGothic);
  EXPECT_EQ(w.canvas.Font.Height, 12);
  EXPECT_EQ(w.canvas.Brush.Style, bsClear);
}

}  // namespace
