#pragma once
#include "WinControl.h"

// A push button: OnClick runs when it is clicked, or pressed from the keyboard (Space, or
// Return and keypad Enter while it has the focus).
class TButton : public TWinControl {
public:
  explicit TButton(TComponent* owner);

  TNotifyEvent OnClick;
  // Clicks the button as the user would.
  void Click();

protected:
  void CaptionChanged() override;
};
