#pragma once
// Shared by the picture tests: filters built from points, |H| computed independently from
// the roots, and the text cells of drawn labels.
#include <cmath>
#include <complex>
#include <vector>

#include "Canvas.h"
#include "FilterModel.h"
#include "PixelText.h"
#include "RootProduct.h"
#include "Surface.h"

inline FilterModel WithPoints(const std::vector<Complex>& poles, const std::vector<Complex>& zeros) {
  FilterModel f;
  for (const Complex& p : poles) f.Set.Append(PointKind::Pole, p);
  for (const Complex& z : zeros) f.Set.Append(PointKind::Zero, z);
  return f;
}

// A surface the size of a window's client area in the button-face colour, and its canvas
// with the main window's font.
struct Window {
  TSurface surface;
  TCanvas canvas;
  Window(int width, int height) : surface(width, height, clBtnFace), canvas(&surface) {
    canvas.Font.Name = ProportionalGothic;
    canvas.Font.Height = -12;
    canvas.Font.Color = clWindowText;
    canvas.Brush.Color = clBtnFace;
  }
};

// The ink of one text drawn alone at (x, y) with the font, counted in its cell; and the
// cell itself.
struct TextInk {
  TRect cell;
  int ink;
};
inline TextInk InkOfText(const TFont& font, int x, int y, const UnicodeString& text) {
  TSurface s(x + 200, y + 60, clWhite);
  TCanvas canvas(&s);
  canvas.Font = font;
  canvas.Brush.Style = bsClear;
  canvas.TextOut(x, y, text);
  const TRect cell{x, y, x + canvas.TextWidth(text), y + canvas.TextHeight(text)};
  return TextInk{cell, CountColor(s, cell, ColorToRGB(font.Color))};
}
