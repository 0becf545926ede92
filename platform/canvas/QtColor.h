#pragma once
// Platform-internal: a colour as Qt takes it. Includes Qt.
#include <QColor>

#include "Color.h"

// The colour with system colours resolved.
QColor ToQColor(TColor color);
