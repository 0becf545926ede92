#pragma once
#include "WinControl.h"

// A child window with a surface of its own: filled with Color, framed by a raised bevel
// BevelWidth pixels wide (light at the top and left, shadow at the bottom and right).
// alClient children fill the area inside the bevel.
class TPanel : public TWinControl {
public:
  static constexpr int BevelWidth = 1;

  explicit TPanel(TComponent* owner);

  TRect AlignRect() const override {
    return TRect{BevelWidth, BevelWidth, Width() - BevelWidth, Height() - BevelWidth};
  }

protected:
  void PaintBackground(TSurface& surface) override;
  void BoundsChanged() override;
};
