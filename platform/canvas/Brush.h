#pragma once
#include "Color.h"

enum class TBrushStyle { bsSolid, bsClear };
constexpr TBrushStyle bsSolid = TBrushStyle::bsSolid;
constexpr TBrushStyle bsClear = TBrushStyle::bsClear;

// How a canvas fills shapes and text cells.
struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};
