/*
 * Turns system colours, marked by a set top byte, into plain 0x00BBGGRR values taken from the Qt
 * application palette, or from a default palette when no application exists.
 */
#include "Color.h"

#include <QGuiApplication>
#include <QPalette>

namespace {
TColor FromQColor(const QColor& c) {
  return RGB(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
             static_cast<std::uint8_t>(c.blue()));
}
}  // namespace

TColor ColorToRGB(TColor color) {
  if ((color & 0xFF000000u) == 0) return color;
  const QPalette palette = QGuiApplication::instance() ? QGuiApplication::palette() : QPalette();
  switch (color) {
    case clBtnFace: return FromQColor(palette.color(QPalette::Button));
    case clBtnHighlight: return FromQColor(palette.color(QPalette::Light));
    case clBtnShadow: return FromQColor(palette.color(QPalette::Dark));
    case clWindow: return FromQColor(palette.color(QPalette::Base));
    case clWindowText: return FromQColor(palette.color(QPalette::WindowText));
    // Any other value with a top byte set, such as an unlisted system colour, simply loses its top
    // byte.
    default: return color & 0x00FFFFFFu;
  }
}
