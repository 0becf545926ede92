// Forms and their controls: frame mapping, captions, fonts, label sizing, tab order,
// buttons, radio groups and memos, on real widgets.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <map>
#include <string>
#include <vector>

#include "Button.h"
#include "Exception.h"
#include "FontMapping.h"
#include "Label.h"
#include "Memo.h"
#include "Native.h"
#include "Panel.h"
#include "RadioGroup.h"
#include "TestSupport.h"

namespace {

TFont FontNamed(const char* name, int height = -12) {
  TFont font;
  font.Name = name;
  font.Height = height;
  return font;
}

// Each test gets its own application and a 408 by 327 form owned by it.
class FormTest : public ::testing::Test {
protected:
  void SetUp() override {
    app.Initialize();
    form = new TForm(&app);
    form->SetBounds(50, 60, 408, 327);
  }

  TApplication app;
  TForm* form = nullptr;
};

// SetBounds takes the outer frame. In every case, the client area is 8 narrower and 27 shorter:
// 777 becomes 769 and 449 becomes 422. The native window sits at Left and Top with the client
// size, while Width and Height read back the outer values.
TEST_F(FormTest, OuterBoundsMapToTheClientArea) {
  static const struct {
    const char* name;
    int left, top, width, height;
    int clientWidth, clientHeight;
  } cases[] = {
      {"main window", 201, 105, 777, 449, 769, 422},
      {"report window", 248, 180, 340, 344, 332, 317},
      {"small", 0, 0, 20, 40, 12, 13},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    form->SetBounds(c.left, c.top, c.width, c.height);
    form->Show();
    // Pending events are processed so the shown window's geometry has settled before it is
    // measured.
    app.ProcessMessages();
    EXPECT_EQ(form->ClientWidth(), c.clientWidth);
    EXPECT_EQ(form->ClientHeight(), c.clientHeight);
    QWidget* window = NativeWidget(form);
    EXPECT_EQ(window->pos(), QPoint(c.left, c.top)) << "the window goes where Left and Top say";
    EXPECT_EQ(window->size(), QSize(c.clientWidth, c.clientHeight));
    EXPECT_EQ(GrabClient(form).size(), QSize(c.clientWidth, c.clientHeight));
    EXPECT_EQ(form->Left(), c.left);
    EXPECT_EQ(form->Top(), c.top);
    EXPECT_EQ(form->Width(), c.width);
    EXPECT_EQ(form->Height(), c.height);
  }
}

TEST_F(FormTest, MovingTheWindowMovesLeftAndTop) {
  form->Show();
  // Moving the native window updates Left and Top. The outer size stays 408.
  NativeWidget(form)->move(123, 45);
  EXPECT_EQ(form->Left(), 123);
  EXPECT_EQ(form->Top(), 45);
  EXPECT_EQ(form->Width(), 408) << "the size stays";
}

TEST_F(FormTest, CaptionIsTheWindowTitleExactly) {
  const char* const caption = "極･零点の位置と周波数特性";
  form->SetCaption(caption);
  EXPECT_EQ(NativeWidget(form)->windowTitle().toStdString(), caption);
  // The title keeps the caption's characters exactly, including code point 0xFF65.
  EXPECT_TRUE(NativeWidget(form)->windowTitle().contains(QChar(0xFF65)));
}

// With auto-size, a label's width is the caption's advance and its height is the font's line
// height, in its own font or else the form's. So an empty caption gives width 0 but a full line
// height.
TEST_F(FormTest, LabelsSizeThemselvesToTheirText) {
  form->SetFont(FontNamed(ProportionalGothic));
  static const struct {
    const char* name;
    const char* caption;
    const char* ownFont;  // null: the form's
  } cases[] = {
      {"window font", "カーソルの位置", nullptr},
      {"ideographic spaces", "偏角　　=", nullptr},
      {"readout font", " 0.50", FixedGothic},
      {"empty", "", FixedGothic},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* label = new TLabel(form);
    label->SetParent(form);
    if (c.ownFont) label->SetFont(FontNamed(c.ownFont));
    label->SetLeft(12);
    label->SetTop(360);
    label->SetCaption(c.caption);
    const QFontMetrics metrics(ToQFont(FontNamed(c.ownFont ? c.ownFont : ProportionalGothic)));
    EXPECT_EQ(label->Width(), metrics.horizontalAdvance(QString::fromUtf8(c.caption)));
    EXPECT_EQ(label->Height(), metrics.height());
    EXPECT_EQ(label->Left(), 12);
    EXPECT_EQ(label->Top(), 360);
    auto* widget = qobject_cast<QLabel*>(NativeWidget(label));
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->text().toStdString(), c.caption);
    EXPECT_EQ(widget->geometry(), QRect(12, 360, label->Width(), label->Height()));
  }
}

