// TCanvas text: measured and drawn with Qt, straight into the surface words.
#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include "Canvas.h"
#include "CanvasRaster.h"
#include "FontMapping.h"
#include "Surface.h"
#include "TextSeam.h"

namespace {

TextCellObserver textCellObserver;

// The canvas font as Qt draws it. Glyphs are drawn without anti-aliasing, so every inked
// pixel has the font colour, as on the form platform.
QFont TextFont(const TFont& font) {
  QFont q = ToQFont(font);
  q.setStyleStrategy(QFont::NoAntialias);
  return q;
}

QColor ToQColor(TColor color) {
  const TColor c = ColorToRGB(color);
  return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

}  // namespace

void SetTextCellObserver(TextCellObserver observer) { textCellObserver = std::move(observer); }

int TCanvas::TextWidth(const UnicodeString& text) const {
  return QFontMetrics(TextFont(Font)).horizontalAdvance(QString::fromStdString(text));
}

// The height of the text cell: ascent plus descent of the font.
int TCanvas::TextHeight(const UnicodeString&) const {
  const QFontMetrics metrics(TextFont(Font));
  return metrics.ascent() + metrics.descent();
}

// The text with the top-left corner of its cell at (x, y): the baseline lies the font's
// ascent below y. The cell is filled with the brush first unless the brush is clear; the
// pen is left at the cell's right edge, on row y.
void TCanvas::TextOut(int x, int y, const UnicodeString& text) {
  const QString qtext = QString::fromStdString(text);
  const QFont font = TextFont(Font);
  const QFontMetrics metrics(font);
  const int width = metrics.horizontalAdvance(qtext);
  PenPos = TPoint{x + width, y};
  if (!surface_) return;
  const RasterTarget t = TargetOf(*this);
  if (t.clip.Width() > 0 && t.clip.Height() > 0) {
    // The surface's words are already RGB32 pixels: Qt paints on them in place, in pixels,
    // with the glyphs at the device resolution.
    QImage image(reinterpret_cast<uchar*>(surface_->Row(0)), surface_->DeviceWidth(), surface_->DeviceHeight(),
                 surface_->DeviceWidth() * static_cast<qsizetype>(sizeof(std::uint32_t)), QImage::Format_RGB32);
    image.setDevicePixelRatio(surface_->Scale());
    QPainter painter(&image);
    painter.setClipRect(QRect(t.clip.Left, t.clip.Top, t.clip.Width(), t.clip.Height()));
    const int left = x + origin_.x;
    const int top = y + origin_.y;
    if (Brush.Style != bsClear)
      painter.fillRect(QRect(left, top, width, metrics.ascent() + metrics.descent()), ToQColor(Brush.Color));
    painter.setFont(font);
    painter.setPen(ToQColor(Font.Color));
    painter.drawText(QPoint(left, top + metrics.ascent()), qtext);
    if (textCellObserver)
      textCellObserver(*surface_, TRect{left, top, left + width, top + metrics.ascent() + metrics.descent()});
  }
  surface_->Changed();
}
