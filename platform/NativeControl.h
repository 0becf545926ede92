#pragma once
// Platform-internal: the Qt side of a control. Includes Qt.
#include <QPointer>
#include <QWidget>

#include "Control.h"

struct TNativeControl {
  // The control's widget: a window of its own, or the input widget of a graphic control.
  QPointer<QWidget> widget;
};

// The widget a control's children are placed in, or null.
QWidget* WidgetOf(const TControl* control);

// The colour as Qt takes it, system colours resolved.
QColor ToQColor(TColor color);

// Puts drawing done outside paint cycles on the screen now, for every window whose
// surface changed and that has no repaint pending; run before a modal box opens.
void FlushSurfaceBlits();
