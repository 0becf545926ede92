#include "FastMagnitudeMap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "LevelColor.h"
#include "MapFactors.h"

namespace {

constexpr std::size_t BufferAlignment = 64;
// Widens the largest |z| of a row against the roundings of the square root.
constexpr double ZSlack = 1.0 + 1e-12;

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};

// A 64-byte aligned array that only grows.
template <class T>
class AlignedBuffer {
public:
  T* Reserve(int count) {
    if (count > capacity_) {
      const std::size_t bytes = (static_cast<std::size_t>(count) * sizeof(T) + BufferAlignment - 1) / BufferAlignment * BufferAlignment;
      data_.reset(static_cast<T*>(std::aligned_alloc(BufferAlignment, bytes)));
      capacity_ = count;
    }
    return data_.get();
  }

private:
  std::unique_ptr<T, FreeDeleter> data_;
  int capacity_ = 0;
};

}  // namespace

// The row buffers: column real parts and their squares, the kernel's words, the marks of
// untrusted pixels, and the factors' row constants.
struct MapWorkspace::Buffers {
  AlignedBuffer<double> x, x2;
  AlignedBuffer<std::uint32_t> words;
  AlignedBuffer<unsigned char> marks;
  double numH[2 * MaxZeros], numG[2 * MaxZeros], numD[2 * MaxZeros], numR[2 * MaxZeros];
  double denH[2 * MaxPoles], denG[2 * MaxPoles], denD[2 * MaxPoles], denR[2 * MaxPoles];
};

MapWorkspace::MapWorkspace(int columns) : buffers_(std::make_unique<Buffers>()) {
  const int padded = (std::max(columns, 0) + MapKernelColumns - 1) / MapKernelColumns * MapKernelColumns;
  buffers_->x.Reserve(padded);
  buffers_->x2.Reserve(padded);
  buffers_->words.Reserve(padded);
  buffers_->marks.Reserve(padded);
}

MapWorkspace::~MapWorkspace() = default;

namespace {

// Splits a factor list into the kernel's pair and linear lists, the pairs' constants for
// the row with imaginary part squared y2.
MapFactorList RowList(const MapFactor* factors, int count, double y2, double* h, double* gs, double* ds, double* r) {
  MapFactorList list;
  list.h = h;
  list.g = gs;
  list.d = ds;
  list.r = r;
  for (int k = 0; k < count; ++k) {
    const MapFactor& f = factors[k];
    if (f.kind == MapFactor::Pair) {
      h[list.pairs] = f.centre;
      gs[list.pairs] = 2.0 * (f.c + y2);
      const double e = f.c - y2;
      ds[list.pairs] = e * e;
      ++list.pairs;
    } else {
      r[list.lines++] = f.centre;
    }
  }
  return list;
}

// The map's rows prepared for the kernel: columns, factors and the bounds of the set.
class RowRunner {
public:
  RowRunner(const FilterModel& filter, const PlaneGeometry& g, int lastRow, int columns, MapWorkspace::Buffers& w)
      : g_(g), w_(w), columns_(columns) {
    const int padded = (columns + MapKernelColumns - 1) / MapKernelColumns * MapKernelColumns;
    x_ = w.x.Reserve(padded);
    double* x2 = w.x2.Reserve(padded);
    marks_ = w.marks.Reserve(padded);
    // The real parts exactly as MagnitudeAt receives them; padding repeats the last column.
    for (int j = 0; j < padded; ++j) {
      x_[j] = g.PixelToZ(std::min(j, columns - 1), 0).re;
      x2[j] = x_[j] * x_[j];
    }
    const double yFirst = g.PixelToZ(0, 0).im;
    const double yLast = g.PixelToZ(0, lastRow).im;
    const double zMax = std::sqrt(std::max(x2[0], x2[columns - 1]) + std::max(yFirst * yFirst, yLast * yLast)) * ZSlack;
    factors_ = MapFactors::Of(filter, zMax);
    row_.x = x_;
    row_.x2 = x2;
    row_.columns = padded;
    row_.power = factors_.power;
    row_.numFloor = factors_.NumFloor(zMax);
    row_.denFloor = factors_.DenFloor(zMax);
    row_.levelBound = factors_.LevelBound();
    row_.floorLevel = MagnitudeLevel(MagnitudeFloor);
    row_.words = w.words.Reserve(padded);
  }

