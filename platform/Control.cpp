/*
 * Implements the control state (bounds, caption, font, colour, visibility, tab order, alignment)
 * and passes most changes to the Qt widget in its native part through the virtual change hooks.
 * Font and colour come from the parent while the parent flags are set. SetParent moves the control
 * between parents' lists, reparents the widget, then reapplies alignment, font, colour and
 * visibility. An alClient control takes the parent's AlignRect when its alignment is set or the
 * parent resizes.
 */
#include "Control.h"

#include <QPalette>
#include <algorithm>

#include "FontMapping.h"
#include "Native.h"
#include "NativeControl.h"
#include "QtColor.h"
#include "WinControl.h"


TControl::TControl(TComponent* owner) : TComponent(owner), native_(std::make_unique<TNativeControl>()) {}

TControl::~TControl() {
  // Leaving the parent first takes the control out of the parent's list before its widget is
  // deleted.
  SetParent(nullptr);
  delete native_->widget.data();
}

void TControl::SetParent(TWinControl* parent) {
  // The same parent, or the control itself, is ignored.
  if (parent == parent_ || parent == this) return;
  if (parent_) parent_->RemoveControl(this);
  parent_ = parent;
  if (parent_) parent_->InsertControl(this);
  ParentChanged();
  // The widget is in its new window now, where Qt can chain it.
  if (parent_) parent_->ApplyTabOrder();
}

void TControl::SetBounds(int left, int top, int width, int height) {
  // Negative sizes clamp to zero: SetBounds(10, 5, -3, 4) gives Left 10, Right 10, Top 5, Bottom
  // 9.
  const TRect bounds{left, top, left + std::max(0, width), top + std::max(0, height)};
  if (bounds == bounds_) return;
  bounds_ = bounds;
  BoundsChanged();
}

void TControl::SetCaption(const UnicodeString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  CaptionChanged();
}

const TFont& TControl::Font() const {
  // With no parent, a parent-font control uses its own font.
  if (parentFont_ && parent_) return parent_->Font();
  return font_;
}

void TControl::SetFont(const TFont& font) {
  font_ = font;
  parentFont_ = false;
  FontChanged();
}

void TControl::SetParentFont(bool parentFont) {
  if (parentFont == parentFont_) return;
  if (!parentFont) font_ = Font();  // keeps the font it showed
  parentFont_ = parentFont;
  FontChanged();
}

TColor TControl::Color() const {
  if (parentColor_ && parent_) return parent_->Color();
  return color_;
}

void TControl::SetColor(TColor color) {
  color_ = color;
  parentColor_ = false;
  ColorChanged();
}

void TControl::SetParentColor(bool parentColor) {
  if (parentColor == parentColor_) return;
  // Keeps the colour it showed, as for the font.
  if (!parentColor) color_ = Color();
  parentColor_ = parentColor;
  ColorChanged();
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  VisibleChanged();
}

void TControl::SetTabOrder(int tabOrder) {
  tabOrder_ = tabOrder;
  if (parent_) parent_->ApplyTabOrder();
}

void TControl::SetAlign(TAlign align) {
  align_ = align;
  ApplyAlign();
}

void TControl::ParentResized() { ApplyAlign(); }

void TControl::ApplyAlign() {
  // Other alignments keep the bounds they were given.
  if (align_ != alClient || !parent_) return;
  const TRect client = parent_->AlignRect();
  SetBounds(client.Left, client.Top, client.Width(), client.Height());
}

void TControl::FontChanged() {
  QWidget* widget = native_->widget;
  if (!widget) return;
  const TFont& font = Font();
  widget->setFont(ToQFont(font));
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, ToQColor(font.Color));
  palette.setColor(QPalette::Text, ToQColor(font.Color));
  palette.setColor(QPalette::ButtonText, ToQColor(font.Color));
  widget->setPalette(palette);
}

void TControl::BoundsChanged() {
  if (QWidget* widget = native_->widget) widget->setGeometry(Left(), Top(), Width(), Height());
}

void TControl::ParentChanged() {
  QWidget* widget = native_->widget;
  if (widget) {
    widget->setParent(NativeWidget(parent_));
    widget->setGeometry(Left(), Top(), Width(), Height());
  }
  // The new parent may supply a different font, colour or area, so all of them are reapplied.
  ApplyAlign();
  FontChanged();
  ColorChanged();
  VisibleChanged();
}

void TControl::VisibleChanged() {
  // Without a parent, the widget stays hidden even while Visible is true.
  if (QWidget* widget = native_->widget) widget->setVisible(visible_ && parent_ != nullptr);
}
