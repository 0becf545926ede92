/*
 * Gives a control's Qt widget, or null when there is no control.
 */
#include "NativeWidget.h"

#include "Control.h"
#include "NativeControl.h"

QWidget* NativeWidget(const TControl* control) {
  return control ? control->Native().widget.data() : nullptr;
}
