#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "Color.h"

// The 32-bit pixel store a canvas draws on: each word 0xFFRRGGBB, ready to be shown as
// a Qt RGB32 image. Forms and panels own one the size of their client area; tests make
// small ones of their own.
class TSurface {
public:
  TSurface() = default;
  TSurface(int width, int height, TColor fill = clBlack);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Resizing keeps no content; the new pixels are `fill`.
  void Resize(int width, int height, TColor fill = clBlack);
  void Fill(TColor color);

  // Pixel (x, y) as a 0x00BBGGRR colour; clBlack outside the surface.
  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor color);  // ignored outside the surface

  std::uint32_t* Row(int y) { return &words_[static_cast<std::size_t>(y) * width_]; }
  const std::uint32_t* Row(int y) const { return &words_[static_cast<std::size_t>(y) * width_]; }

  // Called after each drawing operation; the owning window uses it to put drawing done
  // outside a paint cycle on the screen.
  std::function<void()> OnChanged;
  void Changed() {
    if (OnChanged) OnChanged();
  }

  // Pixel words of the surface and the colour conversions.
  static std::uint32_t WordOf(TColor color);
  static TColor ColorOf(std::uint32_t word);

private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> words_;
};
