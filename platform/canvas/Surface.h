#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "Color.h"

// The 32-bit pixel store a canvas draws on: each word 0xFFRRGGBB, ready to be shown as
// a Qt RGB32 image. Forms and panels own one the size of their client area; tests make
// small ones of their own.
//
// Drawing is in pixels; the words are device pixels. At scale s (the window's device pixel
// ratio, a whole number) each pixel is an s x s block of words, so a picture at scale s is
// the picture at scale 1 with every pixel repeated; only text is drawn at the device
// resolution (TCanvas::TextOut).
class TSurface {
public:
  TSurface() = default;
  TSurface(int width, int height, TColor fill = clBlack, int scale = 1);

  // Size in pixels.
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Device pixels per pixel, each way (1 or more).
  int Scale() const { return scale_; }
  int DeviceWidth() const { return width_ * scale_; }
  int DeviceHeight() const { return height_ * scale_; }
  // Resizing keeps no content; the new pixels are `fill`. A scale below 1 counts as 1.
  void Resize(int width, int height, TColor fill = clBlack, int scale = 1);
  void Fill(TColor color);

  // Pixel (x, y) as a 0x00BBGGRR colour (its block's top-left word); clBlack outside.
  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor color);  // ignored outside the surface

  // Pixels x1..x2-1 of rows y1..y2-1 become `word`; the caller keeps them inside the
  // surface (an empty range writes nothing).
  void FillWords(int x1, int y1, int x2, int y2, std::uint32_t word) {
    if (scale_ == 1 && y2 == y1 + 1 && x1 < x2) {  // a run of one row, the common case
      std::uint32_t* row = Row(y1);
      std::fill(row + x1, row + x2, word);
      return;
    }
    FillBlocks(x1, y1, x2, y2, word);
  }
  // Pixels x..x+count-1 of row y become the words given, each with the top byte set; the
  // caller keeps them inside the surface.
  void CopyWords(int x, int y, const std::uint32_t* words, int count);

  // Exchanges the words with `other`, which must hold DeviceWidth() x DeviceHeight() words
  // (a window keeps its last picture this way while it paints the next).
  void SwapWords(std::vector<std::uint32_t>& other) { words_.swap(other); }
  std::size_t WordCount() const { return words_.size(); }

  // Row y of device pixels, DeviceWidth() words (at scale 1, the row of pixels).
  std::uint32_t* Row(int y) { return &words_[static_cast<std::size_t>(y) * DeviceWidth()]; }
  const std::uint32_t* Row(int y) const { return &words_[static_cast<std::size_t>(y) * DeviceWidth()]; }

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
  void FillBlocks(int x1, int y1, int x2, int y2, std::uint32_t word);

  int width_ = 0;
  int height_ = 0;
  int scale_ = 1;
  std::vector<std::uint32_t> words_;
};
