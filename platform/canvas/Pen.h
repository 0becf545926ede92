/*
 * Pen settings a canvas keeps between calls: colour, width in pixels, solid or clear style, and
 * copy mode.
 */
#pragma once
#include "Color.h"

enum class TPenStyle { psSolid, psClear };
enum class TPenMode { pmCopy };
constexpr TPenStyle psSolid = TPenStyle::psSolid;
constexpr TPenStyle psClear = TPenStyle::psClear;
constexpr TPenMode pmCopy = TPenMode::pmCopy;

// How a canvas draws lines and outlines.
struct TPen {
  TColor Color = clBlack;
  int Width = 1;
  TPenStyle Style = psSolid;
  TPenMode Mode = pmCopy;
};
