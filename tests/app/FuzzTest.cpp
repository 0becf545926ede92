// Thousands of random mouse events on the plane, mixed with pole-or-zero choices, clear-all
// commands and random answers to every box, each followed by the repaints it causes.
// Whatever the order of input, the stored set, its sections, the multiplier and the map
// stay within what the program allows.
#include <QMouseEvent>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <iterator>
#include <random>
#include <sstream>
#include <string>

#include "AppFixture.h"
#include "LevelColor.h"

namespace {

// The run of the test suite: a fixed seed and a few thousand events. `make soak` runs the
// same test far longer with a seed of its own, through PZ_FUZZ_SEED and PZ_FUZZ_EVENTS.
constexpr unsigned DefaultFuzzSeed = 20240613u;
// Qt events sent to the plane in one run (radio choices and clear-all count as one each).
constexpr int DefaultFuzzEvents = 3000;
// Far moves reach this many pixels beyond the box on either side.
constexpr int FarOutside = 2000;
// In-box points aimed at the unit circle fall within this many percent of its radius.
constexpr int DiskReachPercent = 105;
// Presses aimed at a stored point land within this many pixels of it.
constexpr int AimSpread = 2;
// Map pixels compared with a fresh evaluation after every event.
constexpr int MapSamples = 3;
// The last events printed with a failure.
constexpr std::size_t HistoryLength = 16;

// Moves and presses land on a stored point (or its mirror image) this often, in percent:
// left presses to place a point twice, the others to delete.
constexpr int AimHoverPercent = 20;
constexpr int AimLeftPercent = 20;
constexpr int AimDeletePercent = 60;
// Moves with the left button held in one drag, at most.
constexpr int MaxDragMoves = 8;

enum class Kind { Hover, FarMove, Drag, Click, BarePress, Choice, ClearAll };
const struct {
  Kind kind;
  int weight;
} GestureWeights[] = {
    {Kind::Hover, 300}, {Kind::FarMove, 80}, {Kind::Drag, 80}, {Kind::Click, 360},
    {Kind::BarePress, 30}, {Kind::Choice, 145}, {Kind::ClearAll, 5},
};
const struct {
  Qt::MouseButton button;
  int weight;
} ButtonWeights[] = {{Qt::LeftButton, 60}, {Qt::RightButton, 20}, {Qt::MiddleButton, 20}};
const struct {
  int clicks;
  int weight;
} ClickWeights[] = {{1, 75}, {2, 16}, {3, 9}};

// The answers a box can get: its buttons, or the close box (mrCancel, or mrNo without a
// cancel button).
const TModalResult BoxAnswers[] = {mrYes, mrNo, mrOk, mrCancel};
constexpr int BoxAnswerCount = static_cast<int>(std::size(BoxAnswers));

// A whole positive number from the environment, or `fallback` when the variable is unset.
unsigned long EnvironmentNumber(const char* name, unsigned long fallback) {
  const char* text = std::getenv(name);
  if (!text || !*text) return fallback;
  char* end = nullptr;
  const unsigned long value = std::strtoul(text, &end, 10);
  if (*end != '\0') {
    ADD_FAILURE() << name << "=" << text << " is not a whole number; using " << fallback;
    return fallback;
  }
  return value;
}

bool SameSet(const PoleZeroSet& a, const PoleZeroSet& b) {
  if (a.PoleCount != b.PoleCount || a.ZeroCount != b.ZeroCount) return false;
  for (int i = 0; i < a.PoleCount; ++i)
    if (a.Poles[i] != b.Poles[i]) return false;
  for (int i = 0; i < a.ZeroCount; ++i)
    if (a.Zeros[i] != b.Zeros[i]) return false;
  return true;
}

// What is wrong with one stored point, or "".
std::string PointViolation(Complex z, bool pole) {
  if (!std::isfinite(z.re) || !std::isfinite(z.im)) return "not finite";
  if (z.im < 0) return "below the real axis";
  if (z.im != 0 && z.im < AxisSnap) return "nearer the axis than AxisSnap";
  if (pole && !(Abs(z) < 1)) return "not inside the unit circle";
  return "";
}

// The first broken rule of the filter state, or "". With `repainted`, the repaints after
// the last change have run: the sections belong to the set and the multiplier is set.
std::string StateViolation(const FilterModel& f, bool repainted) {
  std::ostringstream out;
  const PoleZeroSet& s = f.Set;
  if (s.PoleCount < 0 || s.PoleCount > MaxPoles || s.ZeroCount < 0 || s.ZeroCount > MaxZeros) {
    out << "counts " << s.PoleCount << " poles, " << s.ZeroCount << " zeros";
    return out.str();
  }
  const bool positive = f.NormMultiplier > 0;
  if (!std::isfinite(f.NormMultiplier) || f.NormMultiplier < 0 || (repainted && !s.Empty() && !positive)) {
    out << "NormMultiplier " << f.NormMultiplier << " with " << s.PoleCount + s.ZeroCount << " points";
    return out.str();
  }
  FilterModel fresh = f;
  fresh.ComputeSections();
  for (int k = 0; k < s.PoleCount + s.ZeroCount; ++k) {
    const bool pole = k < s.PoleCount;
    const int i = pole ? k : k - s.PoleCount;
    const Complex z = pole ? s.Poles[i] : s.Zeros[i];
    const std::string broken = PointViolation(z, pole);
    if (!broken.empty()) {
      out << (pole ? "pole " : "zero ") << i << " " << z << ": " << broken;
      return out.str();
    }
    const double c1 = pole ? f.a1[i] : f.b1[i], c2 = pole ? f.a2[i] : f.b2[i];
    const double e1 = pole ? fresh.a1[i] : fresh.b1[i], e2 = pole ? fresh.a2[i] : fresh.b2[i];
    if (!std::isfinite(c1) || !std::isfinite(c2) || (repainted && (c1 != e1 || c2 != e2))) {
      out << (pole ? "a1, a2[" : "b1, b2[") << i << "] are " << c1 << ", " << c2 << ", expected " << e1
          << ", " << e2;
      return out.str();
    }
  }
  return "";
}

const char* ButtonName(Qt::MouseButtons button) {
  return button == Qt::LeftButton ? "left" : button == Qt::RightButton ? "right" : "middle";
}

class FuzzTest : public AppTest {
protected:
  void SetUp() override {
    AppTest::SetUp();
    onBox = [this](const ModalBoxRequest& request) { OnBox(request); };
  }

  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool Chance(int percent) { return Uniform(0, 99) < percent; }
  // An index into a table of rows with a `weight`, drawn in proportion to the weights.
  template <class Row, std::size_t N>
  int Pick(const Row (&rows)[N]) {
    int total = 0;
    for (const Row& row : rows) total += row.weight;
    int draw = Uniform(0, total - 1);
    int i = 0;
    while (draw >= rows[i].weight) draw -= rows[i++].weight;
    return i;
  }
  int Width() const { return Form1->PaintBox1->Width(); }
  int Height() const { return Form1->PaintBox1->Height(); }