  // Runs the kernel on row i; the words land in Words(), the fast levels in levels when
  // not null.
  void Run(int i, MapRowKernelFn kernel, double* levels = nullptr) {
    MapWorkspace::Buffers& w = w_;
    y_ = g_.PixelToZ(0, i).im;
    row_.y2 = y_ * y_;
    row_.num = RowList(factors_.num, factors_.numCount, row_.y2, w.numH, w.numG, w.numD, w.numR);
    row_.den = RowList(factors_.den, factors_.denCount, row_.y2, w.denH, w.denG, w.denD, w.denR);
    row_.levels = levels;
    kernel(row_);
  }

  // Marks the pixels of the last row run that the kernel's words cannot be trusted for:
  // near a section's root, and z = 0, which MagnitudeAt evaluates elsewhere.
  const unsigned char* Untrusted() {
    std::memset(marks_, 0, static_cast<std::size_t>(columns_));
    for (int k = 0; k < factors_.numCount; ++k) factors_.num[k].MarkUntrusted(x_, columns_, row_.y2, marks_);
    for (int k = 0; k < factors_.denCount; ++k) factors_.den[k].MarkUntrusted(x_, columns_, row_.y2, marks_);
    if (y_ == 0.0)
      for (int j = 0; j < columns_; ++j)
        if (x_[j] == 0.0) marks_[j] = 1;
    return marks_;
  }

  std::uint32_t* Words() const { return row_.words; }

private:
  const PlaneGeometry& g_;
  MapWorkspace::Buffers& w_;
  int columns_;
  MapFactors factors_;
  MapRow row_;
  double* x_ = nullptr;
  unsigned char* marks_ = nullptr;
  double y_ = 0.0;
};

}  // namespace

int ComputeFastMagnitudeMap(TBitmap& map, const FilterModel& filter, const PlaneGeometry& g, MapWorkspace& rows) {
  return ComputeFastMagnitudeMap(map, filter, g, rows, BestMapKernel());
}

int ComputeFastMagnitudeMap(TBitmap& map, const FilterModel& filter, const PlaneGeometry& g, MapWorkspace& workspace,
                            MapKernel kernel) {
  const int lastRow = std::min(g.CenterY, map.Height() - 1);
  const int columns = std::min(2 * g.CenterX, map.Width());
  if (lastRow < 0 || columns <= 0) return 0;
  RowRunner rows(filter, g, lastRow, columns, workspace.Rows());
  const MapRowKernelFn rowKernel = MapRowKernelFor(kernel);
  const std::size_t rowBytes = sizeof(std::uint32_t) * static_cast<std::size_t>(columns);
  int fallbacks = 0;
  for (int i = 0; i <= lastRow; ++i) {
    rows.Run(i, rowKernel);
    std::uint32_t* words = rows.Words();
    const unsigned char* untrusted = rows.Untrusted();
    for (int j = 0; j < columns; ++j) {
      if (untrusted[j] || words[j] == FallbackWord) {
        words[j] = LevelColor(MagnitudeLevel(filter.MagnitudeAt(g.PixelToZ(j, i))));
        ++fallbacks;
      }
    }
    std::memcpy(map.ScanLine(i), words, rowBytes);
    // Row 0's mirror lies one past the bottom; row CenterY is its own mirror.
    const int mirror = g.MirrorRow(i);
    if (i != 0 && mirror < map.Height()) std::memcpy(map.ScanLine(mirror), words, rowBytes);
  }
  return fallbacks;
}

double FastMapLevel(const FilterModel& filter, const PlaneGeometry& g, int col, int row, MapKernel kernel) {
  const int columns = 2 * g.CenterX;
  MapWorkspace workspace(columns);
  RowRunner rows(filter, g, g.CenterY, columns, workspace.Rows());
  std::vector<double> levels(static_cast<std::size_t>(columns + MapKernelColumns));
  rows.Run(row, MapRowKernelFor(kernel), levels.data());
  return levels[static_cast<std::size_t>(col)];
}
