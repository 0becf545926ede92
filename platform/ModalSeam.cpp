/*
 * Keeps the single process-wide modal responder in a function-local static, which
 * SetModalResponder and CurrentModalResponder share.
 */
#include "ModalSeam.h"

#include "ModalBox.h"

namespace {
ModalResponder& Responder() {
  static ModalResponder responder;
  return responder;
}
}  // namespace

void SetModalResponder(ModalResponder responder) { Responder() = std::move(responder); }

const ModalResponder& CurrentModalResponder() { return Responder(); }
