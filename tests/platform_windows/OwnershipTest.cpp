// Who destroys whom: owners free what they own, whatever the parent chain, and a control
// or window that goes early leaves no dangling link behind.
#include <gtest/gtest.h>

#include <QPointer>

#include "Label.h"
#include "Native.h"
#include "PaintBox.h"
#include "Panel.h"
#include "TestSupport.h"

namespace {

int destroyedBoxes = 0;

class CountedPaintBox : public TPaintBox {
public:
  using TPaintBox::TPaintBox;
  ~CountedPaintBox() override { ++destroyedBoxes; }
};

TEST(OwnershipTest, FormDestroysItsControlsWhateverTheirParents) {
  static const struct {
    const char* name;
    bool boxBeforePanel;  // the box is created first, so the panel is destroyed first
  } cases[] = {
      {"panel created first", false},
      {"box created first", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    destroyedBoxes = 0;
    auto* form = new TForm(nullptr);
    form->SetBounds(0, 0, 208, 127);
    TPaintBox* box = c.boxBeforePanel ? new CountedPaintBox(form) : nullptr;
    auto* panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetBounds(10, 10, 60, 60);
    if (!box) box = new CountedPaintBox(form);
    box->SetParent(panel);
    box->SetAlign(alClient);
    box->OnPaint = [box](TObject*) { box->Canvas().FillRect(TRect{0, 0, 58, 58}); };
    form->Show();
    GrabClient(form);
    EXPECT_EQ(form->ComponentCount(), 2);
    delete form;
    EXPECT_EQ(destroyedBoxes, 1);
  }
}

TEST(OwnershipTest, ControlDestroyedEarlyLeavesItsOwnerAndParent) {
  TForm form(nullptr);
  auto* label = new TLabel(&form);
  label->SetParent(&form);
  auto* other = new TLabel(&form);
  other->SetParent(&form);
  QWidget* labelWidget = NativeWidget(label);
  QPointer<QWidget> watch(labelWidget);
  delete label;
  EXPECT_EQ(form.ComponentCount(), 1);
  EXPECT_EQ(form.Components(0), other);
  EXPECT_EQ(form.ControlCount(), 1);
  EXPECT_EQ(form.Controls(0), other);
  EXPECT_TRUE(watch.isNull()) << "the widget went with it";
}

TEST(OwnershipTest, ParentDestroyedBeforeAChildOwnedElsewhere) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 208, 127);
  auto* panel = new TPanel(nullptr);  // owned by nobody: destroyed by hand below
  panel->SetParent(&form);
  auto* box = new TPaintBox(&form);
  box->SetParent(panel);
  box->SetBounds(1, 1, 20, 20);
  delete panel;
  EXPECT_EQ(box->Parent(), nullptr);
  EXPECT_EQ(form.ControlCount(), 0);
  box->Invalidate();                            // no parent: nothing to repaint
  box->Canvas().FillRect(TRect{0, 0, 20, 20});  // no surface: draws nowhere
  box->SetParent(&form);
  EXPECT_EQ(NativeWidget(box)->parentWidget(), NativeWidget(&form));
  EXPECT_EQ(box->Canvas().Surface(), form.Surface());
}

}  // namespace
