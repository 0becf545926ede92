#pragma once
// Platform-internal: a text laid out and rendered once per font and scale, and kept. The
// canvas draws the same few texts at every repaint (axis numbers, legend labels); shaping
// them with Qt each time was most of a repaint's cost.
#include <cstdint>
#include <vector>

#include "Canvas.h"

struct TextInk {
  // The cell in pixels: the advance of the text, and ascent + descent of the font.
  int width = 0;
  int ascent = 0;
  int descent = 0;
  // The glyphs' pixels at the device resolution, in a mask whose top-left corner lies
  // `margin` pixels left of and above the cell's: one byte per device pixel, 1 where inked.
  int scale = 1;
  int margin = 0;
  int maskWidth = 0;   // device pixels
  int maskHeight = 0;  // device pixels
  std::vector<std::uint8_t> mask;
};

// The text in the font at `scale` device pixels per pixel (the font's colour aside).
const TextInk& InkOf(const TFont& font, const UnicodeString& text, int scale);
