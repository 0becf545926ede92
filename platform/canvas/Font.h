#pragma once
#include "Color.h"
#include "Text.h"

enum TFontStyle : unsigned { fsNone = 0, fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = unsigned;

enum class TFontCharset { DEFAULT_CHARSET, SHIFTJIS_CHARSET };
constexpr TFontCharset DEFAULT_CHARSET = TFontCharset::DEFAULT_CHARSET;
constexpr TFontCharset SHIFTJIS_CHARSET = TFontCharset::SHIFTJIS_CHARSET;

// A font by the names the program uses ("ＭＳ Ｐゴシック", "Times New Roman", ...); the
// layer maps each to a face installed here. Height < 0 is the character height (the em),
// Height > 0 the cell height (ascent + descent).
struct TFont {
  UnicodeString Name = "ＭＳ Ｐゴシック";
  int Height = -12;
  TFontStyles Style = fsNone;
  TColor Color = clWindowText;
  TFontCharset Charset = DEFAULT_CHARSET;
  friend bool operator==(const TFont& a, const TFont& b) {
    return a.Name == b.Name && a.Height == b.Height && a.Style == b.Style && a.Color == b.Color &&
           a.Charset == b.Charset;
  }
};
