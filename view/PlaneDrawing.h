#pragma once
#include "ArrowDrawing.h"
#include "Bitmap.h"
#include "Canvas.h"
#include "Complex.h"
#include "FilterModel.h"
#include "PlaneGeometry.h"
#include "PoleZeroSet.h"

class MapWorkspace;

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
// `rows` are the map's row buffers, as for DrawMagnitudeMap.
void PaintPlane(TCanvas& canvas, TBitmap& map, FilterModel& filter, const PlaneGeometry& g,
                MapWorkspace* rows = nullptr);
