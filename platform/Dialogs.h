#pragma once
#include <initializer_list>

#include "Events.h"
#include "Text.h"

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel };

// A set of box buttons: TMsgDlgButtons{mbYes, mbNo} or TMsgDlgButtons() << mbYes << mbNo.
class TMsgDlgButtons {
public:
  constexpr TMsgDlgButtons() = default;
  constexpr TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons) {
    for (TMsgDlgBtn button : buttons) bits_ |= Bit(button);
  }
  constexpr TMsgDlgButtons operator<<(TMsgDlgBtn button) const {
    TMsgDlgButtons set(*this);
    set.bits_ |= Bit(button);
    return set;
  }
  constexpr bool Contains(TMsgDlgBtn button) const { return (bits_ & Bit(button)) != 0; }

private:
  static constexpr unsigned Bit(TMsgDlgBtn button) { return 1u << static_cast<unsigned>(button); }
  unsigned bits_ = 0;
};

// The message in a modal box with one "OK" button, centred on the screen.
void ShowMessage(const UnicodeString& msg);

// The message in a modal box of the type's style with the buttons of the set ("はい",
// "いいえ", "OK", "キャンセル", in that order; the first the default), its top-left corner
// at screen (x, y). Escape and the close box answer mrCancel, or mrNo when there is no
// "キャンセル" button. helpCtx is not used.
TModalResult MessageDlgPos(const UnicodeString& msg, TMsgDlgType type, TMsgDlgButtons buttons,
                           int helpCtx, int x, int y);

// The error box: the message and an "OK" button.
void ShowErrorMessage(const UnicodeString& msg);
