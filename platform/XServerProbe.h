#pragma once
#include <optional>

// What the program needs to know of an X server before Qt connects to it.
struct XServerFacts {
  std::optional<double> xftDpi;  // the Xft.dpi resource, when the server's resources set one
  int availableWidth = 0;        // the desktop's work area (_NET_WORKAREA), else the screen
  int availableHeight = 0;
  bool windowManager = false;    // a window manager announces itself (_NET_SUPPORTING_WM_CHECK)
};

// Connects to the X display named by `display` (DISPLAY's syntax), reads the facts of its
// default screen and disconnects; nothing when the server cannot be reached.
std::optional<XServerFacts> ProbeXServer(const char* display);

// The value of Xft.dpi in an X resource database text (RESOURCE_MANAGER's format: one
// "name:<tabs or spaces>value" per line); nothing when absent or not a positive number.
std::optional<double> XftDpiFromResources(const char* resources);
