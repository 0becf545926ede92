// The application object: forms it creates and owns, start-up failure, Run and its end.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <clocale>
#include <cstring>

#include "Button.h"
#include "Exception.h"
#include "Label.h"
#include "Native.h"
#include "TestSupport.h"

namespace {

int destroyedForms = 0;
int destroyedLabels = 0;

// A label that counts its destruction.
class CountedLabel : public TLabel {
public:
  using TLabel::TLabel;
  // Counting destructions shows whether a half-built form's child is freed.
  ~CountedLabel() override { ++destroyedLabels; }
};

// A main window: a label and an exit button whose handler closes the form.
class MainLikeForm : public TForm {
public:
  explicit MainLikeForm(TComponent* owner) : TForm(owner) {
    SetBounds(201, 105, 777, 449);
    SetCaption("極･零点の位置と周波数特性");
    auto* label = new CountedLabel(this);
    label->SetParent(this);
    label->SetCaption("カーソルの位置");
    Button3 = new TButton(this);
    Button3->SetParent(this);
    Button3->SetCaption("終了");
    // The exit button closes the form, which is one of the ways the Run test ends the loop.
    Button3->OnClick = [this](TObject*) { Close(); };
    // This counts OnShow calls, so a test can tell whether Run showed the form.
    OnShow = [this](TObject*) { ++shows; };
  }
  ~MainLikeForm() override { ++destroyedForms; }
  TButton* Button3;
  int shows = 0;
};

// A form whose constructor fails after it has built a control, as when a bitmap cannot
// be had.
class FailingForm : public TForm {
public:
  explicit FailingForm(TComponent* owner) : TForm(owner) {
    auto* label = new CountedLabel(this);
    label->SetParent(this);
    // The label is already owned by the form when the constructor throws.
    throw EOutOfResources("ビットマップを作成できません: メモリが不足しています");
  }
};

bool AnyWindowVisible() {
  // This checks every top-level Qt widget, not only the forms the test knows of.
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible()) return true;
  return false;
}

// Two applications in turn show that the global pointer is set on construction and reset on
// destruction. It does not stay bound to the first application.
TEST(ApplicationTest, GlobalFollowsTheApplicationsLife) {
  EXPECT_EQ(Application, nullptr);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    TApplication app;
    EXPECT_EQ(Application, &app);
    app.Initialize();
    EXPECT_EQ(QCoreApplication::instance(), qApp) << "the test's Qt application is reused";
  }
  EXPECT_EQ(Application, nullptr);
}

TEST(ApplicationTest, InitializePinsTheNumericLocale) {
  // A different numeric locale is set first, so the reset to "C" by Initialize is observable.
  std::setlocale(LC_NUMERIC, "C.utf8");
  TApplication app;
  app.Initialize();
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
  // Qt must not quit on its own when a window closes. Run's end follows the main form instead.
  EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());
}

TEST(ApplicationTest, FirstFormIsTheMainFormAndTheApplicationDestroysBoth) {
  destroyedForms = 0;
  {
    TApplication app;
    app.Initialize();
    MainLikeForm* first = nullptr;
    MainLikeForm* second = nullptr;
    // CreateForm fills the pointer it is given. The first form created becomes MainForm.
    app.CreateForm(first);
    app.CreateForm(second);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(app.MainForm(), first);
    EXPECT_EQ(first->Owner(), &app);
    EXPECT_FALSE(AnyWindowVisible()) << "forms are created hidden";
  }
  // Both forms are destroyed when the application goes out of scope.
  EXPECT_EQ(destroyedForms, 2);
}

TEST(ApplicationTest, FailedConstructorLeavesTheReferenceNullAndShowsNothing) {
  static const struct {
    const char* name;
    bool mainFormFirst;
  } cases[] = {
      {"the main form fails", false},
      {"the second form fails", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    destroyedLabels = 0;
    TApplication app;
    app.Initialize();
    MainLikeForm* main = nullptr;
    if (c.mainFormFirst) app.CreateForm(main);
    const int before = app.ComponentCount();
    // The pointer starts non-null, so the test can see CreateForm write null on failure.
    FailingForm* failing = reinterpret_cast<FailingForm*>(&app);  // any stale value
    try {
      app.CreateForm(failing);
      ADD_FAILURE() << "CreateForm returned";
    } catch (const Exception& e) {
      EXPECT_STREQ(e.what(), "ビットマップを作成できません: メモリが不足しています");
    }
    EXPECT_EQ(failing, nullptr);
    EXPECT_EQ(destroyedLabels, 1) << "the half-built form's control is gone";
    // The failed form leaves no component behind. MainForm stays null when the failing form would
    // have been the first.
    EXPECT_EQ(app.ComponentCount(), before);
    EXPECT_EQ(app.MainForm(), main);
    EXPECT_FALSE(AnyWindowVisible());
  }
}

TEST(ApplicationTest, RunEndsWhenTheMainFormCloses) {
  static const struct {
    const char* name;
    std::function<void(MainLikeForm*)> close;
  } cases[] = {
      {"Close()", [](MainLikeForm* f) { f->Close(); }},
      {"the window's close box", [](MainLikeForm* f) { NativeWidget(f)->close(); }},
      {"the exit button", [](MainLikeForm* f) { f->Button3->Click(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TApplication app;
    app.Initialize();
    MainLikeForm* main = nullptr;
    MainLikeForm* hidden = nullptr;
    app.CreateForm(main);
    app.CreateForm(hidden);
    bool shownInLoop = false;
    bool otherShown = true;
    // A zero-delay single shot runs once Run's event loop starts. By then only the main form
    // should be shown.
    QTimer::singleShot(0, [&] {
      shownInLoop = NativeWidget(main)->isVisible();
      otherShown = NativeWidget(hidden)->isVisible();
      c.close(main);
    });
    app.Run();
    EXPECT_TRUE(shownInLoop);
    EXPECT_FALSE(otherShown) << "only the main form is shown";
    EXPECT_EQ(main->shows, 1);
    // After Run returns, the application reports itself terminated.
    EXPECT_TRUE(app.Terminated());
    EXPECT_FALSE(NativeWidget(main)->isVisible());
  }
}

TEST(ApplicationTest, ClosingAnotherFormDoesNotEndRun) {
  TApplication app;
  app.Initialize();
  MainLikeForm* main = nullptr;
  MainLikeForm* other = nullptr;
  app.CreateForm(main);
  app.CreateForm(other);
  std::vector<std::string> steps;
  // The inner single shot runs on a later pass of the loop, after the other form's close has been
  // processed.
  QTimer::singleShot(0, [&] {
    other->Show();
    other->Close();
    steps.push_back("other closed");
    QTimer::singleShot(0, [&] {
      steps.push_back(NativeWidget(main)->isVisible() ? "main still up" : "main gone");
      main->Close();
    });
  });
  app.Run();
  EXPECT_EQ(steps, (std::vector<std::string>{"other closed", "main still up"}));
}

// Terminate before Run makes Run return without showing the main form.
TEST(ApplicationTest, RunAfterTerminateReturnsAtOnce) {
  TApplication app;
  app.Initialize();
  MainLikeForm* main = nullptr;
  app.CreateForm(main);
  app.Terminate();
  app.Run();
  EXPECT_EQ(main->shows, 0);
  EXPECT_FALSE(AnyWindowVisible());
}

}  // namespace
