/*
 * Converts a TColor into a QColor, resolving system colours first.
 */
#include "QtColor.h"

QColor ToQColor(TColor color) {
  const TColor rgb = ColorToRGB(color);
  return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}
