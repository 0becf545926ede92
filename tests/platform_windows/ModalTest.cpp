// Modal boxes through the test seam and as real Qt dialogs, and the dispatch that turns a
// handler's exception into the error box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <stdexcept>

#include "Button.h"
#include "Dialogs.h"
#include "Exception.h"
#include "Memo.h"
#include "Native.h"
#include "PaintBox.h"
#include "TestSupport.h"

namespace {

// Compares a recorded request field by field. Kind is cast to int so a mismatch prints as a
// number. X and Y are compared only for positioned requests, so an unpositioned box may carry any
// coordinates.
void ExpectRequest(const ModalBoxRequest& actual, const ModalBoxRequest& expected) {
  EXPECT_EQ(static_cast<int>(actual.Kind), static_cast<int>(expected.Kind));
  EXPECT_EQ(actual.Text, expected.Text);
  EXPECT_EQ(actual.Title, expected.Title);
  EXPECT_EQ(actual.Positioned, expected.Positioned);
  if (expected.Positioned) {
    EXPECT_EQ(actual.X, expected.X);
    EXPECT_EQ(actual.Y, expected.Y);
  }
  EXPECT_EQ(actual.Form, expected.Form);
}

// The case's answer is what the responder returns, and returned is what the caller sees. These
// differ for the message and error boxes, whose calls give no result, so their lambdas yield
// mrNone.
TEST(ModalSeamTest, EachBoxReachesTheResponder) {
  TApplication app;
  app.Initialize();
  static const struct {
    const char* name;
    std::function<TModalResult()> open;
    ModalBoxRequest expected;
    TModalResult answer;
    TModalResult returned;  // what the caller gets
  } cases[] = {
      {"message",
       [] {
         // ShowMessage returns nothing, so the responder's mrOk must not reach the caller; the
         // lambda supplies mrNone instead.
         ShowMessage("虚部を正の値にしてください．");
         return mrNone;
       },
       {ModalBoxKind::Message, "虚部を正の値にしてください．", "メッセージ", false, 0, 0, nullptr},
       mrOk,
       mrNone},
      {"confirmation answered yes",
       [] {
         // The request is expected to be positioned at exactly 317,258, and the responder's mrYes
         // is expected back unchanged from MessageDlgPos.
         return MessageDlgPos("この極を消去してもいいですか ?", mtConfirmation, TMsgDlgButtons{mbYes, mbNo}, 0, 317,
                              258);
       },
       {ModalBoxKind::Confirmation, "この極を消去してもいいですか ?", "確認", true, 317, 258, nullptr},
       mrYes,
       mrYes},
      {"confirmation answered no, off the screen's edge",
       [] {
         // Negative coordinates are expected to reach the responder as given. The button set built
         // with << must behave like the brace-initialised set of the case above.
         return MessageDlgPos("この零点を消去してもいいですか ?", mtConfirmation,
                              TMsgDlgButtons() << mbYes << mbNo, 0, -40, -3);
       },
       {ModalBoxKind::Confirmation, "この零点を消去してもいいですか ?", "確認", true, -40, -3, nullptr},
       mrNo,
       mrNo},
      {"error",
       [] {
         // The error request takes its text from the exception's message and, like the message
         // box, is unpositioned.
         Application->ShowException(Exception("ビットマップを作成できません"));
         return mrNone;
       },
       {ModalBoxKind::Error, "ビットマップを作成できません", "エラー", false, 0, 0, nullptr},
       mrOk,
       mrNone},
  };
  // Each case gets a fresh responder, so its requests hold only that case's box. Exactly one
  // request is required before any field is compared.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingResponder responder(c.answer);
    EXPECT_EQ(c.open(), c.returned);
    ASSERT_EQ(responder.requests.size(), 1u);
    ExpectRequest(responder.requests[0], c.expected);
  }
}

