#include "ModalBox.h"

#include "WinControl.h"

namespace {
int boxCount = 0;
}  // namespace

int ModalBoxCount() { return boxCount; }

TModalResult RunModalBox(const ModalBoxRequest& request, const std::function<TModalResult()>& real) {
  FlushSurfaceBlits();
  ++boxCount;
  // A copy, so a responder that replaces itself finishes its own call.
  const ModalResponder responder = CurrentModalResponder();
  if (responder) return responder(request);
  return real();
}
