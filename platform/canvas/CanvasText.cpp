// TCanvas text: measured and rendered by Qt once per font and text, copied into the surface words.
#include <algorithm>

#include "Canvas.h"
#include "Raster.h"
#include "Surface.h"
#include "TextInk.h"
#include "TextSeam.h"

namespace {

TextCellObserver textCellObserver;

}  // namespace

void SetTextCellObserver(TextCellObserver observer) { textCellObserver = std::move(observer); }

int TCanvas::TextWidth(const UnicodeString& text) const { return InkOf(Font, text, 1).width; }

// The height of the text cell: ascent plus descent of the font.
int TCanvas::TextHeight(const UnicodeString& text) const {
  const TextInk& ink = InkOf(Font, text, 1);
  return ink.ascent + ink.descent;
}

// The text with the top-left corner of its cell at (x, y): the baseline lies the font's
// ascent below y. The cell is filled with the brush first unless the brush is clear; the
// pen is left at the cell's right edge, on row y. The glyphs, rendered once per font, text
// and scale, are copied in the font's colour where they ink, inside the clip rectangle.
void TCanvas::TextOut(int x, int y, const UnicodeString& text) {
  const TextInk& ink = InkOf(Font, text, surface_ ? surface_->Scale() : 1);
  PenPos = TPoint{x + ink.width, y};
  if (!surface_) return;
  const RasterTarget t = TargetOf(*this);
  const TRect& clip = t.clip;
  if (clip.Width() > 0 && clip.Height() > 0) {
    const int left = x + origin_.x;
    const int top = y + origin_.y;
    const TRect cell{left, top, left + ink.width, top + ink.ascent + ink.descent};
    if (Brush.Style != bsClear)
      surface_->FillWords(std::max(cell.Left, clip.Left), std::max(cell.Top, clip.Top),
                          std::min(cell.Right, clip.Right), std::min(cell.Bottom, clip.Bottom),
                          TSurface::WordOf(Brush.Color));
    // The mask's device pixels that fall inside the clip rectangle.
    const int s = ink.scale;
    const int maskLeft = (left - ink.margin) * s;
    const int maskTop = (top - ink.margin) * s;
    const int firstRow = std::max(clip.Top * s, maskTop);
    const int lastRow = std::min(clip.Bottom * s, maskTop + ink.maskHeight);
    const int firstColumn = std::max(clip.Left * s, maskLeft);
    const int lastColumn = std::min(clip.Right * s, maskLeft + ink.maskWidth);
    const std::uint32_t word = TSurface::WordOf(Font.Color);
    for (int dy = firstRow; dy < lastRow; ++dy) {
      const std::uint8_t* inked = ink.mask.data() + static_cast<std::size_t>(dy - maskTop) * ink.maskWidth;
      std::uint32_t* row = surface_->Row(dy);
      for (int dx = firstColumn; dx < lastColumn; ++dx)
        if (inked[dx - maskLeft]) row[dx] = word;
    }
    if (textCellObserver) textCellObserver(*surface_, cell);
  }
  surface_->Changed();
}