// A form like the report window: a memo that OnShow fills and a close button.
class ReportLikeForm : public TForm {
public:
  // The bounds 248,180 reappear as the X and Y of the form's modal request in the ShowModal test.
  explicit ReportLikeForm(TComponent* owner) : TForm(owner) {
    SetBounds(248, 180, 340, 344);
    SetCaption("伝達関数の係数");
    Memo1 = new TMemo(this);
    Memo1->SetParent(this);
    Memo1->SetBounds(8, 16, 313, 265);
    Button1 = new TButton(this);
    Button1->SetParent(this);
    Button1->SetBounds(128, 288, 75, 25);
    Button1->SetCaption("閉じる");
    // Closing from the button ends the modal run while the responder callback is still inside it.
    Button1->OnClick = [this](TObject*) { Close(); };
    // Records whether the native widget was already visible, then replaces the memo's contents
    // with a count of shows. Each ShowModal therefore leaves "showing N" for the current N.
    OnShow = [this](TObject*) {
      visibleAtShow = NativeWidget(this)->isVisible();
      Memo1->Lines().Clear();
      Memo1->Lines().Add(Format("showing %d", ++shows));
    };
  }
  TMemo* Memo1;
  TButton* Button1;
  // Counts OnShow calls across repeated ShowModal calls on the one form.
  int shows = 0;
  // Starts true, so reading false proves OnShow ran while the widget was hidden.
  bool visibleAtShow = true;
};

TEST(ModalSeamTest, ShowModalShowsTheFormWhileTheResponderLooks) {
  TApplication app;
  app.Initialize();
  // Owned by app and freed with it, so the test never deletes it.
  auto* form = new ReportLikeForm(&app);
  // The same form is shown twice, checking that each responder answer becomes ShowModal's result
  // and that a second show runs OnShow again.
  for (TModalResult answer : {mrCancel, mrOk}) {
    SCOPED_TRACE(answer);
    bool visible = false;
    std::string memoText;
    QSize grabbed;
    // Runs while the form is modal. It samples visibility, the memo and a client grab, then clicks
    // the close button; ShowModal still returns the responder's answer, not a result from the
    // click.
    RecordingResponder responder(answer, [&](const ModalBoxRequest&) {
      visible = NativeWidget(form)->isVisible();
      memoText = form->Memo1->Lines().Text();
      grabbed = GrabClient(form).size();
      form->Button1->Click();  // the user closes it
    });
    EXPECT_EQ(form->ShowModal(), answer);
    ASSERT_EQ(responder.requests.size(), 1u);
    ExpectRequest(responder.requests[0],
                  ModalBoxRequest{ModalBoxKind::Form, "", "伝達関数の係数", true, 248, 180, form});
    EXPECT_TRUE(visible);
    EXPECT_FALSE(form->visibleAtShow) << "OnShow runs before the form is visible";
    // Lines().Text() is expected to end each line with a newline, so the first pass reads "showing
    // 1\n" and the second "showing 2\n".
    EXPECT_EQ(memoText, Format("showing %d\n", form->shows));
    // The client area is expected to be 8 pixels narrower and 27 pixels shorter than the 340 by
    // 344 bounds.
    EXPECT_EQ(grabbed, QSize(332, 317));
    EXPECT_FALSE(NativeWidget(form)->isVisible()) << "hidden again afterwards";
    EXPECT_EQ(form->ModalResult(), answer);
  }
  // One OnShow per ShowModal: two answers, two shows.
  EXPECT_EQ(form->shows, 2);
}

// Real dialogs: a zero-time timer acts on the box once its nested loop runs.
class RealDialogTest : public ::testing::Test {
protected:
  // Initialises the fixture's app, so Application exists for the ShowException case.
  void SetUp() override { app.Initialize(); }

  // Runs `act` on the active modal box as soon as the box's loop starts.
  static void WhenTheBoxIsUp(std::function<void(QMessageBox*)> act) {
    // A zero-time single shot fires only once an event loop runs, here the box's nested modal
    // loop, so the active modal widget is the box. ASSERT_NE inside this void lambda returns only
    // from the lambda.
    QTimer::singleShot(0, [act] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr) << "no message box is up";
      act(box);
    });
  }

  // Sorting makes the comparison independent of the order the box lays its buttons out in.
  static std::vector<std::string> ButtonTexts(QMessageBox* box) {
    std::vector<std::string> texts;
    for (QAbstractButton* b : box->buttons()) texts.push_back(b->text().toStdString());
    std::sort(texts.begin(), texts.end());
    return texts;
  }

  TApplication app;
};

