// The main window's layout as the screen shows it: the window's frame and caption, every
// control's place, size, caption and font, the tab order, and a resize that moves nothing.
#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "WindowPixels.h"

namespace {

// Which font a control shows: the window's, or the fixed-pitch face of the readouts.
enum class FontKind { None, Window, Readout };

// Width or height not fixed by the layout: labels size themselves to their text.
constexpr int SizedToText = -1;

// The window's caption: U+FF65 (half-width katakana middle dot) between the two words.
const char* const MainCaption = "極\uFF65零点の位置と周波数特性";

struct ControlCase {
  const char* name;
  TControl* (*get)();
  bool inPanel;  // placed in Panel1 rather than on the window
  int left, top, width, height;
  const char* caption;
  FontKind font;
};

// Every control of the main window, in the order the layout creates them. The readouts
// are empty after construction; the special characters are written as escapes so that a
// look-alike character cannot slip in.
const ControlCase Controls[] = {
    {"Label1", [] { return static_cast<TControl*>(Form1->Label1); }, false, 12, 360, SizedToText, SizedToText,
     "カーソルの位置", FontKind::Window},
    {"Label2", [] { return static_cast<TControl*>(Form1->Label2); }, false, 28, 382, SizedToText, SizedToText,
     "実部 =", FontKind::Window},
    {"Label3", [] { return static_cast<TControl*>(Form1->Label3); }, false, 68, 382, SizedToText, SizedToText, "",
     FontKind::Readout},
    {"Label4", [] { return static_cast<TControl*>(Form1->Label4); }, false, 28, 398, SizedToText, SizedToText,
     "虚部 =", FontKind::Window},
    {"Label5", [] { return static_cast<TControl*>(Form1->Label5); }, false, 68, 398, SizedToText, SizedToText, "",
     FontKind::Readout},
    {"Label6", [] { return static_cast<TControl*>(Form1->Label6); }, false, 120, 360, SizedToText, SizedToText,
     "最後に設定された極または零点", FontKind::Window},
    {"Label7", [] { return static_cast<TControl*>(Form1->Label7); }, false, 136, 382, SizedToText, SizedToText,
     "実部 =", FontKind::Window},
    {"Label9", [] { return static_cast<TControl*>(Form1->Label9); }, false, 136, 398, SizedToText, SizedToText,
     "虚部 =", FontKind::Window},
    {"Label8", [] { return static_cast<TControl*>(Form1->Label8); }, false, 176, 382, SizedToText, SizedToText, "",
     FontKind::Readout},
    {"Label10", [] { return static_cast<TControl*>(Form1->Label10); }, false, 176, 398, SizedToText, SizedToText,
     "", FontKind::Readout},
    // Full-width comma U+FF0C.
    {"Label15", [] { return static_cast<TControl*>(Form1->Label15); }, false, 130, 8, SizedToText, SizedToText,
     "極\uFF0C零点の位置", FontKind::Window},
    {"PaintBox2", [] { return static_cast<TControl*>(Form1->PaintBox2); }, false, 408, 28, 353, 305, "",
     FontKind::None},
    // Full-width parentheses U+FF08 and U+FF09.
    {"Label16", [] { return static_cast<TControl*>(Form1->Label16); }, false, 528, 8, SizedToText, SizedToText,
     "周波数特性\uFF08正規化\uFF09", FontKind::Window},
    {"Label11", [] { return static_cast<TControl*>(Form1->Label11); }, false, 224, 382, SizedToText, SizedToText,
     "絶対値 =", FontKind::Window},
    {"Label12", [] { return static_cast<TControl*>(Form1->Label12); }, false, 276, 382, SizedToText, SizedToText,
     "", FontKind::Readout},
    // Two ideographic spaces U+3000 and no other blank.
    {"Label13", [] { return static_cast<TControl*>(Form1->Label13); }, false, 224, 398, SizedToText, SizedToText,
     "偏角\u3000\u3000=", FontKind::Window},
    {"Label14", [] { return static_cast<TControl*>(Form1->Label14); }, false, 276, 398, SizedToText, SizedToText,
     "", FontKind::Readout},
    {"Panel1", [] { return static_cast<TControl*>(Form1->Panel1); }, false, 8, 24, 320, 320, "", FontKind::None},
    {"PaintBox1", [] { return static_cast<TControl*>(Form1->PaintBox1); }, true, 1, 1, 318, 318, "",
     FontKind::None},
    {"Button3", [] { return static_cast<TControl*>(Form1->Button3); }, false, 682, 392, 75, 25, "終了",
     FontKind::Window},
    {"Button2", [] { return static_cast<TControl*>(Form1->Button2); }, false, 592, 392, 75, 25, "全て消去",
     FontKind::Window},
    {"RadioGroup1", [] { return static_cast<TControl*>(Form1->RadioGroup1); }, false, 352, 376, 105, 41,
     "極または零点", FontKind::Window},
    {"Button1", [] { return static_cast<TControl*>(Form1->Button1); }, false, 504, 392, 75, 25, "係数の表示",
     FontKind::Window},
};

std::string BoundsText(int left, int top, int width, int height) {
  return "(" + std::to_string(left) + ", " + std::to_string(top) + ") " + std::to_string(width) + " x " +
         std::to_string(height);
}

// Each control's bounds against the table; sizes only where the layout fixes them.
void ExpectLayoutBounds() {
  for (const ControlCase& c : Controls) {
    SCOPED_TRACE(c.name);
    const TControl* control = c.get();
    const int width = c.width == SizedToText ? control->Width() : c.width;
    const int height = c.height == SizedToText ? control->Height() : c.height;
    EXPECT_EQ(BoundsText(control->Left(), control->Top(), control->Width(), control->Height()),
              BoundsText(c.left, c.top, width, height));
  }
}

TFont ExpectedFont(FontKind kind) {
  TFont font;
  font.Height = -12;
  font.Color = clWindowText;
  font.Style = fsNone;
  if (kind == FontKind::Readout) {
    font.Name = FixedGothic;
    font.Charset = SHIFTJIS_CHARSET;
  } else {
    font.Name = ProportionalGothic;
    font.Charset = DEFAULT_CHARSET;
  }
  return font;
}

std::string FontText(const TFont& font) {
  return font.Name + " height " + std::to_string(font.Height) + " style " + std::to_string(font.Style) +
         " colour " + Hex(font.Color) + " charset " + std::to_string(static_cast<int>(font.Charset));
}

using LayoutTest = AppTest;

TEST_F(LayoutTest, WindowFrameAndCaption) {
  EXPECT_EQ(Form1->Caption(), MainCaption);
  EXPECT_EQ(Form1->Caption().find("\u30FB"), std::string::npos) << "the full-width dot U+30FB is not the one";
  QWidget* window = NativeWidget(Form1);
  EXPECT_EQ(window->windowTitle().toStdString(), MainCaption);
  EXPECT_EQ(BoundsText(Form1->Left(), Form1->Top(), Form1->Width(), Form1->Height()),
            BoundsText(201, 105, 777, 449));
  EXPECT_EQ(Form1->ClientWidth(), 769);
  EXPECT_EQ(Form1->ClientHeight(), 422);
  EXPECT_EQ(window->pos(), QPoint(201, 105));
  EXPECT_EQ(window->size(), QSize(769, 422));
  EXPECT_EQ(Grab().size(), QSize(769, 422));
  EXPECT_EQ(FontText(Form1->Font()), FontText(ExpectedFont(FontKind::Window)));
}

TEST_F(LayoutTest, EveryControlInItsPlace) {
  ExpectLayoutBounds();
  for (const ControlCase& c : Controls) {
    SCOPED_TRACE(c.name);
    TControl* control = c.get();
    ASSERT_NE(control, nullptr);
    TWinControl* parent = c.inPanel ? static_cast<TWinControl*>(Form1->Panel1) : Form1;
    EXPECT_EQ(control->Parent(), parent);
    EXPECT_EQ(control->Caption(), c.caption);
    EXPECT_TRUE(control->Visible());
    // The widget on the screen stands where the control says, inside its parent's widget.
    QWidget* native = NativeWidget(control);
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(native->parentWidget(), NativeWidget(parent));
    EXPECT_EQ(native->geometry(), QRect(control->Left(), control->Top(), control->Width(), control->Height()));
    EXPECT_TRUE(native->isVisibleTo(NativeWidget(Form1)));
  }
  EXPECT_EQ(Form1->PaintBox1->Align(), alClient);
}

TEST_F(LayoutTest, LabelsShowTheirTextInOneLine) {
  for (const ControlCase& c : Controls) {
    auto* label = qobject_cast<QLabel*>(NativeWidget(c.get()));
    if (!label) continue;
    SCOPED_TRACE(c.name);
    EXPECT_EQ(label->text().toStdString(), c.caption);
    if (*c.caption == '\0') continue;
    // Sized to the text: the whole caption fits, on one line of the font's height.
    const QFontMetrics metrics(label->font());
    EXPECT_GE(label->width(), metrics.horizontalAdvance(label->text()));
    EXPECT_LT(label->height(), 2 * metrics.lineSpacing());
    EXPECT_GT(label->height(), 0);
  }
}

TEST_F(LayoutTest, ButtonsAndTheChoice) {
  static const struct {
    const char* name;
    TButton* TForm1::*button;
    const char* text;
  } buttons[] = {
      {"Button1", &TForm1::Button1, "係数の表示"},
      {"Button2", &TForm1::Button2, "全て消去"},
      {"Button3", &TForm1::Button3, "終了"},
  };
  for (const auto& c : buttons) {
    SCOPED_TRACE(c.name);
    auto* push = qobject_cast<QPushButton*>(NativeWidget(Form1->*c.button));
    ASSERT_NE(push, nullptr);
    EXPECT_EQ(push->text().toStdString(), c.text);
    EXPECT_FALSE(push->isDefault()) << "no button is the default";
    EXPECT_FALSE(push->autoDefault());
  }

  TRadioGroup* group = Form1->RadioGroup1;
  EXPECT_EQ(group->Columns(), 2);
  ASSERT_EQ(group->Items().Count(), 2);
  EXPECT_EQ(group->Items()[0], "極");
  EXPECT_EQ(group->Items()[1], "零点");
  auto* box = qobject_cast<QGroupBox*>(NativeWidget(group));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->title().toStdString(), "極または零点");
  QList<QRadioButton*> radios = box->findChildren<QRadioButton*>();
  ASSERT_EQ(radios.size(), 2);
  std::sort(radios.begin(), radios.end(), [](QRadioButton* a, QRadioButton* b) { return a->x() < b->x(); });
  // Two columns: the items stand side by side, "極" on the left, both inside the frame.
  EXPECT_EQ(radios[0]->text().toStdString(), "極");
  EXPECT_EQ(radios[1]->text().toStdString(), "零点");
  EXPECT_EQ(radios[0]->y(), radios[1]->y());
  EXPECT_GE(radios[1]->x(), radios[0]->x() + radios[0]->width());
  for (QRadioButton* radio : radios) {
    SCOPED_TRACE(radio->text().toStdString());
    EXPECT_TRUE(box->rect().contains(radio->geometry())) << "geometry " << radio->x() << ", " << radio->y()
                                                         << " " << radio->width() << " x " << radio->height();
    EXPECT_TRUE(radio->isVisibleTo(box));
  }
}

