#include "Dispatch.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <stdexcept>
#include <string>

#include "Application.h"
#include "Dialogs.h"
#include "PaintDepth.h"

namespace {
const char* const UnknownErrorText = "不明なエラーが発生しました";

void ShowError(const std::string& message) noexcept {
  try {
    if (Application) {
      Application->ShowException(std::runtime_error(message));
    } else {
      ShowErrorMessage(message);
    }
  } catch (...) {
    // The error box itself failed; nothing is left to tell the user with.
  }
}

// An error raised while a window paints is shown once the paint event has ended: a
// modal box inside a paint event would run a nested loop in the middle of painting.
void Report(const std::string& message) noexcept {
  if (PaintDepth() == 0 || !QCoreApplication::instance()) {
    ShowError(message);
    return;
  }
  try {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [message] { ShowError(message); }, Qt::QueuedConnection);
  } catch (...) {
    ShowError(message);
  }
}
}  // namespace

void Dispatch(const std::function<void()>& call) noexcept {
  try {
    call();
  } catch (const std::exception& e) {
    Report(e.what());
  } catch (...) {
    Report(UnknownErrorText);
  }
}
