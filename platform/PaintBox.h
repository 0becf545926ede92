#pragma once
#include "Control.h"

// A graphic control: it has no window of its own and draws on its parent's surface in the
// parent's paint cycle. Its Canvas has the origin at the box's top-left corner and is
// clipped to the box. A transparent input widget over the box takes the mouse.
class TPaintBox : public TControl {
public:
  explicit TPaintBox(TComponent* owner);

  TCanvas& Canvas();
  // Asks for a repaint of the parent; OnPaint runs later, from the message loop.
  void Invalidate();

  TNotifyEvent OnPaint;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;

  void PaintOnParent() override;
  void ParentResized() override;

protected:
  void BoundsChanged() override;
  void ParentChanged() override;

private:
  void AttachCanvas();

  TCanvas canvas_;
};
