#pragma once
// The Qt widget of a control, for the layer and its tests. Includes Qt.
#include <QWidget>

class TControl;

// The Qt widget of a control, the one its children are placed in; for a paint box, its
// input widget. Null for no control.
QWidget* NativeWidget(const TControl* control);
