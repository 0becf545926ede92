#pragma once
#include <stdexcept>
#include <string>

// The platform's error class. Handlers that let one escape have it caught by the
// event dispatch and shown in an error box; the message loop goes on.
class Exception : public std::runtime_error {
public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// Text that does not read as a number.
class EConvertError : public Exception {
public:
  using Exception::Exception;
};

// A bitmap or other resource that could not be had.
class EOutOfResources : public Exception {
public:
  using Exception::Exception;
};