TEST_F(LayoutTest, FontsOfWindowAndReadouts) {
  for (const ControlCase& c : Controls) {
    if (c.font == FontKind::None) continue;
    SCOPED_TRACE(c.name);
    TControl* control = c.get();
    EXPECT_EQ(FontText(control->Font()), FontText(ExpectedFont(c.font)));
    EXPECT_EQ(control->ParentFont(), c.font == FontKind::Window);
    // On the screen: a 12-pixel face, fixed-pitch for the readouts only.
    const QFont& font = NativeWidget(control)->font();
    EXPECT_EQ(QFontInfo(font).pixelSize(), 12);
    // A fixed-pitch face gives a narrow and a wide letter the same advance.
    const QFontMetrics metrics(font);
    const int narrow = metrics.horizontalAdvance(QLatin1Char('i'));
    const int wide = metrics.horizontalAdvance(QLatin1Char('W'));
    EXPECT_EQ(narrow == wide, c.font == FontKind::Readout)
        << "family " << QFontInfo(font).family().toStdString() << ", advances of i and W: " << narrow << ", "
        << wide;
  }
}

// The controls that take the Tab key, named as the chain meets them.
std::vector<std::string> TabChain() {
  const std::map<TControl*, std::string> names{{Form1->Button2, "clear all"},
                                               {Form1->Button3, "exit"},
                                               {Form1->RadioGroup1, "pole or zero"},
                                               {Form1->Button1, "show coefficients"},
                                               {Form1->Panel1, "panel"}};
  std::vector<std::string> order;
  QWidget* start = NativeWidget(Form1);
  for (QWidget* w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain()) {
    if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(start)) continue;
    std::string name = "unnamed widget " + std::string(w->metaObject()->className());
    for (const auto& [control, controlName] : names) {
      QWidget* native = NativeWidget(control);
      if (w == native || w->parentWidget() == native) name = controlName;
    }
    if (order.empty() || order.back() != name) order.push_back(name);
  }
  return order;
}

