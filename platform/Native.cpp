/*
 * Reaches a control's Qt widget and captures a form's client area as an image, running pending
 * events first so the paints appear in it.
 */
#include "Native.h"

#include <QCoreApplication>
#include <QPixmap>

#include "Form.h"
#include "NativeControl.h"

QWidget* NativeWidget(const TControl* control) {
  return control ? control->Native().widget.data() : nullptr;
}

QImage GrabClient(TForm* form) {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  QWidget* widget = NativeWidget(form);
  if (!widget) return QImage();
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
