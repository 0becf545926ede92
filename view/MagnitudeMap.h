#pragma once
#include "Bitmap.h"
#include "Canvas.h"
#include "FastMagnitudeMap.h"
#include "FilterModel.h"
#include "PlaneGeometry.h"

// The colour map of |H(z)| behind the plane. Its words take LevelColor values unchanged;
// the bitmap keeps blue in the low byte, so on screen red and blue are exchanged: high
// magnitudes show red, low ones blue.

// Every pixel of the map becomes LevelColor(0), a middle green.
void ClearMap(TBitmap& map);

// Computes rows 0..CenterY from the stored sections (filter.MagnitudeAt at PixelToZ of each
// pixel, columns 0..2 CenterX - 1) and copies each row i > 0 to its mirror row
// 2 CenterY - i. Only pixels inside the bitmap are written.
void ComputeMagnitudeMap(TBitmap& map, const FilterModel& filter, const PlaneGeometry& g);

// With no points: ClearMap, nothing evaluated and the sections left as they are. Otherwise
// the sections are rebuilt from the current set first, so the map never shows an older
// set, whatever order the repaints run in; then the map is computed, by the fast map of
// FastMagnitudeMap.h, which writes the same words as ComputeMagnitudeMap, with the row
// buffers of `rows` (a window passes the ones it keeps; without, the call makes its own).
// Finally the map is drawn at (0, 0).
void DrawMagnitudeMap(TCanvas& canvas, TBitmap& map, FilterModel& filter, const PlaneGeometry& g,
                      MapWorkspace* rows = nullptr);