TEST_F(RealDialogTest, ConfirmationBoxAnswersByItsButtons) {
  static const struct {
    const char* name;
    std::function<void(QMessageBox*)> answer;
    TModalResult expected;
  } cases[] = {
      {"はい clicked", [](QMessageBox* box) { box->defaultButton()->click(); }, mrYes},
      {"Escape",
       [](QMessageBox* box) {
         // sendEvent delivers the key synchronously inside the timer callback, so the box handles
         // Escape before the lambda returns.
         QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
         QCoreApplication::sendEvent(box, &key);
       },
       mrNo},
      {"close box", [](QMessageBox* box) { box->close(); }, mrNo},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string title, text, defaultText;
    std::vector<std::string> buttons;
    QPoint position;
    // Captures by reference are valid because the lambda runs inside MessageDlgPos below, while
    // these locals are still alive.
    WhenTheBoxIsUp([&](QMessageBox* box) {
      title = box->windowTitle().toStdString();
      text = box->text().toStdString();
      buttons = ButtonTexts(box);
      // Yields an empty string when the box has no default button, instead of dereferencing null.
      defaultText = box->defaultButton() ? box->defaultButton()->text().toStdString() : "";
      position = box->pos();
      c.answer(box);
    });
    const TModalResult result =
        MessageDlgPos("この極を消去してもいいですか ?", mtConfirmation, TMsgDlgButtons{mbYes, mbNo}, 0, 317, 258);
    EXPECT_EQ(result, c.expected);
    EXPECT_EQ(title, "確認");
    EXPECT_EQ(text, "この極を消去してもいいですか ?");
    EXPECT_EQ(buttons, (std::vector<std::string>{"いいえ", "はい"}));
    // The default button is expected to be the yes button, which is why clicking it in the first
    // case gives mrYes.
    EXPECT_EQ(defaultText, "はい");
    EXPECT_EQ(position, QPoint(317, 258));
  }
}

