#pragma once
#include <functional>

class TObject;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// The modifier keys and mouse buttons held during a mouse event, as a bit set.
enum TShiftFlag : unsigned {
  ssShift = 1,
  ssAlt = 2,
  ssCtrl = 4,
  ssLeft = 8,
  ssRight = 16,
  ssMiddle = 32,
  ssDouble = 64,
};
using TShiftState = unsigned;

using TNotifyEvent = std::function<void(TObject* Sender)>;
// X, Y: the pointer in pixels of the control, origin at its top-left corner.
using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;

// How a control is placed in its parent: alClient fills the parent's client area.
enum TAlign { alNone, alClient };

// The answer of a modal box or a modal form.
enum TModalResult { mrNone, mrOk, mrCancel, mrYes, mrNo };
