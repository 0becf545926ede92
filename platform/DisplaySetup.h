#pragma once

// Chooses, before the Qt application exists, the display the program connects to and the
// whole scale of its windows, and hands both to Qt through its environment:
// - an explicit QT_QPA_PLATFORM stands; otherwise X when DISPLAY answers (also beside
//   WAYLAND_DISPLAY, where boxes are placed beside the pointer as on any X desktop), else
//   native Wayland when WAYLAND_DISPLAY answers and Qt's Wayland plugin is there;
// - the scale as ChooseScale gives it for a main window of clientWidth x clientHeight, set
//   as QT_SCALE_FACTOR with Qt's own screen scaling off and the font resolution at 96 dpi.
// False, after one line on standard error that names the problem, when there is no display
// to connect to.
bool PrepareDisplay(int clientWidth, int clientHeight);
