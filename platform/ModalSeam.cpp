#include "ModalBox.h"
#include "NativeControl.h"

namespace {
ModalResponder& Responder() {
  static ModalResponder responder;
  return responder;
}
int boxCount = 0;
}  // namespace

void SetModalResponder(ModalResponder responder) { Responder() = std::move(responder); }

int ModalBoxCount() { return boxCount; }

TModalResult RunModalBox(const ModalBoxRequest& request, const std::function<TModalResult()>& real) {
  FlushSurfaceBlits();
  ++boxCount;
  // A copy, so a responder that replaces itself finishes its own call.
  const ModalResponder responder = Responder();
  if (responder) return responder(request);
  return real();
}
