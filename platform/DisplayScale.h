#pragma once
#include <optional>

// What decides the whole-number scale of the windows, gathered before Qt starts.
struct ScaleInputs {
  std::optional<double> requested;  // QT_SCALE_FACTOR when set to a positive number
  std::optional<double> xftDpi;     // the X resource Xft.dpi when the server has one
  int availableWidth = 0;           // the screen's available area in device pixels; 0 = unknown
  int availableHeight = 0;
  int frameWidth = 0;               // what a window manager adds around the client area
  int frameHeight = 0;
};

// The whole scale s >= 1 for a window whose client area is clientWidth x clientHeight at
// scale 1: the requested factor when there is one, else Xft.dpi / 96, each rounded to the
// nearest whole number; then lowered, down to 1, until s * client + frame fits the
// available area when that is known.
int ChooseScale(const ScaleInputs& inputs, int clientWidth, int clientHeight);
