#pragma once
// Helpers shared by the window tests: a scoped modal responder, colour reading, mouse events.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <cstdio>
#include <string>
#include <QImage>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWidget>
#include <vector>

#include "Application.h"
#include "ModalSeam.h"

// Answers every modal box with `answer` and records the requests, for the life of the
// object; the real dialogs come back afterwards.
class RecordingResponder {
public:
  explicit RecordingResponder(TModalResult answer = mrOk,
                              std::function<void(const ModalBoxRequest&)> onBox = nullptr)
      : answer_(answer), onBox_(std::move(onBox)) {
    SetModalResponder([this](const ModalBoxRequest& request) {
      requests.push_back(request);
      if (onBox_) onBox_(request);
      return answer_;
    });
  }
  ~RecordingResponder() { SetModalResponder(nullptr); }
  RecordingResponder(const RecordingResponder&) = delete;
  RecordingResponder& operator=(const RecordingResponder&) = delete;

  std::vector<ModalBoxRequest> requests;

private:
  TModalResult answer_;
  std::function<void(const ModalBoxRequest&)> onBox_;
};

// The 0x00BBGGRR colour of an image pixel, as the layer's colours are written.
inline TColor PixelColor(const QImage& image, int x, int y) {
  const QRgb rgb = image.pixel(x, y);
  return RGB(static_cast<std::uint8_t>(qRed(rgb)), static_cast<std::uint8_t>(qGreen(rgb)),
             static_cast<std::uint8_t>(qBlue(rgb)));
}

// A colour as hex text (0x00BBGGRR), so a failed comparison reads well.
inline std::string Hex(TColor color) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%06X", static_cast<unsigned>(color));
  return text;
}

// What the screen shows of a top-level widget's pixel, read back from the window system
// (not painted anew, unlike QWidget::grab).
inline TColor ScreenColor(QWidget* window, int x, int y) {
  const QImage image = QGuiApplication::primaryScreen()->grabWindow(window->winId(), x, y, 1, 1).toImage();
  return image.isNull() ? TColor(0xFFFFFFFF) : PixelColor(image, 0, 0);
}

// Sends a mouse event straight to a widget, position in its own pixels.
inline void SendMouse(QWidget* widget, QEvent::Type type, QPoint position, Qt::MouseButton button,
                      Qt::MouseButtons buttons, Qt::KeyboardModifiers keys = Qt::NoModifier) {
  QMouseEvent event(type, QPointF(position), QPointF(widget->mapToGlobal(position)), button, buttons, keys);
  QCoreApplication::sendEvent(widget, &event);
}
