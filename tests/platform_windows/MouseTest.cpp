// Mouse delivery to a paint box: which events reach its handlers, with which values.
#include <gtest/gtest.h>

#include <QWindow>
#include <ostream>
#include <vector>

#include "Dialogs.h"
#include "Native.h"
#include "PaintBox.h"
#include "TestSupport.h"

namespace {

// One handler call as the box saw it.
struct Call {
  bool down;  // OnMouseDown, else OnMouseMove
  TMouseButton button;
  TShiftState shift;
  int x, y;
  // The button is compared only for downs, because Move fills it with mbLeft regardless of the
  // event.
  friend bool operator==(const Call& a, const Call& b) {
    return a.down == b.down && (!a.down || a.button == b.button) && a.shift == b.shift && a.x == b.x &&
           a.y == b.y;
  }
  friend std::ostream& operator<<(std::ostream& os, const Call& c) {
    // Gives gtest a readable form of each call in failure messages.
    if (c.down) return os << "down(" << c.button << ", shift " << c.shift << ", " << c.x << ", " << c.y << ")";
    return os << "move(shift " << c.shift << ", " << c.x << ", " << c.y << ")";
  }
};
Call Down(TMouseButton button, TShiftState shift, int x, int y) { return Call{true, button, shift, x, y}; }
Call Move(TShiftState shift, int x, int y) { return Call{false, mbLeft, shift, x, y}; }

// One synthesised event for the box's input widget, position in the box's pixels.
struct Event {
  QEvent::Type type;
  int x, y;
  Qt::MouseButton button;
  Qt::MouseButtons buttons;  // held after the event
  Qt::KeyboardModifiers keys;
};
// Shorthand for the held mask when no button is down.
constexpr Qt::MouseButtons None = Qt::NoButton;
// A press's held mask includes the pressed button; a release's mask excludes the released one.
Event Press(int x, int y, Qt::MouseButton b, Qt::MouseButtons held) {
  return Event{QEvent::MouseButtonPress, x, y, b, held, Qt::NoModifier};
}
Event Release(int x, int y, Qt::MouseButton b, Qt::MouseButtons held) {
  return Event{QEvent::MouseButtonRelease, x, y, b, held, Qt::NoModifier};
}
Event Moved(int x, int y, Qt::MouseButtons held) {
  return Event{QEvent::MouseMove, x, y, Qt::NoButton, held, Qt::NoModifier};
}

class MouseTest : public ::testing::Test {
protected:
  static constexpr int BoxLeft = 20, BoxTop = 30, BoxWidth = 100, BoxHeight = 80;

  void SetUp() override {
    app.Initialize();
    form = new TForm(&app);
    // The frame sizes are added so the client area is 400 by 300, leaving room around the box at
    // 20,30.
    form->SetBounds(0, 0, 400 + TForm::FrameWidth, 300 + TForm::FrameHeight);
    box = new TPaintBox(form);
    box->SetParent(form);
    box->SetBounds(BoxLeft, BoxTop, BoxWidth, BoxHeight);
    // Checks the sender, records the call, then runs onDown if it is set, so a test can act from
    // inside the handler.
    box->OnMouseDown = [this](TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
      EXPECT_EQ(sender, box);
      calls.push_back(Down(button, shift, x, y));
      if (onDown) onDown();
    };
    box->OnMouseMove = [this](TObject* sender, TShiftState shift, int x, int y) {
      EXPECT_EQ(sender, box);
      calls.push_back(Move(shift, x, y));
    };
    form->Show();
    // Shows the form and handles pending events before any mouse event is sent.
    app.ProcessMessages();
  }

  void Send(const Event& e) {
    // Positions are in the box's own pixels, because the events go straight to the box's native
    // widget.
    SendMouse(NativeWidget(box), e.type, QPoint(e.x, e.y), e.button, e.buttons, e.keys);
  }

  TApplication app;
  TForm* form = nullptr;
  TPaintBox* box = nullptr;
  std::vector<Call> calls;
  std::function<void()> onDown;
};

TEST_F(MouseTest, InputWidgetCoversTheBoxAndTracksTheMouse) {
  QWidget* input = NativeWidget(box);
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->geometry(), QRect(BoxLeft, BoxTop, BoxWidth, BoxHeight));
  EXPECT_EQ(input->parentWidget(), NativeWidget(form));
  // Mouse tracking must be on, or moves with no button held would never reach the widget.
  EXPECT_TRUE(input->hasMouseTracking());
  EXPECT_TRUE(input->isVisible());
}

