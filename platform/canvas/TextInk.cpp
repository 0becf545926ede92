#include "TextInk.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <string>
#include <unordered_map>

#include "FontMapping.h"

namespace {

// Beyond this many texts the cache starts afresh; the program draws a few dozen.
constexpr std::size_t MaxCachedTexts = 1024;

// The canvas font as Qt draws it. Glyphs are drawn without anti-aliasing, so every inked
// pixel has the font colour, as on the form platform.
QFont TextFont(const TFont& font) {
  QFont q = ToQFont(font);
  q.setStyleStrategy(QFont::NoAntialias);
  return q;
}

std::string KeyOf(const TFont& font, const UnicodeString& text, int scale) {
  std::string key = font.Name;
  key += '\0';
  key += std::to_string(font.Height) + ',' + std::to_string(font.Style) + ',' +
         std::to_string(static_cast<int>(font.Charset)) + ',' + std::to_string(scale);
  key += '\0';
  key += text;
  return key;
}

TextInk Render(const TFont& font, const UnicodeString& text, int scale) {
  const QFont qfont = TextFont(font);
  const QFontMetrics metrics(qfont);
  const QString qtext = QString::fromStdString(text);
  TextInk ink;
  ink.width = metrics.horizontalAdvance(qtext);
  ink.ascent = metrics.ascent();
  ink.descent = metrics.descent();
  ink.scale = scale;
  // Room for glyphs that reach outside the cell (italics, accents): a cell height around.
  ink.margin = std::max(ink.ascent + ink.descent, 1);
  ink.maskWidth = (ink.width + 2 * ink.margin) * scale;
  ink.maskHeight = (ink.ascent + ink.descent + 2 * ink.margin) * scale;
  if (text.empty()) return ink;
  QImage image(ink.maskWidth, ink.maskHeight, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  image.setDevicePixelRatio(scale);
  {
    QPainter painter(&image);
    painter.setFont(qfont);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(ink.margin, ink.margin + ink.ascent), qtext);
  }
  ink.mask.resize(static_cast<std::size_t>(ink.maskWidth) * ink.maskHeight);
  for (int y = 0; y < ink.maskHeight; ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < ink.maskWidth; ++x)
      ink.mask[static_cast<std::size_t>(y) * ink.maskWidth + x] = qAlpha(row[x]) != 0 ? 1 : 0;
  }
  return ink;
}

}  // namespace

const TextInk& InkOf(const TFont& font, const UnicodeString& text, int scale) {
  static std::unordered_map<std::string, TextInk> cache;
  const std::string key = KeyOf(font, text, scale);
  const auto found = cache.find(key);
  if (found != cache.end()) return found->second;
  if (cache.size() >= MaxCachedTexts) cache.clear();
  return cache.emplace(key, Render(font, text, scale)).first->second;
}
