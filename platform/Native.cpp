#include "Native.h"

#include <QCoreApplication>
#include <QPixmap>

#include "Form.h"
#include "NativeControl.h"

QWidget* NativeWidget(TControl* control) { return WidgetOf(control); }

QImage GrabClient(TForm* form) {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  QWidget* widget = WidgetOf(form);
  if (!widget) return QImage();
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
