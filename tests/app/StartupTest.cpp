// The main window right after start-up, and the program's entry point: a normal end through
// the exit button or the window's close box, and a failure while the window is built.
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <string>

#include "Bitmap.h"
#include "ProgramMain.h"
#include "WindowPixels.h"

namespace {

// How long an entry-point test waits for its own exit before it ends the loop itself and
// fails, so a broken exit shows as a failure and not as a hung test run.
constexpr int ExitWatchdogMs = 10000;

using StartupTest = AppTest;

TEST_F(StartupTest, StateAfterConstruction) {
  const FilterModel& filter = Form1->Filter;
  EXPECT_EQ(filter.Set.PoleCount, 0);
  EXPECT_EQ(filter.Set.ZeroCount, 0);
  EXPECT_EQ(filter.NormMultiplier, 0.0);
  for (int i = 0; i < MaxPoles; ++i) {
    SCOPED_TRACE("pole section " + std::to_string(i));
    EXPECT_EQ(filter.a1[i], 0.0);
    EXPECT_EQ(filter.a2[i], 0.0);
    EXPECT_EQ(filter.Set.Poles[i], Complex());
  }
  for (int i = 0; i < MaxZeros; ++i) {
    SCOPED_TRACE("zero section " + std::to_string(i));
    EXPECT_EQ(filter.b1[i], 0.0);
    EXPECT_EQ(filter.b2[i], 0.0);
    EXPECT_EQ(filter.Set.Zeros[i], Complex());
  }
  EXPECT_EQ(Form1->CursorZ, Complex());
  EXPECT_EQ(Form1->Plane, LayoutPlane);
  EXPECT_EQ(Form1->FreqDivWidth, LayoutFreqDivWidth);
  EXPECT_EQ(Form1->LevelDivHeight, LayoutLevelDivHeight);
}

TEST_F(StartupTest, MapBitmapIsClearedToLevelZero) {
  ASSERT_NE(Form1->MapBitmap, nullptr);
  const TBitmap& map = *Form1->MapBitmap;
  EXPECT_EQ(map.Width(), LayoutMapSide);
  EXPECT_EQ(map.Height(), LayoutMapSide);
  EXPECT_EQ(map.PixelFormat, pf32bit);
  // Every word holds LevelColor(0); report the first one that does not.
  const TColor expected = LevelColor(0);
  for (int row = 0; row < map.Height(); ++row) {
    const std::uint32_t* line = map.ScanLine(row);
    for (int col = 0; col < map.Width(); ++col) {
      if (line[col] != expected) {
        ADD_FAILURE() << "pixel (" << col << ", " << row << "): expected " << Hex(expected) << ", actual "
                      << Hex(line[col]);
        return;
      }
    }
  }
}

TEST_F(StartupTest, ReadoutsStartEmpty) {
  static const struct {
    const char* name;
    TLabel* TForm1::*label;
  } cases[] = {
      {"Label3 (cursor, real part)", &TForm1::Label3},
      {"Label5 (cursor, imaginary part)", &TForm1::Label5},
      {"Label8 (last point, real part)", &TForm1::Label8},
      {"Label10 (last point, imaginary part)", &TForm1::Label10},
      {"Label12 (last point, absolute value)", &TForm1::Label12},
      {"Label14 (last point, argument)", &TForm1::Label14},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TLabel* label = Form1->*c.label;
    EXPECT_EQ(label->Caption(), "");
    // What the screen shows, not only the field.
    auto* native = qobject_cast<QLabel*>(NativeWidget(label));
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(native->text().toStdString(), "");
  }
}

TEST_F(StartupTest, PoleIsChosen) {
  EXPECT_EQ(Form1->RadioGroup1->ItemIndex(), 0);
  ASSERT_GE(Form1->RadioGroup1->Items().Count(), 1);
  EXPECT_EQ(Form1->RadioGroup1->Items()[0], "極");
  // The checked radio button on the screen is the one that reads "極".
  auto* box = qobject_cast<QGroupBox*>(NativeWidget(Form1->RadioGroup1));
  ASSERT_NE(box, nullptr);
  std::string checked;
  for (QRadioButton* button : box->findChildren<QRadioButton*>())
    if (button->isChecked()) checked += button->text().toStdString() + ";";
  EXPECT_EQ(checked, "極;");
}

TEST_F(StartupTest, PlaneShowsTheLevelZeroGreen) {
  const QImage client = Grab();
  ASSERT_FALSE(client.isNull());
  // Pixels of the plane away from the axes, the unit circle and the axis texts.
  static const struct {
    int x, y;
  } cases[] = {{100, 100}, {2, 2}, {315, 315}, {60, 250}, {230, 230}, {200, 120}, {219, 199}};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE("case " + std::to_string(i) + ": (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")");
    EXPECT_EQ(Hex(PlanePixel(client, c.x, c.y)), Hex(LevelZeroGreen));
  }
}

TEST_F(StartupTest, ReportWindowStartsHidden) {
  ASSERT_NE(Form2, nullptr);
  EXPECT_FALSE(NativeWidget(Form2)->isVisible());
  EXPECT_TRUE(NativeWidget(Form1)->isVisible());
}