  QPoint FarPoint() {
    return QPoint(Uniform(-FarOutside, Width() - 1 + FarOutside),
                  Uniform(-FarOutside, Height() - 1 + FarOutside));
  }
  // A pixel of the box: on a stored point or its mirror image (aimPercent of the time, when
  // there are points), else near the unit circle or anywhere.
  QPoint BoxPoint(int aimPercent) {
    const PlaneGeometry& g = Form1->Plane;
    const PoleZeroSet& s = Form1->Filter.Set;
    if (Chance(aimPercent) && !s.Empty()) {
      const int k = Uniform(0, s.PoleCount + s.ZeroCount - 1);
      const TPoint p = g.ZToPixel(k < s.PoleCount ? s.Poles[k] : s.Zeros[k - s.PoleCount]);
      const int row = Chance(85) ? g.MirrorRow(p.y) : p.y;  // the point's own place, or its conjugate's
      return QPoint(p.x + Uniform(-AimSpread, AimSpread), row + Uniform(-AimSpread, AimSpread));
    }
    if (Chance(50)) {
      const int reach = g.Radius * DiskReachPercent / 100;
      for (;;) {
        const int dx = Uniform(-reach, reach);
        const int dy = Chance(80) ? Uniform(-reach, 0) : Uniform(0, reach);  // mostly above the axis
        if (dx * dx + dy * dy <= reach * reach) return QPoint(g.CenterX + dx, g.CenterY + dy);
      }
    }
    return QPoint(Uniform(0, Width() - 1), Uniform(0, Height() - 1));
  }

  // Every box gets a random answer; while one is "open" its nested loop may repaint.
  void OnBox(const ModalBoxRequest& request) {
    Log(std::string("  box \"") + request.Text + "\"");
    if (request.Kind == ModalBoxKind::Error) Fail("an error box: " + request.Text);
    answers.push_back(BoxAnswers[Uniform(0, BoxAnswerCount - 1)]);
    if (Chance(50)) {
      Application->ProcessMessages();
      Check(false);
    }
  }

  // One Qt mouse event on the plane's input widget, then its repaints and the checks.
  void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held, const char* what) {
    std::ostringstream text;
    text << what << " (" << at.x() << ", " << at.y() << ")";
    if (button != Qt::NoButton) text << " " << ButtonName(button);
    if (held != Qt::NoButton) text << " holding " << ButtonName(held);
    Run(text.str(), [&] { SendMouse(Plane(), type, at, button, held); });
  }
  void Run(const std::string& what, const std::function<void()>& action) {
    ++events_;
    Log(what);
    const PoleZeroSet before = Form1->Filter.Set;
    const int paintsBefore = planePaints;
    action();
    Application->ProcessMessages();
    if (!SameSet(before, Form1->Filter.Set) && planePaints == paintsBefore)
      Fail("the set changed and the plane was not repainted");
    Check(true);
  }