// The box and its handlers persist across cases, so the log is cleared for each case, and each
// case ends with every button released so no drag carries over.
TEST_F(MouseTest, EventsReachTheHandlersByTheRules) {
  // By these cases, releases never call a handler. A double click's second press adds ssDouble. A
  // left drag is reported anywhere, even at -30,150. A right or middle drag is reported only
  // inside the box, where x of 100 or y of 80 is already outside. Releasing the left button ends
  // the drag even while the right is still held.
  static const struct {
    const char* name;
    std::vector<Event> events;
    std::vector<Call> expected;
  } cases[] = {
      {"a move with no button", {Moved(5, 6, None)}, {Move(0, 5, 6)}},
      {"each button's press",
       {Press(7, 8, Qt::LeftButton, Qt::LeftButton), Release(7, 8, Qt::LeftButton, None),
        Press(9, 10, Qt::RightButton, Qt::RightButton), Release(9, 10, Qt::RightButton, None),
        Press(11, 12, Qt::MiddleButton, Qt::MiddleButton), Release(11, 12, Qt::MiddleButton, None)},
       {Down(mbLeft, ssLeft, 7, 8), Down(mbRight, ssRight, 9, 10), Down(mbMiddle, ssMiddle, 11, 12)}},
      {"modifier keys",
       {Event{QEvent::MouseButtonPress, 1, 2, Qt::LeftButton, Qt::LeftButton,
              Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier},
        Release(1, 2, Qt::LeftButton, None)},
       {Down(mbLeft, ssShift | ssCtrl | ssAlt | ssLeft, 1, 2)}},
      {"the second press of a double click is one more press",
       {Press(3, 4, Qt::LeftButton, Qt::LeftButton), Release(3, 4, Qt::LeftButton, None),
        Event{QEvent::MouseButtonDblClick, 3, 4, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier},
        Release(3, 4, Qt::LeftButton, None)},
       {Down(mbLeft, ssLeft, 3, 4), Down(mbLeft, ssLeft | ssDouble, 3, 4)}},
      {"a left drag leaves the box and comes back",
       {Press(10, 10, Qt::LeftButton, Qt::LeftButton), Moved(-30, 150, Qt::LeftButton),
        Moved(400, -7, Qt::LeftButton), Release(400, -7, Qt::LeftButton, None), Moved(400, -7, None)},
       {Down(mbLeft, ssLeft, 10, 10), Move(ssLeft, -30, 150), Move(ssLeft, 400, -7)}},
      {"a right drag outside the box is not the box's",
       {Press(10, 10, Qt::RightButton, Qt::RightButton), Moved(-30, 150, Qt::RightButton),
        Moved(20, 20, Qt::RightButton), Release(20, 20, Qt::RightButton, None)},
       {Down(mbRight, ssRight, 10, 10), Move(ssRight, 20, 20)}},
      {"a middle drag outside the box is not the box's",
       {Press(10, 10, Qt::MiddleButton, Qt::MiddleButton), Moved(BoxWidth, 5, Qt::MiddleButton),
        Release(BoxWidth, 5, Qt::MiddleButton, None)},
       {Down(mbMiddle, ssMiddle, 10, 10)}},
      {"the drag ends with the left button although the right is still held",
       {Press(10, 10, Qt::LeftButton, Qt::LeftButton), Press(11, 10, Qt::RightButton, Qt::LeftButton | Qt::RightButton),
        Moved(-5, 5, Qt::LeftButton | Qt::RightButton), Release(-5, 5, Qt::LeftButton, Qt::RightButton),
        Moved(-6, 5, Qt::RightButton), Release(-6, 5, Qt::RightButton, None)},
       {Down(mbLeft, ssLeft, 10, 10), Down(mbRight, ssLeft | ssRight, 11, 10),
        Move(ssLeft | ssRight, -5, 5)}},
      {"the box's last column and row are inside, the next ones outside",
       {Moved(BoxWidth - 1, BoxHeight - 1, None), Moved(BoxWidth, BoxHeight - 1, None),
        Moved(BoxWidth - 1, BoxHeight, None)},
       {Move(0, BoxWidth - 1, BoxHeight - 1)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    for (const Event& e : c.events) Send(e);
    EXPECT_EQ(calls, c.expected);
  }
}

TEST_F(MouseTest, ModalBoxFromAPressEndsTheDrag) {
  RecordingResponder responder;
  onDown = [] { ShowMessage("押されました"); };
  // The press shows a message from OnMouseDown, and the modal box consumes the release.
  Send(Press(10, 10, Qt::LeftButton, Qt::LeftButton));
  onDown = nullptr;
  // The release went to the box; a move that still claims the button is not a drag.
  Send(Moved(-30, 150, Qt::LeftButton));
  // No button is held, so the shift is 0 even though the previous event claimed the left button.
  Send(Moved(15, 16, None));
  EXPECT_EQ(calls, (std::vector<Call>{Down(mbLeft, ssLeft, 10, 10), Move(0, 15, 16)}));
  ASSERT_EQ(responder.requests.size(), 1u);
}

// Through the form's window, so Qt picks the receiver and grabs the mouse itself.
TEST_F(MouseTest, QtsGrabIsFilteredToTheLeftButton) {
  // Events go to the form's window, so Qt chooses the receiving widget and grabs the mouse itself.
  QWindow* window = NativeWidget(form)->windowHandle();
  ASSERT_NE(window, nullptr);
  const auto send = [window](QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    // Local and window positions are the same point, because the receiver is the form's top-level
    // window.
    QMouseEvent event(type, QPointF(at), QPointF(at), QPointF(window->mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(window, &event);
  };
  // The box's point 10,10 in form coordinates. The far point 300,250 maps to 280,220 in the box,
  // the value expected for the left drag.
  const QPoint inBox(BoxLeft + 10, BoxTop + 10);
  const QPoint farOutside(300, 250);
  static const struct {
    const char* name;
    Qt::MouseButton button;
    std::vector<Call> expected;
  } cases[] = {
      {"left", Qt::LeftButton, {Down(mbLeft, ssLeft, 10, 10), Move(ssLeft, 280, 220)}},
      {"right", Qt::RightButton, {Down(mbRight, ssRight, 10, 10)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    send(QEvent::MouseButtonPress, inBox, c.button, c.button);
    // During Qt's grab the move goes to the box even though it is outside. Only the left button's
    // grab is reported; the right button's move is dropped.
    send(QEvent::MouseMove, farOutside, Qt::NoButton, c.button);
    send(QEvent::MouseButtonRelease, farOutside, c.button, Qt::NoButton);
    // After the release nothing is held, so this move outside the box is expected to produce no
    // call.
    send(QEvent::MouseMove, farOutside + QPoint(1, 1), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(calls, c.expected);
  }
}

}  // namespace
