#include "InputWidget.h"

#include <QMouseEvent>
#include <QPointer>
#include <algorithm>
#include <cmath>

#include "Dispatch.h"
#include "ModalBox.h"
#include "PaintBox.h"

namespace {
// Mouse positions are clamped to this many pixels either way before they become ints.
constexpr double MaxCoordinate = 1 << 20;

int ToPixel(double coordinate) {
  if (!std::isfinite(coordinate)) return 0;
  return static_cast<int>(std::floor(std::clamp(coordinate, -MaxCoordinate, MaxCoordinate)));
}

TShiftState ShiftOf(const QMouseEvent* event) {
  TShiftState shift = 0;
  const Qt::KeyboardModifiers keys = event->modifiers();
  const Qt::MouseButtons buttons = event->buttons();
  if (keys & Qt::ShiftModifier) shift |= ssShift;
  if (keys & Qt::AltModifier) shift |= ssAlt;
  if (keys & Qt::ControlModifier) shift |= ssCtrl;
  if (buttons & Qt::LeftButton) shift |= ssLeft;
  if (buttons & Qt::RightButton) shift |= ssRight;
  if (buttons & Qt::MiddleButton) shift |= ssMiddle;
  return shift;
}
}  // namespace

InputWidget::InputWidget(TPaintBox* box) : box_(box) {
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_NoSystemBackground);
  setAutoFillBackground(false);
}

void InputWidget::mousePressEvent(QMouseEvent* event) { Press(event, false); }

// Qt turns the second press of a double click into this event: it is one more press.
void InputWidget::mouseDoubleClickEvent(QMouseEvent* event) { Press(event, true); }

void InputWidget::Press(QMouseEvent* event, bool doubleClick) {
  event->accept();
  TMouseButton button;
  switch (event->button()) {
    case Qt::LeftButton: button = mbLeft; break;
    case Qt::RightButton: button = mbRight; break;
    case Qt::MiddleButton: button = mbMiddle; break;
    default: return;
  }
  if (button == mbLeft) leftHeld_ = true;
  const TShiftState shift = ShiftOf(event) | (doubleClick ? TShiftState{ssDouble} : TShiftState{0});
  const int boxesBefore = ModalBoxCount();
  QPointer<InputWidget> self(this);
  CallHandler(box_->OnMouseDown, static_cast<TObject*>(box_), button, shift,
              ToPixel(event->position().x()), ToPixel(event->position().y()));
  // A modal box opened by the handler took the release: the button is no longer ours.
  if (self && ModalBoxCount() != boxesBefore) leftHeld_ = false;
}

void InputWidget::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  if (!(event->buttons() & Qt::LeftButton)) leftHeld_ = false;
  const int x = ToPixel(event->position().x());
  const int y = ToPixel(event->position().y());
  // Qt keeps sending moves outside the box while any button pressed on it is held; only
  // the left button's drag belongs to the box.
  if (!rect().contains(x, y) && !leftHeld_) return;
  CallHandler(box_->OnMouseMove, static_cast<TObject*>(box_), ShiftOf(event), x, y);
}

void InputWidget::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton) leftHeld_ = false;
}
