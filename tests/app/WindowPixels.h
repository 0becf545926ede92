#pragma once
// Reading the main window's pictures back from a grab of its client area: where the two
// paint boxes lie, the colours the map and the curve must show, and pixel searches.
#include <QImage>
#include <QRect>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "LevelColor.h"
#include "MagnitudeMap.h"
#include "ResponseGraph.h"

// The plane's geometry for the layout's 318 x 318 paint box.
const PlaneGeometry LayoutPlane{159, 159, 119};
// The map bitmap's side, the paint box's.
constexpr int LayoutMapSide = 318;

// Pure black as the screen shows it: axes, circle and markers.
constexpr TColor Black = RGB(0, 0, 0);
// Level 0 on the map, (0, 178, 0) on screen.
const TColor LevelZeroGreen = RGB(0, 178, 0);

// The response graph's box in the window's client pixels.
inline QRect GraphBox() {
  TPaintBox* box = Form1->PaintBox2;
  return QRect(box->Left(), box->Top(), box->Width(), box->Height());
}

// The plane's box in the window's client pixels.
inline QRect PlaneBox() {
  return QRect(Form1->Panel1->Left() + Form1->PaintBox1->Left(), Form1->Panel1->Top() + Form1->PaintBox1->Top(),
               Form1->PaintBox1->Width(), Form1->PaintBox1->Height());
}

// Pixel (x, y) of the graph's box in a grab of the client area.
inline TColor GraphPixel(const QImage& client, int x, int y) {
  return PixelColor(client, GraphBox().left() + x, GraphBox().top() + y);
}

inline std::string PointText(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

// The pixels of `area` that show `color`, row by row.
inline std::vector<QPoint> PixelsOfColor(const QImage& image, const QRect& area, TColor color) {
  std::vector<QPoint> found;
  const QRect inside = area.intersected(image.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      if (PixelColor(image, x, y) == color) found.emplace_back(x, y);
  return found;
}

// A colour with its red and blue exchanged: how a map word shows on the screen.
constexpr TColor SwapRedBlue(TColor c) { return RGB(GetBValue(c), GetGValue(c), GetRValue(c)); }

// What the map must show at pixel (x, y) of the plane for `set`, worked out from a filter
// of its own, so that stale sections in the window cannot agree with themselves.
inline TColor ExpectedMapColor(const PoleZeroSet& set, const PlaneGeometry& g, int x, int y) {
  FilterModel filter;
  filter.Set = set;
  filter.ComputeSections();
  return SwapRedBlue(LevelColor(MagnitudeLevel(filter.MagnitudeAt(g.PixelToZ(x, y)))));
}

// Puts a point into the set as a handler would and repaints both boxes.
inline void PlaceThroughModel(PointKind kind, Complex z) {
  ASSERT_TRUE(Form1->Filter.Set.Append(kind, z)) << z;
}
inline void RepaintBoth() {
  Form1->PaintBox1->Invalidate();
  Form1->PaintBox2->Invalidate();
  Application->ProcessMessages();
}
