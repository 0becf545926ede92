#pragma once
#include "Canvas.h"
#include "Geometry.h"
#include "PlaneGeometry.h"

// The legend's origin in the window's client pixels: the row of level 0 (level with the
// plane's centre) and the left column of the colour bar, 35 pixels right of the plane.
// panelLeft, panelTop: the top-left corner of the panel that frames the plane.
TPoint LegendOrigin(int panelLeft, int panelTop, const PlaneGeometry& g);

// The decibel scale (a line, ticks every 10 dB from -30 to +30 with "%3d" labels, "(dB)")
// and beside it the bar of the odd levels -255..255, two levels per row, each in its
// LevelColor. Pen black, font FixedGothic, brush clear; the font's height and colour
// are whatever the canvas holds.
void DrawLevelLegend(TCanvas& canvas, TPoint origin);