const std::vector<std::string> LayoutTabOrder{"clear all", "exit", "pole or zero", "show coefficients"};

TEST_F(LayoutTest, TabOrderInTheFocusChain) {
  std::vector<std::string> order = TabChain();
  ASSERT_FALSE(order.empty());
  // The chain is a ring: start it where the layout's order starts.
  const auto at = std::find(order.begin(), order.end(), LayoutTabOrder.front());
  ASSERT_NE(at, order.end()) << ::testing::PrintToString(order);
  std::rotate(order.begin(), at, order.end());
  EXPECT_EQ(order, LayoutTabOrder);
}

TEST_F(LayoutTest, TabKeyMovesTheFocusInTabOrder) {
  QWidget* window = NativeWidget(Form1);
  window->activateWindow();
  NativeWidget(Form1->Button2)->setFocus(Qt::TabFocusReason);
  Application->ProcessMessages();
  const std::map<QWidget*, std::string> names{{NativeWidget(Form1->Button2), "clear all"},
                                              {NativeWidget(Form1->Button3), "exit"},
                                              {NativeWidget(Form1->RadioGroup1), "pole or zero"},
                                              {NativeWidget(Form1->Button1), "show coefficients"}};
  const auto focused = [&names]() -> std::string {
    QWidget* w = QApplication::focusWidget();
    if (!w) return "nothing";
    for (const auto& [native, name] : names)
      if (w == native || w->parentWidget() == native) return name;
    return "unnamed widget " + std::string(w->metaObject()->className());
  };
  std::vector<std::string> order{focused()};
  for (std::size_t i = 0; i < LayoutTabOrder.size(); ++i) {
    QWidget* target = QApplication::focusWidget();
    if (!target) break;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    Application->ProcessMessages();
    order.push_back(focused());
  }
  // Once round the four stops and back to the first.
  std::vector<std::string> expected = LayoutTabOrder;
  expected.push_back(LayoutTabOrder.front());
  EXPECT_EQ(order, expected);
}

