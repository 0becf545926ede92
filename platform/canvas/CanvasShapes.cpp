// TCanvas::Ellipse and TCanvas::Polygon: filled shapes rasterised into the surface words.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "Canvas.h"
#include "Raster.h"
#include "Surface.h"

namespace {

// Ellipse corners are held inside this range, so the exact inside test below fits in
// 128-bit integers; no canvas comes anywhere near it.
constexpr int EllipseLimit = 1 << 25;

struct Span {
  int left = 0;
  int right = -1;  // right < left: the row is empty
  bool Empty() const { return right < left; }
};

// The pixels of the ellipse in columns x1..x2-1 and rows y1..y2-1: with the half-axes
// a = (w - 1) / 2, b = (h - 1) / 2 and the centre (x1 + a, y1 + b), the pixel (x, y)
// belongs to it when ((x - cx) / (a + 1/2))^2 + ((y - cy) / (b + 1/2))^2 <= 1. In doubled
// coordinates X = 2x - (x1 + x2 - 1), Y = 2y - (y1 + y2 - 1) that is X^2 h^2 + Y^2 w^2 <=
// w^2 h^2, decided exactly in integers.
class EllipseRows {
public:
  EllipseRows(int x1, int y1, int x2, int y2) : x1_(x1), y1_(y1), x2_(x2), y2_(y2), w_(x2 - x1), h_(y2 - y1) {}

  Span Row(int y) const {
    if (y < y1_ || y >= y2_) return Span{};
    const long long bigY = 2LL * y - (static_cast<long long>(y1_) + y2_ - 1);
    const double t = 1.0 - (static_cast<double>(bigY) / h_) * (static_cast<double>(bigY) / h_);
    const double halfX = w_ * std::sqrt(std::max(t, 0.0));
    // An estimate of the rightmost column, then corrected by the exact test.
    const double estimate = std::floor((halfX + (static_cast<double>(x1_) + x2_ - 1)) / 2.0);
    int right = static_cast<int>(std::clamp(estimate, static_cast<double>(x1_) - 1, static_cast<double>(x2_) - 1));
    while (right >= x1_ && !Inside(right, bigY)) --right;
    while (right + 1 < x2_ && Inside(right + 1, bigY)) ++right;
    const int left = x1_ + x2_ - 1 - right;  // the row is symmetric about the centre
    return Span{left, right};
  }

private:
  bool Inside(int x, long long bigY) const {
    const __int128 bigX = 2LL * x - (static_cast<long long>(x1_) + x2_ - 1);
    const __int128 w = w_;
    const __int128 h = h_;
    return bigX * bigX * h * h + static_cast<__int128>(bigY) * bigY * w * w <= w * w * h * h;
  }

  int x1_, y1_, x2_, y2_;
  long long w_, h_;
};

// Paints columns x1..x2 of row y with the pen: one span for a thin pen, dabs otherwise.
void OutlineRun(const RasterTarget& t, int x1, int x2, int y, int width, std::uint32_t word) {
  if (x2 < x1) return;
  if (width <= 1) {
    PutSpan(t, x1, x2, y, word);
    return;
  }
  const int from = std::max(x1, t.clip.Left - t.origin.x - width);
  const int to = std::min(x2, t.clip.Right - t.origin.x + width);
  for (int x = from; x <= to; ++x) PutDab(t, x, y, width, word);
}

}  // namespace

