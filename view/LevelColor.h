#pragma once
#include "Color.h"

// The smallest magnitude taken into a logarithm (-100 dB).
constexpr double MagnitudeFloor = 0.00001;
// Decibels per decade of magnitude: 20 log10.
constexpr double DecibelsPerDecade = 20.0;
// Colour levels per decibel.
constexpr double LevelScale = 8.0;
// Levels from -MaxColorLevel to +MaxColorLevel have colours; beyond them everything is white.
constexpr int MaxColorLevel = 255;

// The colour level of a magnitude m >= 0: LevelScale x 20 log10(max(m, MagnitudeFloor)),
// so 1 gives 0, 10 gives 160 and anything at or below the floor -800.
double MagnitudeLevel(double m);

// The colour of a level as a pen colour (0x00BBGGRR): middle green at 0, fading toward
// blue (with a little red) at +255 and toward red at -255; white beyond +-255, for
// infinite levels and for NaN.
TColor LevelColor(double level);
