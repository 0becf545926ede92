#pragma once
#include <functional>

#include "Events.h"
#include "Text.h"

class TForm;

// The modal boxes of the layer, as a test sees them in place of the real dialogs.
enum class ModalBoxKind { Message, Confirmation, Error, Form };

struct ModalBoxRequest {
  ModalBoxKind Kind;
  UnicodeString Text;   // the message; empty for a form
  UnicodeString Title;  // the box's title, or the form's caption
  bool Positioned;      // X, Y give the box's top-left corner on the screen
  int X;
  int Y;
  TForm* Form;  // the form shown modally, else null
};

using ModalResponder = std::function<TModalResult(const ModalBoxRequest&)>;

// While a responder is set, ShowMessage, MessageDlgPos, the error box and
// TForm::ShowModal ask it instead of running a real modal dialog, and take its answer.
// An empty responder restores the real dialogs.
void SetModalResponder(ModalResponder responder);
