#pragma once
// Platform-internal: the Qt side of a control. Includes Qt.
#include <QPointer>
#include <QWidget>

struct TNativeControl {
  // The control's widget: a window of its own, or the input widget of a graphic control.
  QPointer<QWidget> widget;
};
