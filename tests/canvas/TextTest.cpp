/*
 * Tests TCanvas::TextOut drawing onto a TSurface. It checks where the text cell sits relative to
 * y, how the brush fills that cell, and that glyph pixels take exactly the resolved font colour
 * with no blending. It also checks clipping to the attached clip rectangle, and pixel-for-pixel
 * agreement with Qt painting the same text into a QImage that wraps the surface's own memory.
 * Every measurement uses ToQFont, so the test sees the same QFont as the canvas. Surfaces start
 * white, so any other colour is something the text drew.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "Canvas.h"
#include "FontMapping.h"
#include "PixelText.h"
#include "Surface.h"

namespace {

// The first row of the surface with a pixel of the colour, or -1.
int FirstRowWith(const TSurface& s, TColor color) {
  // Rows are scanned top down, so the result is the topmost row holding the colour in any column.
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if (s.Pixel(x, y) == color) return y;
  return -1;
}

TFont TallSerif() {
  TFont font;
  font.Name = "Times New Roman";
  // A negative height is a pixel size here, as the form tests show with -16 becoming 16. At 40
  // pixels, the glyph rows are easy to tell apart.
  font.Height = -40;
  font.Color = clBlack;
  return font;
}

// The top of the text cell is at y: the glyph's first inked row lies as far below y as the
// glyph's top lies below the font's ascent line.
TEST(TextTest, CellTopIsAtY) {
  const TFont font = TallSerif();
  const QFontMetrics metrics(ToQFont(font));
  // boundingRect's top is negative, because it lies above the baseline. Adding the ascent measures
  // down from the cell top instead. For example, ascent 36 and top -27 give glyphTop 9.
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
    // The row check is skipped when the glyph's first row would fall above the surface. The
    // tolerance of 1 allows one row of rounding.
    if (c.y + glyphTop >= 1) {
      EXPECT_NEAR(first, c.y + glyphTop, 1) << "ascent " << metrics.ascent();
    }
    // The cases run in order, so the y = 0 result is known before the "lower" case. The negative
    // case is excluded because it is clipped.
    if (c.y == 0) firstAtZero = first;
    if (c.y > 0 && firstAtZero >= 0) {
      EXPECT_EQ(first, firstAtZero + c.y) << "text moves with y, pixel for pixel";
    }
  }
}

// The brush starts solid. It is only made clear for the second half of the test.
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
  // The cell spans TextWidth by TextHeight from the TextOut point, which is 5, 4.
  const TRect cell{5, 4, 5 + w, 4 + h};
  EXPECT_EQ(canvas.PenPos, (TPoint{5 + w, 4})) << "the pen stands after the text";
  EXPECT_GT(CountColor(s, cell, clBlack), 0) << "inked";
  // Every cell pixel is either red or black, so the brush covers the whole cell, including the
  // gaps between glyphs.
  EXPECT_EQ(CountColor(s, cell, clRed) + CountColor(s, cell, clBlack), w * h) << "only brush and ink in the cell";
  EXPECT_EQ(CountColor(s, TRect{0, 0, 60, 30}, clWhite), 60 * 30 - w * h) << "nothing outside the cell";

  // The cell computed above still holds, because the font and text are unchanged.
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
    // The ink is counted in resolved form, since clWindowText is a system colour. Plain RGB
    // colours resolve to themselves.
    const int ink = CountColor(s, TRect{0, 0, 80, 20}, ColorToRGB(c.color));
    EXPECT_GT(ink, 0);
    // Ink plus white covers the whole surface. So no blended edge pixels exist.
    EXPECT_EQ(ink + CountColor(s, TRect{0, 0, 80, 20}, clWhite), 80 * 20) << "no other colour";
  }
}

TEST(TextTest, ClippedToTheClipRectangle) {
  TSurface s(60, 40, clWhite);
  TCanvas canvas;
  const TRect clip{10, 10, 30, 20};
  // The clip is 20 by 10 pixels of the surface. All drawing outside it must leave white.
  canvas.Attach(&s, TPoint{10, 10}, clip);
  canvas.Font = TallSerif();
  canvas.Brush.Color = clRed;
  // Two 40-pixel capitals with a red brush make a cell large enough to cover the whole clip. So
  // every clip pixel changes, and the white count drops by exactly the clip's area.
  canvas.TextOut(-5, -5, "WW");
  EXPECT_EQ(CountColor(s, TRect{0, 0, 60, 40}, clWhite), 60 * 40 - clip.Width() * clip.Height())
      << "everything inside the clip is covered, nothing outside";
  EXPECT_GT(CountColor(s, clip, clBlack), 0);
}

// Text is rendered once per font, text and scale and then copied: the copy puts the same
// words on the surface as Qt drawing the text on it in place, at any scale and clip.
TEST(TextTest, SameWordsAsQtDrawingInPlace) {
  static const struct {
    const char* name;
    const char* font;
    int height;
    TFontStyles style;
    const char* text;
    int scale;
    TRect clip;  // in pixels of the 80 x 40 surface
    int x, y;
    TBrushStyle brush;
  } cases[] = {
      {"digits in the serif", "Times New Roman", -12, fsNone, "-1", 1, {0, 0, 80, 40}, 5, 6, bsClear},
      {"an italic j reaching left of its cell", "Times New Roman", -12, fsItalic, "j", 1, {0, 0, 80, 40}, 3, 2, bsClear},
      {"ideographs in the gothic", "ＭＳ Ｐゴシック", -12, fsNone, "実軸", 1, {0, 0, 80, 40}, 10, 10, bsClear},
      {"a cell height instead of an em", "ＭＳ ゴシック", 12, fsNone, "(dB) -30", 1, {0, 0, 80, 40}, 0, 0, bsClear},
      {"with the brush", "ＭＳ 明朝", -14, fsBold, "周波数", 1, {0, 0, 80, 40}, 4, 12, bsSolid},
      {"clipped through the glyphs", "Times New Roman", -30, fsNone, "WgQ", 1, {12, 9, 41, 27}, 6, 3, bsSolid},
      {"at scale 2", "ＭＳ Ｐゴシック", -12, fsNone, "虚軸 j", 2, {0, 0, 80, 40}, 7, 5, bsClear},
      {"at scale 2, clipped", "Times New Roman", -12, fsItalic, "- j", 2, {9, 7, 20, 15}, 8, 4, bsSolid},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TFont font;
    font.Name = c.font;
    font.Height = c.height;
    font.Style = c.style;
    font.Color = RGB(0, 0, 128);
    // At scale 2, the surface holds 160 by 80 device pixels, while drawing still uses 80 by 40
    // coordinates.
    TSurface drawn(80, 40, clWhite, c.scale);
    TCanvas canvas;
    canvas.Attach(&drawn, TPoint{0, 0}, c.clip);
    canvas.Font = font;
    canvas.Brush.Color = RGB(255, 255, 0);
    canvas.Brush.Style = c.brush;
    canvas.TextOut(c.x, c.y, c.text);

    TSurface expected(80, 40, clWhite, c.scale);
    // The QImage paints straight into the expected surface's memory. Format_RGB32 matches the
    // 0xFFRRGGBB word layout, with DeviceWidth words per row.
    QImage image(reinterpret_cast<uchar*>(expected.Row(0)), expected.DeviceWidth(), expected.DeviceHeight(),
                 expected.DeviceWidth() * 4, QImage::Format_RGB32);
    // With this ratio, the painter's coordinates are logical ones, matching the canvas's
    // coordinates at the same scale.
    image.setDevicePixelRatio(c.scale);
    {
      QFont qfont = ToQFont(font);
      // Turning anti-aliasing off matches the canvas's single-colour glyphs. Otherwise the edges
      // would differ.
      qfont.setStyleStrategy(QFont::NoAntialias);
      const QFontMetrics metrics(qfont);
      const QString text = QString::fromUtf8(c.text);
      QPainter painter(&image);
      // The clip is given in logical coordinates, like the canvas's clip.
      painter.setClipRect(QRect(c.clip.Left, c.clip.Top, c.clip.Width(), c.clip.Height()));
      // The brush cell is the advance wide and ascent plus descent high, starting at the TextOut
      // point.
      if (c.brush == bsSolid)
        painter.fillRect(QRect(c.x, c.y, metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent()),
                         QColor(255, 255, 0));
      painter.setFont(qfont);
      painter.setPen(QColor(0, 0, 128));
      // drawText places text by its baseline, so adding the ascent puts the cell top at y, as
      // TextOut does.
      painter.drawText(QPoint(c.x, c.y + metrics.ascent()), text);
    }
    int differing = 0;
    for (int y = 0; y < expected.DeviceHeight(); ++y)
      for (int x = 0; x < expected.DeviceWidth(); ++x)
        if (drawn.Row(y)[x] != expected.Row(y)[x] && ++differing <= 5)
          ADD_FAILURE() << "device pixel (" << x << ", " << y << "): " << std::hex << drawn.Row(y)[x] << " instead of "
                        << expected.Row(y)[x];
    EXPECT_EQ(differing, 0);
  }
}

}  // namespace
