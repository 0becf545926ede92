#pragma once
#include <functional>

// Every handler call the layer makes goes through Dispatch: an exception that leaves the
// call (the layer's Exception, any std::exception or anything else) is shown in the error
// box and swallowed, so the message loop goes on and Qt never sees it.
void Dispatch(const std::function<void()>& call) noexcept;

// Calls the handler, if one is bound, through Dispatch.
template <class Handler, class... Args>
void CallHandler(const Handler& handler, Args... args) noexcept {
  if (handler) Dispatch([&] { handler(args...); });
}
