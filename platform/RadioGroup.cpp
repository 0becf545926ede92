/*
 * Builds the radio group from a QGroupBox holding one QRadioButton per entry of items_, rebuilt
 * whenever the items change. Each button's id in the exclusive QButtonGroup is its item index. The
 * toggled signal copies that id into itemIndex_, and CheckButtons uses it to set the checks.
 * LayOutButtons places the buttons column by column below the title's line height, and it reruns
 * on each change of bounds, font, columns or items.
 */
#include "RadioGroup.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QGroupBox>
#include <QRadioButton>
#include <algorithm>

#include "NativeControl.h"

namespace {
// The buttons stand this far in from the frame's left and right edges and its bottom.
constexpr int ItemIndent = 8;
constexpr int FrameMargin = 2;

QGroupBox* BoxOf(const TControl& control) { return static_cast<QGroupBox*>(control.Native().widget.data()); }

QButtonGroup* GroupOf(const TControl& control) {
  QGroupBox* box = BoxOf(control);
  // The button group is a child of the box and is found by type rather than kept in a field.
  return box ? box->findChild<QButtonGroup*>() : nullptr;
}
}  // namespace

TRadioGroup::TRadioGroup(TComponent* owner) : TWinControl(owner) {
  auto* box = new QGroupBox();
  auto* group = new QButtonGroup(box);
  group->setExclusive(true);
  QObject::connect(group, &QButtonGroup::idToggled, [this](int id, bool checked) {
    // Only the checked side of a toggle is recorded, so unchecking the old button never resets
    // itemIndex_.
    if (checked) itemIndex_ = id;
  });
  box->hide();
  Native().widget = box;
  items_.OnChange = [this] { RebuildButtons(); };
}

TRadioGroup::~TRadioGroup() {
  items_.OnChange = nullptr;
  if (QButtonGroup* group = GroupOf(*this)) QObject::disconnect(group, nullptr, nullptr, nullptr);
}

void TRadioGroup::SetColumns(int columns) {
  // A zero or negative count becomes one column, which also keeps LayOutButtons from dividing by
  // zero.
  columns_ = std::max(1, columns);
  LayOutButtons();
}

void TRadioGroup::SetItemIndex(int index) {
  // An out-of-range index, such as 5 with three items, clears the selection to -1.
  itemIndex_ = (index >= 0 && index < items_.Count()) ? index : -1;
  CheckButtons();
}

void TRadioGroup::CaptionChanged() {
  if (QGroupBox* box = BoxOf(*this)) box->setTitle(QString::fromStdString(Caption()));
}

void TRadioGroup::BoundsChanged() {
  TWinControl::BoundsChanged();
  LayOutButtons();
}

void TRadioGroup::FontChanged() {
  TWinControl::FontChanged();
  LayOutButtons();
}

void TRadioGroup::RebuildButtons() {
  QGroupBox* box = BoxOf(*this);
  QButtonGroup* group = GroupOf(*this);
  if (!box || !group) return;
  // All old buttons are deleted and new ones are made with ids 0 to Count-1 in item order.
  for (QAbstractButton* button : group->buttons()) delete button;
  for (int i = 0; i < items_.Count(); ++i) {
    auto* button = new QRadioButton(QString::fromStdString(items_[i]), box);
    group->addButton(button, i);
    button->show();
  }
  // The box passes the keyboard focus to its first button, so Qt chains it as one stop.
  box->setFocusProxy(group->buttons().isEmpty() ? nullptr : group->buttons().front());
  // A selection past the new last item is dropped; one still in range stays on the same index even
  // if its text changed.
  if (itemIndex_ >= items_.Count()) itemIndex_ = -1;
  CheckButtons();
  LayOutButtons();
  SetTabOrder(TabOrder());
}

void TRadioGroup::LayOutButtons() {
  QGroupBox* box = BoxOf(*this);
  QButtonGroup* group = GroupOf(*this);
  if (!box || !group || items_.Count() == 0) return;
  const int count = items_.Count();
  // Buttons fill each column top to bottom first: 5 items in 2 columns give 3 rows, so items 0-2
  // go in the left column and 3-4 in the right.
  const int rows = (count + columns_ - 1) / columns_;
  const int top = QFontMetrics(box->font()).height();
  const int columnWidth = std::max(0, (Width() - 2 * ItemIndent) / columns_);
  // Rows share the height below the title line, less FrameMargin; a box 100 pixels high with a
  // 16-pixel line and 3 rows gives rows of (100-16-2)/3 = 27 pixels.
  const int rowHeight = std::max(0, (Height() - top - FrameMargin) / rows);
  for (int i = 0; i < count; ++i) {
    QAbstractButton* button = group->button(i);
    if (!button) continue;
    button->setGeometry(ItemIndent + (i / rows) * columnWidth, top + (i % rows) * rowHeight,
                        columnWidth, rowHeight);
  }
}

void TRadioGroup::CheckButtons() {
  QButtonGroup* group = GroupOf(*this);
  if (!group) return;
  // An exclusive group cannot uncheck its last button; lift that while setting the state.
  group->setExclusive(false);
  // The button whose id equals itemIndex_ is checked; with -1, every button ends unchecked.
  for (QAbstractButton* button : group->buttons()) button->setChecked(group->id(button) == itemIndex_);
  group->setExclusive(true);
}
