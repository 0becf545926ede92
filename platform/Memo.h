#pragma once
#include "Strings.h"
#include "WinControl.h"

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// An editable multi-line text box. Lines follows the text both ways: what the program
// adds shows at once, and what the user types is in Lines. It takes no Tab: Tab and
// Shift+Tab move the focus to the next or previous control.
class TMemo : public TWinControl {
public:
  explicit TMemo(TComponent* owner);
  ~TMemo() override;

  TStrings& Lines() { return lines_; }
  // ssVertical: a vertical scroll bar that is always there; lines wrap at the edge.
  void SetScrollBars(TScrollStyle scrollBars);
  TScrollStyle ScrollBars() const { return scrollBars_; }

private:
  void ShowLines();
  void ReadLines();

  TStrings lines_;
  TScrollStyle scrollBars_ = ssNone;
  bool syncing_ = false;  // the widget and the lines are being made equal
};
