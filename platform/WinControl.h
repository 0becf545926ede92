#pragma once
#include <memory>
#include <vector>

#include "Control.h"

class QRegion;
class SurfaceWidget;
class TSurface;
struct TPaintHost;

// A control with a window of its own that can hold child controls. Forms and panels also
// own a surface of their size, painted in a paint cycle and blitted to the screen.
class TWinControl : public TControl {
public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;

  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const { return controls_.at(static_cast<std::size_t>(index)); }

  // The area that alClient children fill, in the window's own pixels.
  virtual TRect AlignRect() const { return TRect{0, 0, Width(), Height()}; }

  // Layer wiring for windows with a surface (null or no-op for the others).
  TSurface* Surface() const;
  // Marks the window for a full paint cycle, run later from the message loop; only the
  // pixels it changes are then repainted on the screen.
  void InvalidateSurface();
  bool RepaintPending() const;
  // Drawing done outside a paint cycle that the screen has not shown yet.
  bool BlitPending() const;
  // Device pixels per pixel of the window's screen, a whole number (1 without a window).
  int DeviceScale() const;

protected:
  // Makes `widget` the window's own widget, showing its surface and reporting its paint
  // events and exposes back to it.
  void ShowSurfaceIn(SurfaceWidget* widget);
  // Gives the window a surface of `width` x `height` and its canvas; also used to resize.
  void SetSurfaceSize(int width, int height);
  TCanvas& SurfaceCanvas();
  // Steps of the paint cycle after the fill with Color: the window's own decoration and
  // its paint handler. Graphic children paint after them.
  virtual void PaintBackground(TSurface&) {}
  virtual void PaintWindow() {}

  void FontChanged() override;
  void ColorChanged() override;

private:
  friend class TControl;
  // The posted run of pending paint cycles of a top-level window and its children.
  void RunPostedPaintCycles();
  // Called by each paint event of the window: runs the paint cycle if one is pending or
  // the surface was never painted (answers whether it ran); the caller then blits.
  bool BeginPaintEvent();
  // The window system uncovered `uncovered` (in the window's own pixels) and shows the
  // stored picture there: every window with a surface whose own area it touches (its
  // child windows aside) runs a full paint cycle, as at any repaint.
  void RepaintUncovered(const QRegion& uncovered);
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);
  void ApplyTabOrder();
  // Runs the cycle; answers the pixels whose words it changed.
  QRegion RunPaintCycle();
  // Runs the cycle and has Qt repaint only the pixels it changed.
  void RunPaintCycleAndShowChanges();
  void RunPendingCycles();
  void SurfaceChanged();

  std::vector<TControl*> controls_;
  std::unique_ptr<TPaintHost> host_;
};

// Puts drawing done outside paint cycles on the screen now, for every window whose
// surface changed and that has no repaint pending; run before a modal box opens.
void FlushSurfaceBlits();
