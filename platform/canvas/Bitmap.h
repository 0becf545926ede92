#pragma once
#include <cstdint>
#include <vector>

enum class TPixelFormat { pfDevice, pf32bit };
constexpr TPixelFormat pf32bit = TPixelFormat::pf32bit;

// An off-screen bitmap with direct row access. Each pixel of a 32-bit bitmap is one word
// 0x00RRGGBB: blue in bits 0-7, red in bits 16-23; the top byte is not shown.
class TBitmap {
public:
  TBitmap() = default;

  TPixelFormat PixelFormat = TPixelFormat::pfDevice;

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Resizing keeps no content. Throws EOutOfResources when the memory cannot be had.
  void SetWidth(int width);
  void SetHeight(int height);

  // Row `row` (0 at the top), Width() words. Throws Exception for a row outside the bitmap.
  std::uint32_t* ScanLine(int row);
  const std::uint32_t* ScanLine(int row) const;

private:
  void Resize(int width, int height);

  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

// Test seam: while set, every bitmap allocation fails as if memory had run out.
void SetBitmapAllocationFailure(bool fail);
