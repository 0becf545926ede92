#pragma once
// Platform-internal: whether a window's paint event is running (nesting counted).

int PaintDepth();

// Counts a paint event for as long as it lives.
class TPaintScope {
public:
  TPaintScope();
  ~TPaintScope();
  TPaintScope(const TPaintScope&) = delete;
  TPaintScope& operator=(const TPaintScope&) = delete;
};