TEST_F(LayoutTest, ResizingMovesNothing) {
  // The legend's labels take the font height that the graph's labels leave on the window's
  // canvas, so the window's first picture differs from every later one there. Compare with
  // a later one.
  Form1->InvalidateSurface();
  const QImage before = Grab();
  const TRect windowRect = Form1->BoundsRect();
  static const struct {
    const char* name;
    bool native;  // resized by the window system (a drag of the frame) rather than by SetBounds
    int width, height;
  } cases[] = {
      {"SetBounds, larger", false, 1000, 700},
      {"SetBounds, smaller than the controls", false, 300, 200},
      {"frame drag, larger", true, 900, 600},
      {"frame drag, smaller", true, 400, 300},
      {"SetBounds, back to the layout's size", false, 777, 449},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.native)
      NativeWidget(Form1)->resize(c.width - TForm::FrameWidth, c.height - TForm::FrameHeight);
    else
      Form1->SetBounds(windowRect.Left, windowRect.Top, c.width, c.height);
    Application->ProcessMessages();
    EXPECT_EQ(Form1->Width(), c.width);
    EXPECT_EQ(Form1->Height(), c.height);
    ExpectLayoutBounds();
    EXPECT_EQ(Form1->Plane, LayoutPlane);
    EXPECT_EQ(Form1->FreqDivWidth, LayoutFreqDivWidth);
    EXPECT_EQ(Form1->LevelDivHeight, LayoutLevelDivHeight);
    EXPECT_EQ(Form1->MapBitmap->Width(), LayoutMapSide);
    EXPECT_EQ(Form1->MapBitmap->Height(), LayoutMapSide);
    // What the part of the client area both sizes share shows is unchanged.
    const QImage after = Grab();
    const int width = std::min(before.width(), after.width());
    const int height = std::min(before.height(), after.height());
    int differences = 0;
    std::string first;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if (before.pixel(x, y) != after.pixel(x, y) && differences++ == 0)
          first = "(" + std::to_string(x) + ", " + std::to_string(y) + "): expected " +
                  Hex(PixelColor(before, x, y)) + ", actual " + Hex(PixelColor(after, x, y));
    EXPECT_EQ(differences, 0) << "first difference at " << first;
  }
}