// A label without its own font follows a later change to the form's font and resizes. A label with
// its own font keeps its font and width.
TEST_F(FormTest, LabelFollowsItsParentsFontUnlessItHasItsOwn) {
  form->SetFont(FontNamed(ProportionalGothic));
  auto* parentFont = new TLabel(form);
  parentFont->SetParent(form);
  parentFont->SetCaption("実部 =");
  auto* ownFont = new TLabel(form);
  ownFont->SetParent(form);
  ownFont->SetFont(FontNamed(FixedGothic));
  ownFont->SetCaption("実部 =");
  const int ownWidth = ownFont->Width();
  form->SetFont(FontNamed(ProportionalGothic, -16));
  EXPECT_EQ(parentFont->Font().Height, -16);
  EXPECT_EQ(NativeWidget(parentFont)->font().pixelSize(), 16);
  EXPECT_EQ(parentFont->Height(), QFontMetrics(ToQFont(form->Font())).height()) << "resized to the new font";
  EXPECT_EQ(ownFont->Font().Height, -12);
  EXPECT_EQ(ownFont->Width(), ownWidth);
}

TEST_F(FormTest, LabelIsTransparentAndLeftJustified) {
  form->SetColor(clLime);
  auto* blank = new TLabel(form);
  blank->SetParent(form);
  blank->SetBounds(10, 10, 0, 0);
  // The caption is blank, so the label's whole box must show the form's colour: the label paints
  // no background.
  blank->SetCaption("　　　");
  auto* fixed = new TLabel(form);
  fixed->SetParent(form);
  // With auto-size off, the label keeps its 200-pixel width. That leaves room to see whether the
  // text is left-justified.
  fixed->SetAutoSize(false);
  fixed->SetCaption("W");
  fixed->SetBounds(10, 40, 200, 20);
  form->Show();
  const QImage image = GrabClient(form);
  // Auto-size must have given the blank label a non-empty box, or the transparency loop below
  // would check nothing.
  ASSERT_GT(blank->Width(), 0);
  for (int y = blank->Top(); y < blank->Top() + blank->Height(); ++y)
    for (int x = blank->Left(); x < blank->Left() + blank->Width(); ++x)
      ASSERT_EQ(Hex(PixelColor(image, x, y)), Hex(clLime)) << "at " << x << ", " << y;
  const int advance = QFontMetrics(ToQFont(fixed->Font())).horizontalAdvance(QStringLiteral("W"));
  int inked = 0;
  for (int y = fixed->Top(); y < fixed->Top() + fixed->Height(); ++y)
    for (int x = fixed->Left(); x < fixed->Left() + fixed->Width(); ++x) {
      if (PixelColor(image, x, y) == clLime) continue;
      ++inked;
      // One pixel past the advance allows for a glyph reaching slightly beyond it.
      EXPECT_LT(x, fixed->Left() + advance + 1) << "ink right of the text at " << x << ", " << y;
    }
  EXPECT_GT(inked, 0);
}

