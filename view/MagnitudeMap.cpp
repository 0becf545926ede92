/*
 * Fills the magnitude bitmap with colour words and puts it on a canvas. An empty set gives one
 * flat colour. Otherwise each pixel's level comes from the filter's sections, and the lower half
 * of the plane repeats the upper half mirrored about CenterY.
 */
#include "MagnitudeMap.h"

#include <algorithm>

#include "FastMagnitudeMap.h"
#include "LevelColor.h"

void ClearMap(TBitmap& map) {
  const TColor level0 = LevelColor(0.0);
  for (int row = 0; row < map.Height(); ++row) {
    std::uint32_t* words = map.ScanLine(row);
    std::fill(words, words + map.Width(), level0);
  }
}

void ComputeMagnitudeMap(TBitmap& map, const FilterModel& filter, const PlaneGeometry& g) {
  // Only rows up to CenterY are evaluated, and the lower half is copied from them. The limit is
  // clipped so that a centre below the bitmap never reads past its last row.
  const int lastRow = std::min(g.CenterY, map.Height() - 1);
  // Columns are clipped to the bitmap: with CenterX 200 and Width 350, 350 columns are computed.
  const int columns = std::min(2 * g.CenterX, map.Width());
  for (int i = 0; i <= lastRow; ++i) {
    std::uint32_t* row = map.ScanLine(i);
    // Row 0's mirror lies one past the bottom; row CenterY is its own mirror.
    const int mirror = g.MirrorRow(i);
    std::uint32_t* mirrored = (i != 0 && mirror < map.Height()) ? map.ScanLine(mirror) : nullptr;
    for (int j = 0; j < columns; ++j) {
      const TColor c = LevelColor(MagnitudeLevel(filter.MagnitudeAt(g.PixelToZ(j, i))));
      row[j] = c;
      if (mirrored) mirrored[j] = c;
    }
  }
}

void DrawMagnitudeMap(TCanvas& canvas, TBitmap& map, FilterModel& filter, const PlaneGeometry& g,
                      MapWorkspace* rows) {
  if (filter.Set.Empty()) {
    ClearMap(map);
  } else {
    filter.ComputeSections();
    if (rows) {
      ComputeFastMagnitudeMap(map, filter, g, *rows);
    } else {
      // Without a caller's buffers, a workspace sized to the bitmap width lives for this call
      // only.
      MapWorkspace own(map.Width());
      ComputeFastMagnitudeMap(map, filter, g, own);
    }
  }
  canvas.Draw(0, 0, map);
}