// The argument caption "偏角　　=" keeps to its 46-pixel design width: its ink, the "="
// included, ends at least two blank columns before its value at column 276, and the value
// starts there. The captions on the rows above, whose "=" lines up with it, are unchanged.
TEST_F(LayoutTest, ArgumentCaptionKeepsClearOfItsValue) {
  ClickAt(159 + 47, 159 - 47);  // a value in every readout of the last point
  ASSERT_FALSE(Form1->Label14->Caption().empty());
  const QImage client = Grab();
  const TColor face = ColorToRGB(clBtnFace);
  // The columns of a row band that show anything but the window's face.
  const auto inkColumns = [&](const TControl* label, int from, int to) {
    std::vector<int> columns;
    for (int x = from; x < to; ++x)
      for (int y = label->Top(); y < label->Top() + label->Height(); ++y)
        if (PixelColor(client, x, y) != face) {
          columns.push_back(x);
          break;
        }
    return columns;
  };
  const int valueLeft = Form1->Label14->Left();
  ASSERT_EQ(valueLeft, 276);
  const std::vector<int> caption = inkColumns(Form1->Label13, Form1->Label13->Left(), valueLeft);
  ASSERT_FALSE(caption.empty());
  EXPECT_LE(caption.back(), valueLeft - 3) << "two blank columns before the value";
  // The "=" is there: ink past the two ideographs' 24 pixels.
  EXPECT_GT(caption.back(), Form1->Label13->Left() + 24);
  const std::vector<int> value = inkColumns(Form1->Label14, valueLeft, valueLeft + 42);
  ASSERT_FALSE(value.empty());
  EXPECT_LE(value.front(), valueLeft + 2) << "the value's first digit";
  // "絶対値 =" above draws as Qt draws it: its "=" ends where its advance puts it.
  const QFontMetrics metrics(NativeWidget(Form1->Label11)->font());
  const std::vector<int> above = inkColumns(Form1->Label11, Form1->Label11->Left(), valueLeft);
  ASSERT_FALSE(above.empty());
  EXPECT_LE(above.back(), Form1->Label11->Left() + metrics.horizontalAdvance(QString::fromUtf8("絶対値 =")));
}

}  // namespace
