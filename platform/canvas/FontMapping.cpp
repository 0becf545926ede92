/*
 * Maps the font names the program uses to installed families, and builds a Qt font from a TFont's
 * style bits and height.
 */
#include "FontMapping.h"

#include <QFontMetrics>
#include <cmath>
#include <cstdlib>

QString FamilyFor(const UnicodeString& name) {
  static const struct {
    const char* name;
    const char* family;
  } families[] = {
      {"ＭＳ Ｐゴシック", "IPAPGothic"},
      {"ＭＳ ゴシック", "IPAGothic"},
      {"ＭＳ 明朝", "IPAMincho"},
      {"ＭＳ Ｐ明朝", "IPAPMincho"},
      {"Times New Roman", "Liberation Serif"},
      {"Arial", "Liberation Sans"},
      {"Courier New", "Liberation Mono"},
  };
  for (const auto& f : families)
    if (name == f.name) return QString::fromUtf8(f.family);
  // A name that is not in the table is passed on unchanged as the family.
  return QString::fromStdString(name);
}

QFont ToQFont(const TFont& font) {
  QFont q(FamilyFor(font.Name));
  q.setItalic((font.Style & fsItalic) != 0);
  q.setBold((font.Style & fsBold) != 0);
  q.setUnderline((font.Style & fsUnderline) != 0);
  q.setStrikeOut((font.Style & fsStrikeOut) != 0);
  q.setHintingPreference(QFont::PreferFullHinting);
  const int height = std::abs(font.Height);
  // A height of 0 falls back to a 12-pixel em.
  if (height == 0) {
    q.setPixelSize(12);
    return q;
  }
  q.setPixelSize(height);
  if (font.Height > 0) {
    // A positive height is the cell: find the em whose ascent + descent fills it.
    const QFontMetrics metrics(q);
    const int cell = metrics.ascent() + metrics.descent();
    if (cell > 0 && cell != height) {
      // Scales the em by height / cell. For example, height 16 whose face gives a 20-pixel cell at
      // em 16 becomes 16 × 16 / 20 = 12.8, rounded to 13; the result is never below 1.
      const double em = static_cast<double>(height) * height / cell;
      q.setPixelSize(std::max(1, static_cast<int>(std::lround(em))));
    }
  }
  return q;
}