  void Check(bool repainted) {
    std::string broken = StateViolation(Form1->Filter, repainted);
    // Once computed, the multiplier keeps a positive value, also when the set empties.
    const bool positive = Form1->Filter.NormMultiplier > 0;
    if (broken.empty() && multiplierSet_ && !positive) broken = "NormMultiplier lost its value";
    multiplierSet_ = multiplierSet_ || positive;
    if (broken.empty() && repainted) broken = MapViolation();
    if (!broken.empty()) Fail(broken);
  }
  // A few map pixels against LevelColor(MagnitudeLevel(|H|)) of their computed row.
  std::string MapViolation() {
    const PlaneGeometry& g = Form1->Plane;
    const FilterModel& f = Form1->Filter;
    for (int k = 0; k < MapSamples; ++k) {
      const int col = Uniform(0, 2 * g.CenterX - 1), row = Uniform(0, Height() - 1);
      const int computed = row <= g.CenterY ? row : g.MirrorRow(row);
      const double level = f.Set.Empty() ? 0.0 : MagnitudeLevel(f.MagnitudeAt(g.PixelToZ(col, computed)));
      const TColor expected = LevelColor(level);
      const TColor actual = Form1->MapBitmap->ScanLine(row)[col];
      if (actual != expected) {
        std::ostringstream out;
        out << "map pixel (" << col << ", " << row << ") is " << Hex(actual) << ", expected "
            << Hex(expected);
        return out.str();
      }
    }
    return "";
  }

  void Log(const std::string& what) {
    history_.push_back(std::to_string(events_) + ": " + what);
    if (history_.size() > HistoryLength) history_.pop_front();
  }
  void Fail(const std::string& broken) {
    if (!failure_.empty()) return;
    std::ostringstream out;
    out << "seed " << seed_ << ", event " << events_ << ": " << broken << "\nlast events:";
    for (const std::string& line : history_) out << "\n  " << line;
    failure_ = out.str();
  }

  void Gesture();

  const unsigned seed_ = static_cast<unsigned>(EnvironmentNumber("PZ_FUZZ_SEED", DefaultFuzzSeed));
  const int eventCount_ = static_cast<int>(EnvironmentNumber("PZ_FUZZ_EVENTS", DefaultFuzzEvents));
  std::mt19937 random_{seed_};
  int events_ = 0;
  std::deque<std::string> history_;
  std::string failure_;
  bool multiplierSet_ = false;
};

// One gesture of one or more events, chosen by weight.
void FuzzTest::Gesture() {
  const Qt::MouseButton button = ButtonWeights[Pick(ButtonWeights)].button;
  switch (GestureWeights[Pick(GestureWeights)].kind) {
    case Kind::Hover:
      Send(QEvent::MouseMove, BoxPoint(AimHoverPercent), Qt::NoButton, Qt::NoButton, "move");
      break;
    case Kind::FarMove: {  // no button, or one whose moves outside the box are not the plane's
      const Qt::MouseButton held[] = {Qt::NoButton, Qt::RightButton, Qt::MiddleButton};
      Send(QEvent::MouseMove, FarPoint(), Qt::NoButton, held[Uniform(0, 2)], "far move");
      break;
    }
    case Kind::Drag: {  // the left button pressed on the box, moved anywhere, released there
      QPoint at = BoxPoint(AimLeftPercent);
      Send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, "move");
      Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, "press");
      for (int n = Uniform(1, MaxDragMoves); n > 0; --n) {
        at = Chance(70) ? FarPoint() : BoxPoint(AimHoverPercent);
        Send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, "drag");
      }
      Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, "release");
      break;
    }
    case Kind::Click: {  // single, double or triple, of any button, mostly after a move there
      const QPoint at = BoxPoint(button == Qt::LeftButton ? AimLeftPercent : AimDeletePercent);
      if (Chance(90)) Send(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, "move");
      const int clicks = ClickWeights[Pick(ClickWeights)].clicks;
      for (int c = 1; c <= clicks; ++c) {
        // Qt turns the second press of a quick pair into a double click; a third is a press.
        const bool second = c == 2;
        Send(second ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, at, button, button,
             second ? "double click" : "press");
        Send(QEvent::MouseButtonRelease, at, button, Qt::NoButton, "release");
      }
      break;
    }
    case Kind::BarePress: {  // no move first: the cursor is wherever the last move left it
      const QPoint at = BoxPoint(AimDeletePercent);
      Send(QEvent::MouseButtonPress, at, button, button, "bare press");
      Send(QEvent::MouseButtonRelease, at, button, Qt::NoButton, "release");
      break;
    }
    case Kind::Choice: {
      const int item = Uniform(0, 1);
      Run("choose item " + std::to_string(item), [item] { Form1->RadioGroup1->SetItemIndex(item); });
      break;
    }
    case Kind::ClearAll:
      Run("clear all", [] { Form1->Button2->Click(); });
      break;
  }
}

TEST_F(FuzzTest, RandomInputKeepsTheStateValid) {
  // Printed first, so that any run can be repeated with PZ_FUZZ_SEED and PZ_FUZZ_EVENTS.
  std::printf("random input: seed %u, %d events\n", seed_, eventCount_);
  std::fflush(stdout);
  RecordProperty("seed", std::to_string(seed_));
  while (events_ < eventCount_) {
    Gesture();
    ASSERT_TRUE(failure_.empty()) << failure_;
  }
}

}  // namespace
