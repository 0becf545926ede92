#pragma once
// The Qt side of the layer's windows, for tests and the layer itself. Includes Qt.
#include <QImage>
#include <QWidget>

class TControl;
class TForm;

// The Qt widget of a control, the one its children are placed in; for a paint box, its
// input widget. Null for no control.
QWidget* NativeWidget(const TControl* control);

// The form's client area with its child windows as an RGB32 image, after the pending
// events (paints included) have run.
QImage GrabClient(TForm* form);
