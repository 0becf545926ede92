/*
 * Draws the paint box on its parent's surface through a canvas that is re-attached whenever the
 * box's bounds, its parent or the parent's size change. The mouse goes to an InputWidget raised
 * above its siblings.
 */
#include "PaintBox.h"

#include <algorithm>

#include "Dispatch.h"
#include "InputWidget.h"
#include "NativeControl.h"
#include "Surface.h"
#include "WinControl.h"

TPaintBox::TPaintBox(TComponent* owner) : TControl(owner) {
  auto* widget = new InputWidget(this);
  widget->hide();
  Native().widget = widget;
}

TCanvas& TPaintBox::Canvas() {
  AttachCanvas();
  return canvas_;
}

void TPaintBox::Invalidate() {
  if (Parent()) Parent()->InvalidateSurface();
}

void TPaintBox::PaintOnParent() {
  if (!Visible()) return;
  AttachCanvas();
  // Each paint starts from the box's font and color with a solid brush, whatever the previous
  // OnPaint left on the canvas.
  canvas_.Font = Font();
  canvas_.Brush.Color = Color();
  canvas_.Brush.Style = bsSolid;
  CallHandler(OnPaint, static_cast<TObject*>(this));
}

void TPaintBox::ParentResized() {
  TControl::ParentResized();
  AttachCanvas();
}

void TPaintBox::BoundsChanged() {
  TControl::BoundsChanged();
  AttachCanvas();
}

void TPaintBox::ParentChanged() {
  TControl::ParentChanged();
  // Raised so the input widget lies above the parent's other child widgets and gets the mouse.
  if (QWidget* widget = Native().widget) widget->raise();
  AttachCanvas();
}

void TPaintBox::AttachCanvas() {
  TSurface* surface = Parent() ? Parent()->Surface() : nullptr;
  const TRect box = BoundsRect();
  TRect clip;
  if (surface) {
    // The box's bounds, cut to the surface it draws on.
    clip = TRect{std::max(box.Left, 0), std::max(box.Top, 0), std::min(box.Right, surface->Width()),
                 std::min(box.Bottom, surface->Height())};
    // A box wholly outside the surface clips to an empty rectangle: Left 500 on a 400-wide surface
    // gives Right 400, which is then raised to 500.
    if (clip.Right < clip.Left) clip.Right = clip.Left;
    if (clip.Bottom < clip.Top) clip.Bottom = clip.Top;
  }
  // With no parent surface, the canvas is attached to null with an empty clip.
  canvas_.Attach(surface, TPoint{box.Left, box.Top}, clip);
}