TEST_F(RealDialogTest, MessageAndErrorBoxesHaveOneOkButton) {
  static const struct {
    const char* name;
    std::function<void()> open;
    const char* title;
    const char* text;
  } cases[] = {
      {"message", [] { ShowMessage("極は単位円の内側に設定してください．"); }, "メッセージ",
       "極は単位円の内側に設定してください．"},
      {"error", [] { Application->ShowException(std::runtime_error("失敗しました")); }, "エラー",
       "失敗しました"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string title, text;
    std::vector<std::string> buttons;
    QPoint centre, screenCentre;
    WhenTheBoxIsUp([&](QMessageBox* box) {
      title = box->windowTitle().toStdString();
      text = box->text().toStdString();
      buttons = ButtonTexts(box);
      centre = box->geometry().center();
      screenCentre = box->screen()->availableGeometry().center();
      // Clicking the only button closes the box, so c.open() returns.
      box->buttons().front()->click();
    });
    c.open();
    EXPECT_EQ(title, c.title);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(buttons, std::vector<std::string>{"OK"});
    // Only the message box is checked for centring. The one-pixel allowance covers integer
    // rounding when an odd size is halved.
    if (std::string(c.name) == "message") {
      EXPECT_LE(std::abs(centre.x() - screenCentre.x()), 1) << "centred on the screen";
      EXPECT_LE(std::abs(centre.y() - screenCentre.y()), 1);
    }
  }
}

TEST_F(RealDialogTest, ShowModalRunsUntilClosed) {
  auto* form = new ReportLikeForm(&app);
  static const struct {
    const char* name;
    std::function<void(ReportLikeForm*)> end;
    TModalResult expected;
  } cases[] = {
      {"its close button", [](ReportLikeForm* f) { f->Button1->Click(); }, mrCancel},
      {"the window's close box", [](ReportLikeForm* f) { NativeWidget(f)->close(); }, mrCancel},
      {"a modal result", [](ReportLikeForm* f) { f->SetModalResult(mrOk); }, mrOk},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    bool modal = false, visible = false;
    // Runs inside the form's modal loop. It records visibility and whether the form is the active
    // modal widget before the case ends the run.
    QTimer::singleShot(0, [&] {
      visible = NativeWidget(form)->isVisible();
      modal = QApplication::activeModalWidget() == NativeWidget(form);
      c.end(form);
    });
    // Closing without a modal result, by the button or by the close box, is expected to give
    // mrCancel.
    EXPECT_EQ(form->ShowModal(), c.expected);
    EXPECT_TRUE(visible);
    EXPECT_TRUE(modal);
    EXPECT_FALSE(NativeWidget(form)->isVisible());
    // Both the native widget and the wrapper's Visible() must report hidden once ShowModal
    // returns.
    EXPECT_FALSE(form->Visible());
  }
}

// A handler that throws: the error box shows the message, and the next event is handled.
TEST(DispatchTest, HandlerExceptionsBecomeTheErrorBox) {
  TApplication app;
  app.Initialize();
  auto* form = new TForm(&app);
  auto* button = new TButton(form);
  button->SetParent(form);
  static const struct {
    const char* name;
    std::function<void()> fail;
    const char* message;
  } cases[] = {
      {"the layer's Exception", [] { throw EConvertError("'abc' は有効な浮動小数点数ではありません"); },
       "'abc' は有効な浮動小数点数ではありません"},
      {"a standard exception", [] { throw std::out_of_range("範囲外です"); }, "範囲外です"},
      {"anything else", [] { throw 42; }, "不明なエラーが発生しました"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingResponder responder;
    int clicks = 0;
    // Only the first click throws. The second click checks that dispatch keeps working after the
    // error box.
    button->OnClick = [&](TObject*) {
      ++clicks;
      if (clicks == 1) c.fail();
    };
    // The throwing click goes through the wrapper's Click. The next goes through the native
    // QPushButton, so both entry paths are expected to reach OnClick without letting an exception
    // out.
    EXPECT_NO_THROW(button->Click());
    EXPECT_NO_THROW(qobject_cast<QPushButton*>(NativeWidget(button))->click());
    EXPECT_EQ(clicks, 2) << "the second click was handled";
    ASSERT_EQ(responder.requests.size(), 1u);
    // The thrown int carries no message, so the generic text is expected in its place.
    ExpectRequest(responder.requests[0],
                  ModalBoxRequest{ModalBoxKind::Error, c.message, "エラー", false, 0, 0, nullptr});
  }
}

TEST(DispatchTest, MouseAndPaintHandlersAreGuardedToo) {
  TApplication app;
  app.Initialize();
  auto* form = new TForm(&app);
  form->SetBounds(0, 0, 208, 127);
  auto* box = new TPaintBox(form);
  box->SetParent(form);
  box->SetBounds(0, 0, 50, 50);
  std::vector<std::string> log;
  // Logging the box's text shows where the error box falls relative to the paint handlers.
  RecordingResponder responder(mrOk, [&](const ModalBoxRequest& r) { log.push_back("box: " + r.Text); });
  form->OnPaint = [&](TObject*) {
    log.push_back("form");
    throw Exception("描画に失敗しました");
  };
  box->OnPaint = [&](TObject*) { log.push_back("paintBox"); };
  box->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { throw Exception("押せません"); };
  box->OnMouseMove = [&](TObject*, TShiftState, int, int) { log.push_back("move"); };
  form->Show();
  // Processing pending events delivers the first paint to the form and then to the box.
  app.ProcessMessages();
  // The paint's error shows after the paint: the box's handler still ran first.
  EXPECT_EQ(log, (std::vector<std::string>{"form", "paintBox", "box: 描画に失敗しました"}));
  log.clear();
  // Removed so that repaints during the mouse events below cannot throw again.
  form->OnPaint = nullptr;
  // The press throws in OnMouseDown and the release makes no call. The move at 6,6 then still
  // reaches OnMouseMove, showing the box stays usable after the error.
  SendMouse(NativeWidget(box), QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
  SendMouse(NativeWidget(box), QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton);
  SendMouse(NativeWidget(box), QEvent::MouseMove, QPoint(6, 6), Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(log, (std::vector<std::string>{"box: 押せません", "move"}));
}

TEST(DispatchTest, WorksWithoutAnApplicationAndSurvivesAFailingBox) {
  // This test needs no TApplication alive; the earlier tests' apps end with their scopes.
  ASSERT_EQ(Application, nullptr);
  TForm form(nullptr);
  auto* button = new TButton(&form);
  button->SetParent(&form);
  button->OnClick = [](TObject*) { throw Exception("失敗"); };
  {
    // The block ends this responder's lifetime before a throwing responder is installed.
    RecordingResponder responder;
    EXPECT_NO_THROW(button->Click());
    ASSERT_EQ(responder.requests.size(), 1u);
    EXPECT_EQ(responder.requests[0].Text, "失敗");
  }
  // The responder itself throws, so showing the error box fails; the click is still expected not
  // to throw.
  SetModalResponder([](const ModalBoxRequest&) -> TModalResult { throw std::runtime_error("the box fails"); });
  EXPECT_NO_THROW(button->Click());
  // Clears the custom responder so later tests start without one.
  SetModalResponder(nullptr);
}

}  // namespace
