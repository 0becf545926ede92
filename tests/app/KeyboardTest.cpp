// The keyboard on the two windows, as Qt delivers key events to the focused widget: Return
// and keypad Enter click the focused button; in the report, Tab and Shift+Tab move the
// focus between the memo and its button and type nothing.
#include <QApplication>
#include <QKeyEvent>

#include "AppFixture.h"
#include "Memo.h"

namespace {

constexpr int Centre = 159;

// The focus on the control's widget, its window active.
void Focus(TControl* control) {
  QWidget* widget = NativeWidget(control);
  widget->window()->activateWindow();
  QApplication::setActiveWindow(widget->window());
  widget->setFocus(Qt::TabFocusReason);
  Application->ProcessMessages();
}

// The text a key event carries, as the window system gives it: a text editor types it
// unless the key is taken for something else.
QString TextOf(int key) {
  switch (key) {
    case Qt::Key_Tab: return QStringLiteral("\t");
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("\r");
    default: return QString();
  }
}

// A key pressed and released on the focused widget.
void Type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = QApplication::focusWidget();
  ASSERT_NE(target, nullptr);
  QKeyEvent press(QEvent::KeyPress, key, modifiers, TextOf(key));
  QCoreApplication::sendEvent(target, &press);
  // The release goes where the focus is now; a window that closed has none.
  if (QWidget* now = QApplication::focusWidget()) {
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, TextOf(key));
    QCoreApplication::sendEvent(now, &release);
  }
  Application->ProcessMessages();
}

// The focused control of the report, by name.
std::string ReportFocus() {
  QWidget* focused = QApplication::focusWidget();
  if (!focused) return "nothing";
  for (QWidget* w = focused; w; w = w->parentWidget()) {
    if (w == NativeWidget(Form2->Memo1)) return "memo";
    if (w == NativeWidget(Form2->Button1)) return "close";
  }
  return "unnamed widget " + std::string(focused->metaObject()->className());
}

const struct EnterKey {
  const char* name;
  int key;
  Qt::KeyboardModifiers modifiers;
} EnterKeys[] = {
    {"Return", Qt::Key_Return, Qt::NoModifier},
    {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
};

using KeyboardTest = AppTest;

TEST_F(KeyboardTest, EnterOnTheFocusedMainButtonRunsItsCommand) {
  for (const EnterKey& k : EnterKeys) {
    SCOPED_TRACE(k.name);
    ClickAt(Centre + 40, Centre - 30);
    ASSERT_EQ(Form1->Filter.Set.PoleCount, 1);

    // Enter on a control that is no button clicks nothing: no button is the default.
    boxes.clear();
    Focus(Form1->RadioGroup1);
    Type(k.key, k.modifiers);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Form1->Filter.Set.PoleCount, 1);

    Focus(Form1->Button1);
    Type(k.key, k.modifiers);
    ASSERT_EQ(boxes.size(), 1u) << "show coefficients opened the report";
    EXPECT_EQ(boxes[0].Kind, ModalBoxKind::Form);
    EXPECT_EQ(boxes[0].Form, Form2);

    Focus(Form1->Button2);
    Type(k.key, k.modifiers);
    EXPECT_EQ(Form1->Filter.Set.PoleCount, 0) << "clear all emptied the set";
  }
}

TEST_F(KeyboardTest, ReturnOnTheFocusedExitButtonClosesTheMainWindow) {
  Focus(Form1->Button3);
  Type(Qt::Key_Return);
  EXPECT_FALSE(NativeWidget(Form1)->isVisible());
}

TEST_F(KeyboardTest, EnterOnTheReportsCloseButtonClosesIt) {
  for (const EnterKey& k : EnterKeys) {
    SCOPED_TRACE(k.name);
    TModalResult resultInBox = mrNone;
    bool shownInBox = false;
    onBox = [&](const ModalBoxRequest& request) {
      if (request.Form != Form2) return;
      shownInBox = NativeWidget(Form2)->isVisible();
      Focus(Form2->Button1);
      Type(k.key, k.modifiers);
      resultInBox = Form2->ModalResult();
    };
    Form1->Button1->Click();
    EXPECT_TRUE(shownInBox);
    EXPECT_EQ(resultInBox, mrCancel) << "the close button ended the modal showing";
    EXPECT_FALSE(NativeWidget(Form2)->isVisible());
  }
}

TEST_F(KeyboardTest, TabInTheReportMovesTheFocusAndTypesNothing) {
  std::vector<std::string> focusSteps;
  UnicodeString before, after;
  onBox = [&](const ModalBoxRequest& request) {
    if (request.Form != Form2) return;
    before = Form2->Memo1->Lines().Text();
    Focus(Form2->Memo1);
    focusSteps.push_back(ReportFocus());
    static const struct {
      int key;
      Qt::KeyboardModifiers modifiers;
    } steps[] = {
        {Qt::Key_Tab, Qt::NoModifier},         // memo to button
        {Qt::Key_Tab, Qt::NoModifier},         // and round to the memo
        {Qt::Key_Backtab, Qt::ShiftModifier},  // Shift+Tab back to the button
        {Qt::Key_Backtab, Qt::ShiftModifier},  // and to the memo again
    };
    for (const auto& step : steps) {
      Type(step.key, step.modifiers);
      focusSteps.push_back(ReportFocus());
    }
    after = Form2->Memo1->Lines().Text();
  };
  Form1->Button1->Click();
  EXPECT_EQ(focusSteps, (std::vector<std::string>{"memo", "close", "memo", "close", "memo"}));
  EXPECT_FALSE(before.empty());
  EXPECT_EQ(after, before) << "no tab character was typed into the memo";
}

}  // namespace
