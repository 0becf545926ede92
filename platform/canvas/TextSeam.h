#pragma once
#include <functional>

#include "Geometry.h"

class TSurface;

// Where text went, as a test sees it: while an observer is set, every TCanvas::TextOut
// reports the surface and the text's cell on it (in pixels of the surface). Text is the
// one drawing that is made at the device resolution, so scale tests set it aside.
using TextCellObserver = std::function<void(const TSurface& surface, const TRect& cell)>;
void SetTextCellObserver(TextCellObserver observer);
