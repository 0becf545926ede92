#include "Canvas.h"

#include <algorithm>

#include "Raster.h"
#include "Surface.h"

TCanvas::TCanvas(TSurface* surface) {
  Attach(surface, TPoint{0, 0}, surface ? TRect{0, 0, surface->Width(), surface->Height()} : TRect{});
}

void TCanvas::Attach(TSurface* surface, TPoint origin, TRect clip) {
  surface_ = surface;
  origin_ = origin;
  clip_ = clip;
}

RasterTarget TargetOf(const TCanvas& canvas) {
  return ClippedTarget(canvas.Surface(), canvas.Origin(), canvas.ClipRect());
}

void TCanvas::MoveTo(int x, int y) { PenPos = TPoint{x, y}; }

// Paints the start pixel, leaves out the end pixel, leaves the pen at the end. A clear pen
// only moves the pen.
void TCanvas::LineTo(int x, int y) {
  const TPoint to{x, y};
  if (Pen.Style != psClear) Line(PenPos, to, TSurface::WordOf(Pen.Color));
  PenPos = to;
  if (surface_) surface_->Changed();
}

// Copies the bitmap's words with the top byte set: its 0x00RRGGBB layout is the surface's.
void TCanvas::Draw(int x, int y, const TBitmap& bitmap) {
  if (!surface_) return;
  const RasterTarget t = TargetOf(*this);
  const long long left = static_cast<long long>(x) + origin_.x;
  const long long top = static_cast<long long>(y) + origin_.y;
  const long long firstRow = std::max<long long>(top, t.clip.Top);
  const long long lastRow = std::min<long long>(top + bitmap.Height(), t.clip.Bottom);
  const long long firstColumn = std::max<long long>(left, t.clip.Left);
  const long long lastColumn = std::min<long long>(left + bitmap.Width(), t.clip.Right);
  for (long long sy = firstRow; lastColumn > firstColumn && sy < lastRow; ++sy) {
    const std::uint32_t* source = bitmap.ScanLine(static_cast<int>(sy - top));
    surface_->CopyWords(static_cast<int>(firstColumn), static_cast<int>(sy), source + (firstColumn - left),
                        static_cast<int>(lastColumn - firstColumn));
  }
  surface_->Changed();
}

// Fills columns Left..Right-1 and rows Top..Bottom-1 with the brush colour.
void TCanvas::FillRect(const TRect& rect) {
  if (!surface_) return;
  if (rect.Right <= rect.Left || rect.Bottom <= rect.Top) {
    surface_->Changed();
    return;
  }
  const std::uint32_t word = TSurface::WordOf(Brush.Color);
  const RasterTarget t = TargetOf(*this);
  // Only the rows inside the clip rectangle are walked.
  const long long first = std::max<long long>(rect.Top, static_cast<long long>(t.clip.Top) - origin_.y);
  const long long last = std::min<long long>(rect.Bottom, static_cast<long long>(t.clip.Bottom) - origin_.y);
  for (long long y = first; y < last; ++y) PutSpan(t, rect.Left, rect.Right - 1, static_cast<int>(y), word);
  surface_->Changed();
}

TColor TCanvas::Pixel(int x, int y) const {
  if (!surface_) return clBlack;
  const long long sx = static_cast<long long>(x) + origin_.x;
  const long long sy = static_cast<long long>(y) + origin_.y;
  if (sx < 0 || sy < 0 || sx >= surface_->Width() || sy >= surface_->Height()) return clBlack;
  return surface_->Pixel(static_cast<int>(sx), static_cast<int>(sy));
}

void TCanvas::Line(TPoint from, TPoint to, std::uint32_t word) {
  if (surface_) PutLine(TargetOf(*this), from, to, Pen.Width, word);
}
