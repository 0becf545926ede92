#pragma once
// The main window as the program builds it, with poles and zeros placed by clicks at
// device pixels, the same at every scale: the scale test draws it at scale 2 and has a
// second run of its own binary draw it at scale 1 as the reference.
#include <QMouseEvent>
#include <QPointingDevice>
#include <memory>
#include <string>

#include "Application.h"
#include "MainWindow.h"
#include "ModalSeam.h"
#include "Native.h"
#include "ReportWindow.h"
#include "Surface.h"

// The argument that makes the test binary write the reference surfaces to a file.
inline const std::string ReferenceFlag = "--write-reference";

// A click of the left button at pixel (x, y) of the plane, given in device pixels: Qt
// hands the widget the position in pixels of the window, as the window system's would be.
inline void ClickAtDevicePixel(int deviceX, int deviceY) {
  QWidget* plane = NativeWidget(Form1->PaintBox1);
  const QPointF at = QPointF(deviceX, deviceY) / plane->devicePixelRatioF();
  const QPointF global = plane->mapToGlobal(at);
  QMouseEvent move(QEvent::MouseMove, at, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(plane, &move);
  QCoreApplication::sendEvent(plane, &press);
  QCoreApplication::sendEvent(plane, &release);
  Application->ProcessMessages();
}

// Builds both windows, shows the main one and places the scene's points, each clicked at
// the device pixel of its plane pixel. Every box is answered with OK.
inline std::unique_ptr<TApplication> BuildScaledScene() {
  auto application = std::make_unique<TApplication>();
  Application->Initialize();
  Application->CreateForm(Form1);
  Application->CreateForm(Form2);
  Form2->SetSource(Form1->Filter);
  SetModalResponder([](const ModalBoxRequest&) { return mrOk; });
  Form1->Show();
  Application->ProcessMessages();
  static const struct {
    bool zero;
    int x, y;  // plane pixels
  } points[] = {{false, 200, 100}, {false, 100, 159}, {false, 130, 60}, {true, 60, 80}, {true, 250, 159}};
  const int scale = Form1->Surface()->Scale();
  for (const auto& p : points) {
    Form1->RadioGroup1->SetItemIndex(p.zero ? 1 : 0);
    ClickAtDevicePixel(scale * p.x, scale * p.y);
  }
  return application;
}

// The windows of the main window with a surface, in a fixed order.
inline std::vector<const TSurface*> SceneSurfaces() { return {Form1->Surface(), Form1->Panel1->Surface()}; }
