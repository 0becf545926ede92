#pragma once
// Surfaces as text for pixel tables: each pixel becomes the symbol of its colour, rows end
// with '\n', so a mismatch prints as a readable picture with a diff.
#include <initializer_list>
#include <string>

#include "Canvas.h"
#include "Surface.h"

struct ColorSymbol {
  char symbol;
  TColor color;
};

// Columns area.Left..Right-1 and rows area.Top..Bottom-1 of the surface; a pixel whose
// colour has no symbol shows as '?'.
inline std::string PixelText(const TSurface& surface, TRect area, std::initializer_list<ColorSymbol> symbols) {
  std::string text;
  for (int y = area.Top; y < area.Bottom; ++y) {
    for (int x = area.Left; x < area.Right; ++x) {
      char c = '?';
      for (const ColorSymbol& s : symbols)
        if (surface.Pixel(x, y) == s.color) {
          c = s.symbol;
          break;
        }
      text += c;
    }
    text += '\n';
  }
  return text;
}

// Rows of text joined with '\n' after each, to write expected pictures row by row.
inline std::string Rows(std::initializer_list<const char*> rows) {
  std::string text;
  for (const char* r : rows) text += std::string(r) + '\n';
  return text;
}

// The number of pixels of the surface with the colour, within the area.
inline int CountColor(const TSurface& surface, TRect area, TColor color) {
  int n = 0;
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x)
      if (surface.Pixel(x, y) == color) ++n;
  return n;
}

// As PixelText with two symbols: 'X' where the pixel has the colour, '.' elsewhere.
inline std::string InkText(const TSurface& surface, TRect area, TColor ink) {
  std::string text;
  for (int y = area.Top; y < area.Bottom; ++y) {
    for (int x = area.Left; x < area.Right; ++x) text += surface.Pixel(x, y) == ink ? 'X' : '.';
    text += '\n';
  }
  return text;
}
