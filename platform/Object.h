#pragma once

// The root of the layer's classes: destroyed through a base pointer.
class TObject {
public:
  virtual ~TObject() = default;
};
