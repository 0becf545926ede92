/*
 * Keeps a bitmap's pixels in one row-major vector of width × height words and hands out pointers
 * to its rows; a process-wide flag can make every resize fail as if memory had run out.
 */
#include "Bitmap.h"

#include <new>

#include "Exception.h"

namespace {
bool failAllocations = false;
}

void SetBitmapAllocationFailure(bool fail) { failAllocations = fail; }

void TBitmap::SetWidth(int width) { Resize(width, height_); }
void TBitmap::SetHeight(int height) { Resize(width_, height); }

void TBitmap::Resize(int width, int height) {
  if (width < 0 || height < 0) throw Exception("ビットマップの大きさが不正です");
  if (failAllocations) throw EOutOfResources("ビットマップを作成できません: メモリが不足しています");
  try {
    // The size is computed in size_t so that width × height cannot overflow an int; width_ and
    // height_ are set only after the assign succeeds.
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
  } catch (const std::bad_alloc&) {
    throw EOutOfResources("ビットマップを作成できません: メモリが不足しています");
  }
  width_ = width;
  height_ = height;
}

std::uint32_t* TBitmap::ScanLine(int row) {
  if (row < 0 || row >= height_) throw Exception("スキャンラインの範囲外です");
  // Row `row` starts row × width words into the vector: for width 10, row 3 starts at word 30.
  return pixels_.data() + static_cast<std::size_t>(row) * width_;
}

const std::uint32_t* TBitmap::ScanLine(int row) const {
  if (row < 0 || row >= height_) throw Exception("スキャンラインの範囲外です");
  return pixels_.data() + static_cast<std::size_t>(row) * width_;
}
