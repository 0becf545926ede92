#include <gtest/gtest.h>

#include <QFontMetrics>

#include "Canvas.h"
#include "FontMapping.h"
#include "PixelText.h"
#include "Surface.h"

namespace {

// The first row of the surface with a pixel of the colour, or -1.
int FirstRowWith(const TSurface& s, TColor color) {
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if (s.Pixel(x, y) == color) return y;
  return -1;
}

TFont TallSerif() {
  TFont font;
  font.Name = "Times New Roman";
  font.Height = -40;
  font.Color = clBlack;
  return font;
}

// The top of the text cell is at y: the glyph's first inked row lies as far below y as the
// glyph's top lies below the font's ascent line.
TEST(TextTest, CellTopIsAtY) {
  const TFont font = TallSerif();
  const QFontMetrics metrics(ToQFont(font));
  const int glyphTop = metrics.ascent() + metrics.boundingRect(QChar('H')).top();  // below the cell top
  ASSERT_GT(glyphTop, 0) << "a capital starts below the ascent line";
  static const struct {
    const char* name;
    int y;
  } cases[] = {{"at the top", 0}, {"lower", 17}, {"partly above the surface", -10}};
  int firstAtZero = -1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TSurface s(80, 80, clWhite);
    TCanvas canvas(&s);
    canvas.Font = font;
    canvas.Brush.Style = bsClear;
    canvas.TextOut(10, c.y, "H");
    const int first = FirstRowWith(s, clBlack);
    if (c.y + glyphTop >= 1) {
      EXPECT_NEAR(first, c.y + glyphTop, 1) << "ascent " << metrics.ascent();
    }
    if (c.y == 0) firstAtZero = first;
    if (c.y > 0 && firstAtZero >= 0) {
      EXPECT_EQ(first, firstAtZero + c.y) << "text moves with y, pixel for pixel";
    }
  }
}

TEST(TextTest, BrushFillsTheCellUnlessClear) {
  TSurface s(60, 30, clWhite);
  TCanvas canvas(&s);
  canvas.Font.Color = clBlack;
  canvas.Brush.Color = clRed;
  canvas.TextOut(5, 4, "Ag");
  const int w = canvas.TextWidth("Ag");
  const int h = canvas.TextHeight("Ag");
  ASSERT_GT(w, 0);
  ASSERT_GT(h, 0);
  const TRect cell{5, 4, 5 + w, 4 + h};
  EXPECT_EQ(canvas.PenPos, (TPoint{5 + w, 4})) << "the pen stands after the text";
  EXPECT_GT(CountColor(s, cell, clBlack), 0) << "inked";
  EXPECT_EQ(CountColor(s, cell, clRed) + CountColor(s, cell, clBlack), w * h) << "only brush and ink in the cell";
  EXPECT_EQ(CountColor(s, TRect{0, 0, 60, 30}, clWhite), 60 * 30 - w * h) << "nothing outside the cell";

  s.Fill(clWhite);
  canvas.Brush.Style = bsClear;
  canvas.TextOut(5, 4, "Ag");
  EXPECT_EQ(CountColor(s, TRect{0, 0, 60, 30}, clRed), 0);
  EXPECT_EQ(CountColor(s, cell, clWhite) + CountColor(s, cell, clBlack), w * h);
}

// Glyphs are drawn without anti-aliasing: every pixel the text changes has the font colour,
// system colours resolved.
TEST(TextTest, InkHasTheFontColour) {
  static const struct {
    const char* name;
    const char* fontName;
    const char* text;
    TColor color;
  } cases[] = {
      {"window text, proportional gothic", ProportionalGothic, "実軸", clWindowText},
      {"plain blue, fixed gothic", FixedGothic, "(dB) -30", RGB(0, 0, 200)},
      {"green, serif", "Times New Roman", "- j", RGB(0, 150, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TSurface s(80, 20, clWhite);
    TCanvas canvas(&s);
    canvas.Font.Name = c.fontName;
    canvas.Font.Color = c.color;
    canvas.Brush.Style = bsClear;
    canvas.TextOut(2, 2, c.text);
    const int ink = CountColor(s, TRect{0, 0, 80, 20}, ColorToRGB(c.color));
    EXPECT_GT(ink, 0);
    EXPECT_EQ(ink + CountColor(s, TRect{0, 0, 80, 20}, clWhite), 80 * 20) << "no other colour";
  }
}

TEST(TextTest, ClippedToTheClipRectangle) {
  TSurface s(60, 40, clWhite);
  TCanvas canvas;
  const TRect clip{10, 10, 30, 20};
  canvas.Attach(&s, TPoint{10, 10}, clip);
  canvas.Font = TallSerif();
  canvas.Brush.Color = clRed;
  canvas.TextOut(-5, -5, "WW");
  EXPECT_EQ(CountColor(s, TRect{0, 0, 60, 40}, clWhite), 60 * 40 - clip.Width() * clip.Height())
      << "everything inside the clip is covered, nothing outside";
  EXPECT_GT(CountColor(s, clip, clBlack), 0);
}

}  // namespace
