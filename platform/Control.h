#pragma once
#include <memory>

#include "Canvas.h"
#include "Color.h"
#include "Events.h"
#include "Geometry.h"
#include "Component.h"
#include "Text.h"

class TWinControl;
struct TNativeControl;

// A control placed in a parent window: bounds in the parent's client pixels, a caption,
// a font and a colour that come from the parent unless the control has its own.
class TControl : public TComponent {
public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  void SetParent(TWinControl* parent);
  TWinControl* Parent() const { return parent_; }

  int Left() const { return bounds_.Left; }
  int Top() const { return bounds_.Top; }
  int Width() const { return bounds_.Width(); }
  int Height() const { return bounds_.Height(); }
  TRect BoundsRect() const { return bounds_; }
  void SetBounds(int left, int top, int width, int height);
  void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
  void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
  void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
  void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

  const UnicodeString& Caption() const { return caption_; }
  void SetCaption(const UnicodeString& caption);

  const TFont& Font() const;
  void SetFont(const TFont& font);  // the control's own font from now on
  bool ParentFont() const { return parentFont_; }
  void SetParentFont(bool parentFont);

  TColor Color() const;
  void SetColor(TColor color);  // the control's own colour from now on
  bool ParentColor() const { return parentColor_; }
  void SetParentColor(bool parentColor);

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  int TabOrder() const { return tabOrder_; }
  void SetTabOrder(int tabOrder);
  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);

  // Layer wiring: the Qt side of the control (opaque outside the layer).
  TNativeControl& Native() const { return *native_; }
  // Runs the control's part of its parent's paint cycle; graphic controls draw there.
  virtual void PaintOnParent() {}
  // The parent's client area or surface changed size.
  virtual void ParentResized();

protected:
  virtual void CaptionChanged() {}
  virtual void FontChanged();
  virtual void ColorChanged() {}
  virtual void BoundsChanged();
  virtual void ParentChanged();
  virtual void VisibleChanged();
  // Sets the bounds as the native window reports them, without moving it again.
  void UpdateBounds(const TRect& bounds) { bounds_ = bounds; }

private:
  friend class TWinControl;
  void ApplyAlign();

  std::unique_ptr<TNativeControl> native_;
  TWinControl* parent_ = nullptr;
  TRect bounds_;
  UnicodeString caption_;
  TFont font_;
  TColor color_ = clBtnFace;
  bool parentFont_ = true;
  bool parentColor_ = true;
  bool visible_ = true;
  int tabOrder_ = -1;
  TAlign align_ = alNone;
};
