/*
 * Checks how TSurface stores colours and pixels. WordOf and ColorOf convert between a TColor and a
 * 32-bit word laid out as 0xFFRRGGBB. System colours are resolved to plain RGB on the way. Pixel,
 * SetPixel, Resize and Fill all keep to the surface's bounds.
 */
#include <gtest/gtest.h>

#include "Surface.h"

namespace {

TEST(SurfaceTest, WordsAreRgb32OfTheColour) {
  static const struct {
    const char* name;
    TColor color;
    std::uint32_t word;
  } cases[] = {
      {"red in the low byte of a colour, bits 16-23 of a word", RGB(0x12, 0, 0), 0xFF120000u},
      {"green in the middle of both", RGB(0, 0x34, 0), 0xFF003400u},
      {"blue in bits 16-23 of a colour, the low byte of a word", RGB(0, 0, 0x56), 0xFF000056u},
      {"all three", RGB(0x12, 0x34, 0x56), 0xFF123456u},
      {"white", clWhite, 0xFFFFFFFFu},
      {"black still has the top byte set", clBlack, 0xFF000000u},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TSurface::WordOf(c.color), c.word);
    EXPECT_EQ(TSurface::ColorOf(c.word), c.color);
    // Reading ignores the top byte: 0x00123456 and 0xFF123456 both give RGB(0x12, 0x34, 0x56).
    EXPECT_EQ(TSurface::ColorOf(c.word & 0x00FFFFFFu), c.color) << "the top byte is ignored";
  }
}

TEST(SurfaceTest, SystemColoursAreResolved) {
  // The round trip does not return clWindowText itself. It returns its resolved RGB value, because
  // a word holds only red, green and blue.
  EXPECT_EQ(TSurface::ColorOf(TSurface::WordOf(clWindowText)), ColorToRGB(clWindowText));
  TSurface s(3, 2, clBtnFace);
  // The constructor's fill colour is resolved in the same way.
  EXPECT_EQ(s.Pixel(2, 1), ColorToRGB(clBtnFace));
}

TEST(SurfaceTest, ResizeFillsAndPixelsOutsideAreBlack) {
  TSurface s(4, 3, clWhite);
  s.SetPixel(1, 1, clRed);
  EXPECT_EQ(s.Pixel(1, 1), clRed);
  s.SetPixel(4, 0, clRed);   // outside: ignored
  s.SetPixel(-1, 0, clRed);  // outside: ignored
  EXPECT_EQ(s.Pixel(3, 0), clWhite);
  // A read outside the surface gives clBlack rather than failing.
  EXPECT_EQ(s.Pixel(4, 0), clBlack);
  EXPECT_EQ(s.Pixel(0, -1), clBlack);

  s.Resize(5, 2, clGreen);
  EXPECT_EQ(s.Width(), 5);
  EXPECT_EQ(s.Height(), 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(s.Pixel(x, y), clGreen) << "(" << x << ", " << y << ")";
  s.Fill(clBlue);
  // Row gives the raw words of one row, indexed by x. Blue lands in the low byte of the word.
  EXPECT_EQ(s.Row(1)[4], 0xFF0000FFu);
}

}  // namespace
