#pragma once
// Platform-internal: the road every modal box takes.
#include <functional>

#include "ModalSeam.h"

// Shows drawing done outside paint cycles, counts the box, then asks the responder if
// one is set, else runs `real` (the Qt dialog and its nested loop).
TModalResult RunModalBox(const ModalBoxRequest& request, const std::function<TModalResult()>& real);

// How many modal boxes have opened so far; a handler that saw the count change has lost
// the mouse to a box.
int ModalBoxCount();

// The responder set through SetModalResponder, empty when the real dialogs run.
const ModalResponder& CurrentModalResponder();
