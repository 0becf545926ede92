/*
 * Stores a surface as logical pixels, each backed by a scale × scale block of 0xFFRRGGBB device
 * words, and converts between those words and TColor values.
 */
#include "Surface.h"

#include <algorithm>

TSurface::TSurface(int width, int height, TColor fill, int scale) { Resize(width, height, fill, scale); }

void TSurface::Resize(int width, int height, TColor fill, int scale) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  scale_ = std::max(1, scale);
  // Negative sizes become 0 and a scale below 1 becomes 1; every device word starts as the fill
  // colour.
  words_.assign(static_cast<std::size_t>(DeviceWidth()) * static_cast<std::size_t>(DeviceHeight()), WordOf(fill));
}

void TSurface::Fill(TColor color) { std::fill(words_.begin(), words_.end(), WordOf(color)); }

TColor TSurface::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return clBlack;
  // Reads the top-left device word of the pixel's block.
  return ColorOf(Row(y * scale_)[x * scale_]);
}

void TSurface::SetPixel(int x, int y, TColor color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  FillWords(x, y, x + 1, y + 1, WordOf(color));
}

void TSurface::FillBlocks(int x1, int y1, int x2, int y2, std::uint32_t word) {
  if (x2 <= x1 || y2 <= y1) return;
  const int s = scale_;
  // Coordinates are logical: at scale 2, x1 3 and x2 5 fill device columns 6 to 9 on each device
  // row.
  for (int y = y1 * s; y < y2 * s; ++y) std::fill(Row(y) + x1 * s, Row(y) + x2 * s, word);
}

void TSurface::CopyWords(int x, int y, const std::uint32_t* words, int count) {
  if (count <= 0) return;
  const int s = scale_;
  std::uint32_t* first = Row(y * s) + x * s;
  if (s == 1) {
    // The top byte is forced to 0xFF, which turns bitmap words 0x00RRGGBB into the surface's word
    // layout.
    for (int i = 0; i < count; ++i) first[i] = words[i] | 0xFF000000u;
    return;
  }
  // The first device row of the block row, then copies of it.
  for (int i = 0; i < count; ++i) std::fill(first + i * s, first + (i + 1) * s, words[i] | 0xFF000000u);
  for (int k = 1; k < s; ++k) std::copy(first, first + count * s, Row(y * s + k) + x * s);
}

// 0x00BBGGRR (system colours resolved first) to the word 0xFFRRGGBB.
std::uint32_t TSurface::WordOf(TColor color) {
  const TColor c = ColorToRGB(color);
  // Red and blue swap places: clRed 0x0000FF becomes the word 0xFFFF0000.
  return 0xFF000000u | (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) |
         std::uint32_t(GetBValue(c));
}

// The word 0xFFRRGGBB (top byte ignored) to 0x00BBGGRR.
TColor TSurface::ColorOf(std::uint32_t word) {
  // The reverse of WordOf: the word 0xFFFF0000 gives back 0x0000FF.
  return RGB(static_cast<std::uint8_t>((word >> 16) & 0xFF), static_cast<std::uint8_t>((word >> 8) & 0xFF),
             static_cast<std::uint8_t>(word & 0xFF));
}