// Each logical font name maps to its own family. A height of -12 becomes pixel size 12. The button
// has no font of its own, so it takes the form's.
TEST_F(FormTest, ControlsTakeTheMappedFonts) {
  form->SetFont(FontNamed(ProportionalGothic));
  auto* button = new TButton(form);
  button->SetParent(form);
  auto* label = new TLabel(form);
  label->SetParent(form);
  label->SetFont(FontNamed(FixedGothic));
  auto* memo = new TMemo(form);
  memo->SetParent(form);
  memo->SetFont(FontNamed(FixedMincho));
  const struct {
    const char* name;
    TControl* control;
    const char* family;
  } cases[] = {
      {"button, window font", button, "IPAPGothic"},
      {"readout label", label, "IPAGothic"},
      {"memo", memo, "IPAMincho"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QFont font = NativeWidget(c.control)->font();
    EXPECT_EQ(font.family().toStdString(), c.family);
    EXPECT_EQ(font.pixelSize(), 12);
  }
}

TEST_F(FormTest, TabOrderRunsByTabOrder) {
  auto* first = new TButton(form);
  first->SetParent(form);
  first->SetCaption("first");
  auto* second = new TButton(form);
  second->SetParent(form);
  second->SetCaption("second");
  auto* group = new TRadioGroup(form);
  group->SetParent(form);
  group->SetBounds(10, 100, 105, 41);
  group->Items().Add("極");
  group->Items().Add("零点");
  auto* panel = new TPanel(form);
  panel->SetParent(form);
  auto* memo = new TMemo(form);
  memo->SetParent(form);
  const std::map<TControl*, std::string> names{
      {first, "first"}, {second, "second"}, {group, "group"}, {panel, "panel"}, {memo, "memo"}};
  static const struct {
    const char* name;
    int first, second, group, panel, memo;
    std::vector<std::string> expected;
  } cases[] = {
      {"creation order", 0, 1, 2, 3, 4, {"first", "second", "group", "memo"}},
      {"the layout's order", 2, 1, 3, 0, 4, {"second", "first", "group", "memo"}},
      {"reversed", 4, 3, 2, 1, 0, {"memo", "group", "second", "first"}},
  };
  form->Show();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Tab orders are positions among siblings. For example, the layout's case sorts panel 0,
    // second 1, first 2, group 3, memo 4. The panel takes no Tab key, so the walk yields second,
    // first, group, memo.
    first->SetTabOrder(c.first);
    second->SetTabOrder(c.second);
    group->SetTabOrder(c.group);
    panel->SetTabOrder(c.panel);
    memo->SetTabOrder(c.memo);
    // Walk Qt's focus chain once round, naming each control that takes the Tab key.
    std::vector<std::string> order;
    QWidget* start = NativeWidget(form);
    for (QWidget* w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain()) {
      // Only widgets that accept the Tab key and would be visible in the form are counted.
      if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(start)) continue;
      for (const auto& [control, name] : names) {
        QWidget* native = NativeWidget(control);
        // Radio buttons are children of the group's widget. So a parent match names the group, and
        // consecutive repeats are dropped so it appears once.
        if ((w == native || w->parentWidget() == native) && (order.empty() || order.back() != name))
          order.push_back(name);
      }
    }
    // The chain is a ring: rotate it to start where the expected order starts.
    const auto at = std::find(order.begin(), order.end(), c.expected.front());
    // If the expected first name were missing, std::find would return end and the rotation would
    // do nothing. The comparison would then fail on its own.
    std::rotate(order.begin(), at, order.end());
    EXPECT_EQ(order, c.expected);
  }
}

// TButton::Click and a native click both run OnClick with the TButton as sender. The native button
// is neither default nor auto-default.
TEST_F(FormTest, ButtonClickRunsOnClick) {
  auto* button = new TButton(form);
  button->SetParent(form);
  button->SetCaption("全て消去");
  button->SetBounds(592, 392, 75, 25);
  std::vector<TObject*> senders;
  button->OnClick = [&](TObject* sender) { senders.push_back(sender); };
  auto* push = qobject_cast<QPushButton*>(NativeWidget(button));
  ASSERT_NE(push, nullptr);
  EXPECT_EQ(push->text().toStdString(), "全て消去");
  EXPECT_EQ(push->geometry(), QRect(592, 392, 75, 25));
  EXPECT_FALSE(push->isDefault());
  EXPECT_FALSE(push->autoDefault());
  button->Click();
  push->click();
  EXPECT_EQ(senders, (std::vector<TObject*>{button, button}));
}

