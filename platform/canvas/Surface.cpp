#include "Surface.h"

#include <algorithm>

TSurface::TSurface(int width, int height, TColor fill) { Resize(width, height, fill); }

void TSurface::Resize(int width, int height, TColor fill) {
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  words_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), WordOf(fill));
}

void TSurface::Fill(TColor color) { std::fill(words_.begin(), words_.end(), WordOf(color)); }

TColor TSurface::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return clBlack;
  return ColorOf(Row(y)[x]);
}

void TSurface::SetPixel(int x, int y, TColor color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Row(y)[x] = WordOf(color);
}

// 0x00BBGGRR (system colours resolved first) to the word 0xFFRRGGBB.
std::uint32_t TSurface::WordOf(TColor color) {
  const TColor c = ColorToRGB(color);
  return 0xFF000000u | (std::uint32_t(GetRValue(c)) << 16) | (std::uint32_t(GetGValue(c)) << 8) |
         std::uint32_t(GetBValue(c));
}

// The word 0xFFRRGGBB (top byte ignored) to 0x00BBGGRR.
TColor TSurface::ColorOf(std::uint32_t word) {
  return RGB(static_cast<std::uint8_t>((word >> 16) & 0xFF), static_cast<std::uint8_t>((word >> 8) & 0xFF),
             static_cast<std::uint8_t>(word & 0xFF));
}