// Fills the ellipse with the brush unless it is clear, then outlines it with the pen: the
// outline is every pixel of the ellipse with one of its four neighbours outside it.
void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  if (!surface_) return;
  x1 = std::clamp(x1, -EllipseLimit, EllipseLimit);
  x2 = std::clamp(x2, -EllipseLimit, EllipseLimit);
  y1 = std::clamp(y1, -EllipseLimit, EllipseLimit);
  y2 = std::clamp(y2, -EllipseLimit, EllipseLimit);
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  const RasterTarget t = TargetOf(*this);
  const EllipseRows rows(x1, y1, x2, y2);
  const std::uint32_t brush = TSurface::WordOf(Brush.Color);
  const std::uint32_t pen = TSurface::WordOf(Pen.Color);
  const int reach = std::max(Pen.Width, 1);
  const int first = std::max(y1, t.clip.Top - origin_.y - reach);
  const int last = std::min(y2 - 1, t.clip.Bottom - origin_.y + reach);
  if (last < first) {
    surface_->Changed();
    return;
  }
  // The rows first - 1 .. last + 1, each worked out once, in a buffer kept between calls
  // (the program draws on one thread).
  static std::vector<Span> spans;
  spans.resize(static_cast<std::size_t>(last - first) + 3);
  for (int y = first - 1; y <= last + 1; ++y) spans[static_cast<std::size_t>(y - first + 1)] = rows.Row(y);
  auto spanOf = [&](int y) { return spans[static_cast<std::size_t>(y - first + 1)]; };
  for (int y = first; y <= last; ++y) {
    const Span row = spanOf(y);
    if (row.Empty()) continue;
    if (Brush.Style != bsClear) PutSpan(t, row.left, row.right, y, brush);
    if (Pen.Style == psClear) continue;
    const Span above = spanOf(y - 1);
    const Span below = spanOf(y + 1);
    Span inner{row.left + 1, row.right - 1};
    if (above.Empty() || below.Empty()) inner = Span{};
    inner.left = std::max({inner.left, above.left, below.left});
    inner.right = std::min({inner.right, above.right, below.right});
    if (inner.Empty()) {
      OutlineRun(t, row.left, row.right, y, Pen.Width, pen);
    } else {
      OutlineRun(t, row.left, inner.left - 1, y, Pen.Width, pen);
      OutlineRun(t, inner.right + 1, row.right, y, Pen.Width, pen);
    }
  }
  surface_->Changed();
}

// Fills the polygon with the brush unless it is clear (even-odd rule, a pixel filled when
// its point lies inside or on the boundary; each edge counts on the rows from its upper end
// down to just above its lower end), then outlines every edge as LineTo does, so every
// vertex is inked. The pen position is not changed.
void TCanvas::Polygon(const std::vector<TPoint>& points) {
  if (!surface_) return;
  const RasterTarget t = TargetOf(*this);
  const std::size_t n = points.size();
  if (n >= 3 && Brush.Style != bsClear) {
    const std::uint32_t brush = TSurface::WordOf(Brush.Color);
    int top = points[0].y, bottom = points[0].y;
    for (const TPoint& p : points) {
      top = std::min(top, p.y);
      bottom = std::max(bottom, p.y);
    }
    const long long first = std::max<long long>(top, static_cast<long long>(t.clip.Top) - origin_.y);
    const long long last = std::min<long long>(bottom, static_cast<long long>(t.clip.Bottom) - origin_.y);
    const double leftLimit = static_cast<double>(t.clip.Left) - origin_.x - 1;
    const double rightLimit = static_cast<double>(t.clip.Right) - origin_.x;
    std::vector<double> crossings;
    for (long long y = first; y < last; ++y) {
      crossings.clear();
      for (std::size_t i = 0; i < n; ++i) {
        const TPoint& a = points[i];
        const TPoint& b = points[(i + 1) % n];
        if (a.y == b.y || y < std::min(a.y, b.y) || y >= std::max(a.y, b.y)) continue;
        const double dx = static_cast<double>(b.x) - a.x;
        const double dy = static_cast<double>(b.y) - a.y;
        crossings.push_back(a.x + (static_cast<double>(y) - a.y) * dx / dy);
      }
      std::sort(crossings.begin(), crossings.end());
      for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
        const double left = std::clamp(std::ceil(crossings[i]), leftLimit, rightLimit);
        const double right = std::clamp(std::floor(crossings[i + 1]), leftLimit, rightLimit);
        PutSpan(t, static_cast<int>(left), static_cast<int>(right), static_cast<int>(y), brush);
      }
    }
  }
  if (Pen.Style != psClear && n >= 2) {
    const std::uint32_t pen = TSurface::WordOf(Pen.Color);
    for (std::size_t i = 0; i < n; ++i) PutLine(t, points[i], points[(i + 1) % n], Pen.Width, pen);
  }
  surface_->Changed();
}
