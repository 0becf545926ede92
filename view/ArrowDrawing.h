#pragma once
#include "Canvas.h"

// MoveTo (x1, y1), LineTo (x2, y2) with the canvas's pen: the end pixel is left out and the
// pen stays at (x2, y2).
void DrawLine(TCanvas& canvas, int x1, int y1, int x2, int y2);

// A line from (x1, y1) to (x2, y2) with a filled, swept-back head of `size` pixels at the
// end, and one at the start too when heads is 2. Line, outline and fill take the pen
// colour; the brush colour, brush style and pen width are restored afterwards.
void DrawArrow(TCanvas& canvas, int x1, int y1, int x2, int y2, int size, int heads);
