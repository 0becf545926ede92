#include "Native.h"

#include <QCoreApplication>
#include <QPixmap>

#include "Form.h"

QImage GrabClient(TForm* form) {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  QWidget* widget = NativeWidget(form);
  if (!widget) return QImage();
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}
