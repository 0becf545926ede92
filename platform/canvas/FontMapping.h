#pragma once
// Platform-internal: how a TFont becomes a Qt font. Includes Qt.
#include <QFont>

#include "Canvas.h"

// The installed family that stands in for a font name the program uses.
QString FamilyFor(const UnicodeString& name);

// A Qt font for the TFont: family mapped, pixel size from the height's sign rule
// (negative: the em; positive: the cell, ascent + descent, scaled to the face), style.
QFont ToQFont(const TFont& font);
