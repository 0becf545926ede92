#pragma once
// The Qt side of the layer's windows, for tests: a control's widget and a form's picture.
// Includes Qt.
#include <QImage>

#include "NativeWidget.h"

class TForm;

// The form's client area with its child windows as an RGB32 image, after the pending
// events (paints included) have run.
QImage GrabClient(TForm* form);