// Collects the top-level widgets that were shown while it lived.
class ShownWindows : public QObject {
public:
  ShownWindows() { qApp->installEventFilter(this); }
  ~ShownWindows() override { qApp->removeEventFilter(this); }
  std::vector<std::string> titles;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Show && widget && widget->isWindow())
      titles.push_back(widget->windowTitle().toStdString());
    return false;
  }
};

std::vector<std::string> VisibleTopLevels() {
  std::vector<std::string> titles;
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->isVisible()) titles.push_back(widget->windowTitle().toStdString());
  return titles;
}

// Runs ProgramMain with `during` queued to run once its message loop is going. A watchdog
// ends the loop if the program does not end by itself; `endedByItself` tells which happened.
int RunProgram(const std::function<void()>& during, bool& endedByItself) {
  bool watchdogFired = false;
  // Timers of this scope, so nothing stays queued for a later test when the loop never runs.
  QTimer starter;
  starter.setSingleShot(true);
  QObject::connect(&starter, &QTimer::timeout, during);
  starter.start(0);
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [&watchdogFired] {
    watchdogFired = true;
    if (Application) Application->Terminate();
  });
  watchdog.start(ExitWatchdogMs);
  const int code = ProgramMain();
  endedByItself = !watchdogFired;
  return code;
}

TEST(ProgramMainTest, ExitButtonEndsTheProgramWithZero) {
  RecordingResponder boxes;
  ShownWindows shown;
  bool shownWhenClicked = false;
  bool endedByItself = false;
  const int code = RunProgram(
      [&] {
        ASSERT_NE(Form1, nullptr);
        shownWhenClicked = NativeWidget(Form1)->isVisible();
        Form1->Button3->Click();
      },
      endedByItself);
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(endedByItself) << "the exit button did not end the message loop";
  EXPECT_TRUE(shownWhenClicked) << "Run shows the main window";
  EXPECT_TRUE(boxes.requests.empty());
  // Only the main window was shown; the report window stayed hidden.
  EXPECT_EQ(shown.titles, std::vector<std::string>{"極･零点の位置と周波数特性"});
  EXPECT_EQ(Form1, nullptr);
  EXPECT_EQ(Form2, nullptr);
  EXPECT_TRUE(VisibleTopLevels().empty());
}

TEST(ProgramMainTest, ClosingTheWindowEndsTheProgramWithZero) {
  RecordingResponder boxes;
  bool closeAccepted = false;
  bool endedByItself = false;
  const int code = RunProgram(
      [&] {
        ASSERT_NE(Form1, nullptr);
        // What the window's close box does.
        closeAccepted = NativeWidget(Form1)->close();
      },
      endedByItself);
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(endedByItself) << "closing the window did not end the message loop";
  EXPECT_TRUE(closeAccepted);
  EXPECT_TRUE(boxes.requests.empty());
  EXPECT_EQ(Form1, nullptr);
}

// Turns the bitmap allocation failure on for its life.
struct BitmapFailure {
  BitmapFailure() { SetBitmapAllocationFailure(true); }
  ~BitmapFailure() { SetBitmapAllocationFailure(false); }
};

TEST(ProgramMainTest, FailureWhileBuildingTheWindowShowsOneErrorAndReturnsZero) {
  std::vector<std::string> visibleAtBox;
  RecordingResponder boxes(mrOk, [&](const ModalBoxRequest&) { visibleAtBox = VisibleTopLevels(); });
  ShownWindows shown;
  bool endedByItself = false;
  int code = -1;
  {
    BitmapFailure failure;
    code = RunProgram([] {}, endedByItself);
  }
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(endedByItself);
  ASSERT_EQ(boxes.requests.size(), 1u);
  EXPECT_EQ(boxes.requests[0].Kind, ModalBoxKind::Error);
  EXPECT_FALSE(boxes.requests[0].Text.empty()) << "the box shows the error's message";
  EXPECT_TRUE(visibleAtBox.empty()) << "a window is visible while the error box is asked: "
                                    << ::testing::PrintToString(visibleAtBox);
  EXPECT_TRUE(shown.titles.empty()) << "windows shown: " << ::testing::PrintToString(shown.titles);
  EXPECT_EQ(Form1, nullptr);
  EXPECT_EQ(Form2, nullptr);
}

// After a failed start the next start works: the failure leaves nothing behind.
TEST(ProgramMainTest, StartsNormallyAfterAFailedStart) {
  {
    RecordingResponder boxes;
    BitmapFailure failure;
    bool endedByItself = false;
    EXPECT_EQ(RunProgram([] {}, endedByItself), 0);
  }
  RecordingResponder boxes;
  bool endedByItself = false;
  bool built = false;
  const int code = RunProgram(
      [&] {
        built = Form1 != nullptr && Form1->MapBitmap && Form1->MapBitmap->Width() == LayoutMapSide;
        if (Form1) Form1->Button3->Click();
      },
      endedByItself);
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(endedByItself);
  EXPECT_TRUE(built);
  EXPECT_TRUE(boxes.requests.empty());
}

}  // namespace
