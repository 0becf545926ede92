#pragma once
#include "Bitmap.h"
#include "Canvas.h"
#include "Complex.h"
#include "FilterModel.h"
#include "PlaneGeometry.h"
#include "PoleZeroSet.h"

// MoveTo (x1, y1), LineTo (x2, y2) with the canvas's pen: the end pixel is left out and the
// pen stays at (x2, y2).
void DrawLine(TCanvas& canvas, int x1, int y1, int x2, int y2);

// A line from (x1, y1) to (x2, y2) with a filled, swept-back head of `size` pixels at the
// end, and one at the start too when heads is 2. Line, outline and fill take the pen
// colour; the brush colour, brush style and pen width are restored afterwards.
void DrawArrow(TCanvas& canvas, int x1, int y1, int x2, int y2, int size, int heads);

// The unit circle, both axes with their heads, and the seven axis texts: black pen, clear
// brush; the font's height and colour are the canvas's, its name and style are left as
// the last text set them.
void DrawPlaneAxes(TCanvas& canvas, const PlaneGeometry& g);

// A 7 x 7 cross on ZToPixel(z) and another on the mirror row, with the canvas's pen.
void DrawPoleMarker(TCanvas& canvas, const PlaneGeometry& g, Complex z);
// A 7 x 7 circle on ZToPixel(z) and another on the mirror row, with the canvas's pen
// and brush.
void DrawZeroMarker(TCanvas& canvas, const PlaneGeometry& g, Complex z);
// Every pole and zero of the set in black with a clear brush, poles first, in index order.
void DrawMarkers(TCanvas& canvas, const PlaneGeometry& g, const PoleZeroSet& set);

// The plane's repaint: the previous map with the markers and axes over it (shown while the
// new map is computed), then the new map (DrawMagnitudeMap) and the overlays again.
void PaintPlane(TCanvas& canvas, TBitmap& map, FilterModel& filter, const PlaneGeometry& g);
