#pragma once
// The program's two windows, built as the entry point builds them, shown headless, with
// every modal box answered through the layer's seam and recorded.
#include <gtest/gtest.h>

#include <QImage>
#include <deque>
#include <memory>

#include "Application.h"
#include "MainWindow.h"
#include "Native.h"
#include "ReportWindow.h"
#include "TestSupport.h"

class AppTest : public ::testing::Test {
protected:
  void SetUp() override {
    application_ = std::make_unique<TApplication>();
    Application->Initialize();
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Form2->SetSource(Form1->Filter);
    SetModalResponder([this](const ModalBoxRequest& request) {
      boxes.push_back(request);
      if (onBox) onBox(request);
      if (answers.empty()) return request.Kind == ModalBoxKind::Confirmation ? mrNo : mrOk;
      const TModalResult answer = answers.front();
      answers.pop_front();
      return answer;
    });
    Form1->Show();
    Application->ProcessMessages();
    // Count the plane's repaints from here on.
    TNotifyEvent paint = Form1->PaintBox1->OnPaint;
    Form1->PaintBox1->OnPaint = [this, paint](TObject* sender) {
      ++planePaints;
      paint(sender);
    };
  }

  void TearDown() override {
    SetModalResponder(nullptr);
    application_.reset();
    Form1 = nullptr;
    Form2 = nullptr;
  }

  QWidget* Plane() const { return NativeWidget(Form1->PaintBox1); }

  // Mouse events on the plane, in its pixels, as Qt delivers them; pending repaints run
  // after each.
  void MoveTo(int x, int y, Qt::MouseButtons held = Qt::NoButton) {
    SendMouse(Plane(), QEvent::MouseMove, QPoint(x, y), Qt::NoButton, held);
    Application->ProcessMessages();
  }
  void Press(Qt::MouseButton button, int x, int y) {
    SendMouse(Plane(), QEvent::MouseButtonPress, QPoint(x, y), button, button);
    SendMouse(Plane(), QEvent::MouseButtonRelease, QPoint(x, y), button, Qt::NoButton);
    Application->ProcessMessages();
  }
  // Moves to a pixel and clicks the left button there.
  void ClickAt(int x, int y) {
    MoveTo(x, y);
    Press(Qt::LeftButton, x, y);
  }
  void ChooseZero(bool zero) { Form1->RadioGroup1->SetItemIndex(zero ? 1 : 0); }
  // Chooses pole or zero, moves to (x, y) and clicks there, with the boxes and the plane
  // repaints counted from that click only.
  void ClickCounted(bool zero, int x, int y) {
    ChooseZero(zero);
    MoveTo(x, y);
    boxes.clear();
    planePaints = 0;
    Press(Qt::LeftButton, x, y);
  }

  // The client area of the main window as the screen shows it.
  QImage Grab() { return GrabClient(Form1); }

  std::vector<ModalBoxRequest> boxes;             // every box shown, in order
  std::deque<TModalResult> answers;               // answers to give, in order
  std::function<void(const ModalBoxRequest&)> onBox;  // runs while a box is "open"
  int planePaints = 0;

private:
  std::unique_ptr<TApplication> application_;
};

// Pixel (x, y) of the plane's paint box in a grab of the main window's client area.
inline TColor PlanePixel(const QImage& client, int x, int y) {
  return PixelColor(client, Form1->Panel1->Left() + Form1->PaintBox1->Left() + x,
                    Form1->Panel1->Top() + Form1->PaintBox1->Top() + y);
}
