#pragma once
#include <algorithm>
#include <functional>

#include "WinControl.h"

// A top-level window. Left, Top, Width and Height are the outer frame: the client area is
// FrameWidth narrower and FrameHeight lower (a 4-pixel border at the sides and the bottom,
// a 23-pixel caption bar at the top). The client area holds a surface that the form's
// Canvas draws on.
class TForm : public TWinControl {
public:
  static constexpr int FrameWidth = 8;
  static constexpr int FrameHeight = 27;

  explicit TForm(TComponent* owner);
  ~TForm() override;

  int ClientWidth() const { return std::max(0, Width() - FrameWidth); }
  int ClientHeight() const { return std::max(0, Height() - FrameHeight); }
  TRect AlignRect() const override { return TRect{0, 0, ClientWidth(), ClientHeight()}; }

  TCanvas& Canvas() { return SurfaceCanvas(); }

  TNotifyEvent OnPaint;
  TNotifyEvent OnShow;

  // Runs OnShow when the form is hidden, then shows and raises it.
  void Show();
  void Hide();
  // Ends a modal showing with mrCancel unless a result was set; otherwise hides the form,
  // and closing the application's main form ends Application->Run.
  void Close();
  // Runs OnShow, shows the form and waits for a modal result; hides it again after.
  TModalResult ShowModal();
  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result);

  // Layer wiring: set by the application on its main form, run when Close hides it.
  std::function<void()> OnMainFormClosed;

protected:
  void PaintWindow() override;
  void CaptionChanged() override;
  void FontChanged() override;
  void ColorChanged() override;
  void BoundsChanged() override;
  void VisibleChanged() override;

private:
  void NativeResized();
  void NativeMoved();
  TModalResult WaitForModalResult();

  TModalResult modalResult_ = mrNone;
  bool modal_ = false;
  std::function<void()> quitModalLoop_;  // set while a modal loop runs
};