TEST_F(FormTest, RadioGroupShowsItsItemsInColumns) {
  auto* group = new TRadioGroup(form);
  group->SetParent(form);
  group->SetBounds(352, 376, 105, 41);
  group->SetCaption("極または零点");
  // Two columns put both items on one row, with the second to the right of the first.
  group->SetColumns(2);
  group->Items().Add("極");
  group->Items().Add("零点");
  group->SetItemIndex(0);
  form->Show();
  app.ProcessMessages();
  auto* box = qobject_cast<QGroupBox*>(NativeWidget(group));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->title().toStdString(), "極または零点");
  const QList<QRadioButton*> buttons = box->findChildren<QRadioButton*>();
  ASSERT_EQ(buttons.size(), 2);
  EXPECT_EQ(buttons[0]->text().toStdString(), "極");
  EXPECT_EQ(buttons[1]->text().toStdString(), "零点");
  EXPECT_EQ(buttons[0]->y(), buttons[1]->y()) << "two columns, one row";
  EXPECT_GT(buttons[1]->x(), buttons[0]->geometry().right());
  for (QRadioButton* b : buttons) {
    EXPECT_TRUE(box->rect().contains(b->geometry())) << b->text().toStdString();
    EXPECT_TRUE(b->isVisible());
  }
  EXPECT_TRUE(buttons[0]->isChecked());
  buttons[1]->click();
  EXPECT_EQ(group->ItemIndex(), 1);
  EXPECT_FALSE(buttons[0]->isChecked());
  // An index of -1 unchecks every radio button.
  group->SetItemIndex(-1);
  EXPECT_EQ(group->ItemIndex(), -1);
  EXPECT_FALSE(buttons[0]->isChecked());
  EXPECT_FALSE(buttons[1]->isChecked());
  group->SetItemIndex(0);
  EXPECT_TRUE(buttons[0]->isChecked());
  EXPECT_EQ(group->ItemIndex(), 0);
}

TEST_F(FormTest, MemoLinesFollowTheTextBothWays) {
  auto* memo = new TMemo(form);
  memo->SetParent(form);
  memo->SetBounds(8, 16, 313, 265);
  // ssVertical maps to an always-on vertical scroll bar.
  memo->SetScrollBars(ssVertical);
  auto* edit = qobject_cast<QPlainTextEdit*>(NativeWidget(memo));
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_FALSE(edit->isReadOnly());
  TStrings& lines = memo->Lines();
  lines.Add("Memo1");
  lines.Clear();
  lines.Add("分母多項式の係数：");
  lines.Add("");
  lines.Add("    a1[ 1] =  1.200000,  a2[ 1] = -0.720000");
  // The widget shows the lines joined by a newline, with no trailing break. Text() ends every line
  // with a break.
  EXPECT_EQ(edit->toPlainText().toStdString(),
            "分母多項式の係数：\n\n    a1[ 1] =  1.200000,  a2[ 1] = -0.720000");
  EXPECT_EQ(lines.Count(), 3);
  EXPECT_EQ(lines[2], "    a1[ 1] =  1.200000,  a2[ 1] = -0.720000");
  EXPECT_EQ(lines.Text(), "分母多項式の係数：\n\n    a1[ 1] =  1.200000,  a2[ 1] = -0.720000\n");
  // Lines are read back from the widget. So text edited in the widget shows up in Count and
  // Strings.
  edit->setPlainText(QStringLiteral("typed\nby hand"));
  EXPECT_EQ(lines.Count(), 2);
  EXPECT_EQ(lines.Strings(1), "by hand");
  // Any index outside 0 to Count - 1 throws Exception.
  EXPECT_THROW(lines.Strings(2), Exception);
  EXPECT_THROW(lines[-1], Exception);
  lines.Clear();
  EXPECT_EQ(edit->toPlainText().toStdString(), "");
  EXPECT_EQ(lines.Count(), 0);
}

// SetText splits at LF or CR LF. A final break starts no empty line, empty text gives no lines,
// and empty lines before text are kept.
TEST(StringsTest, TextSplitsAtLineBreaks) {
  static const struct {
    const char* name;
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"empty", "", {}},
      {"one line without a break", "a", {"a"}},
      {"final break starts no line", "a\nb\n", {"a", "b"}},
      {"CR LF", "a\r\nb\r\n", {"a", "b"}},
      {"empty lines kept", "\n\nx", {"", "", "x"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TStrings strings;
    strings.SetText(c.text);
    std::vector<std::string> actual;
    for (int i = 0; i < strings.Count(); ++i) actual.push_back(strings[i]);
    EXPECT_EQ(actual, c.lines);
  }
}

}  // namespace
