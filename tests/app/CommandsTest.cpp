// The clear-all command on a window with full lists: what it empties, what it keeps, and
// what the window shows afterwards.
#include <array>
#include <cmath>
#include <cstring>
#include <string>

#include "WindowPixels.h"

namespace {

// The six readouts, cursor first, then the last placed point.
std::array<TLabel*, 6> Readouts() {
  return {Form1->Label3, Form1->Label5, Form1->Label8, Form1->Label10, Form1->Label12, Form1->Label14};
}
std::array<std::string, 6> ReadoutTexts() {
  std::array<std::string, 6> texts;
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = Readouts()[i]->Caption();
  return texts;
}

// Compares the pixels of `area` in two grabs; reports how many differ and the first.
void ExpectSamePicture(const QImage& expected, const QImage& actual, const QRect& area, const char* what) {
  int differences = 0;
  std::string first;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (expected.pixel(x, y) != actual.pixel(x, y) && differences++ == 0)
        first = PointText(x, y) + ": expected " + Hex(PixelColor(expected, x, y)) + ", actual " +
                Hex(PixelColor(actual, x, y));
  EXPECT_EQ(differences, 0) << what << " differs, first at " << first;
}

class CommandsTest : public AppTest {
protected:
  void SetUp() override {
    AppTest::SetUp();
    // The legend's labels change font after the window's first picture (they take what the
    // graph's labels leave on the canvas); take the empty picture after a second paint.
    Form1->InvalidateSurface();
    emptyPicture = Grab();
  }

  // Fills both lists: the first pole by a click, so that the readouts hold real texts, the
  // rest through the model, all different, poles inside the unit circle.
  void FillBothLists() {
    ClickAt(218, 100);
    ASSERT_EQ(Form1->Filter.Set.PoleCount, 1);
    for (int i = 1; i < MaxPoles; ++i) {
      const double angle = Pi * i / MaxPoles;
      PlaceThroughModel(PointKind::Pole, Complex(0.8 * std::cos(angle), 0.8 * std::sin(angle)));
    }
    for (int i = 0; i < MaxZeros; ++i) {
      const double angle = Pi * (i + 0.5) / MaxZeros;
      PlaceThroughModel(PointKind::Zero, Complex(1.1 * std::cos(angle), 1.1 * std::sin(angle)));
    }
    RepaintBoth();
  }

  QImage emptyPicture;
};

// Plane pixels away from the axes, the unit circle and the axis texts.
const struct {
  int x, y;
} ClearPlanePixels[] = {{100, 100}, {2, 2}, {315, 315}, {60, 250}, {230, 230}, {218, 100}, {218, 218}, {280, 40}};

TEST_F(CommandsTest, ClearAllEmptiesFullListsAndThePictures) {
  FillBothLists();
  ASSERT_EQ(Form1->Filter.Set.PoleCount, MaxPoles);
  ASSERT_EQ(Form1->Filter.Set.ZeroCount, MaxZeros);
  const QImage full = Grab();
  ASSERT_FALSE(PixelsOfColor(full, GraphBox(), CurveColor).empty()) << "no curve before the clear";
  ASSERT_NE(Hex(PlanePixel(full, 100, 100)), Hex(LevelZeroGreen)) << "no map before the clear";

  const FilterModel before = Form1->Filter;
  const Complex cursor = Form1->CursorZ;
  const auto texts = ReadoutTexts();
  for (const std::string& text : texts) ASSERT_FALSE(text.empty());

  const int paintsBefore = planePaints;
  Form1->Button2->Click();
  EXPECT_EQ(planePaints, paintsBefore) << "the command repaints later, from the message loop";
  EXPECT_EQ(Form1->Filter.Set.PoleCount, 0);
  EXPECT_EQ(Form1->Filter.Set.ZeroCount, 0);
  Application->ProcessMessages();
  EXPECT_GT(planePaints, paintsBefore);

  const QImage cleared = Grab();
  for (std::size_t i = 0; i < std::size(ClearPlanePixels); ++i) {
    const auto& c = ClearPlanePixels[i];
    SCOPED_TRACE("case " + std::to_string(i) + " " + PointText(c.x, c.y));
    EXPECT_EQ(Hex(PlanePixel(cleared, c.x, c.y)), Hex(LevelZeroGreen));
  }
  // The plane and the graph look as they did before any point was placed.
  ExpectSamePicture(emptyPicture, cleared, PlaneBox(), "the plane");
  ExpectSamePicture(emptyPicture, cleared, GraphBox(), "the graph");
  const std::vector<QPoint> curve = PixelsOfColor(cleared, GraphBox(), CurveColor);
  EXPECT_TRUE(curve.empty()) << "curve pixel left at " << PointText(curve[0].x(), curve[0].y());

  // Kept: the readouts, the cursor, the coefficients, the multiplier, the stale entries.
  EXPECT_EQ(ReadoutTexts(), texts);
  EXPECT_EQ(Form1->CursorZ, cursor);
  const FilterModel& after = Form1->Filter;
  EXPECT_EQ(after.NormMultiplier, before.NormMultiplier);
  for (int i = 0; i < MaxPoles; ++i) {
    SCOPED_TRACE("pole entry " + std::to_string(i));
    EXPECT_EQ(after.a1[i], before.a1[i]);
    EXPECT_EQ(after.a2[i], before.a2[i]);
    EXPECT_EQ(after.Set.Poles[i], before.Set.Poles[i]);
  }
  for (int i = 0; i < MaxZeros; ++i) {
    SCOPED_TRACE("zero entry " + std::to_string(i));
    EXPECT_EQ(after.b1[i], before.b1[i]);
    EXPECT_EQ(after.b2[i], before.b2[i]);
    EXPECT_EQ(after.Set.Zeros[i], before.Set.Zeros[i]);
  }
  EXPECT_TRUE(boxes.empty()) << "no confirmation is asked";
}

TEST_F(CommandsTest, ClearAllOnAnEmptySetChangesNothing) {
  const auto texts = ReadoutTexts();
  Form1->Button2->Click();
  Application->ProcessMessages();
  EXPECT_EQ(Form1->Filter.Set.PoleCount, 0);
  EXPECT_EQ(Form1->Filter.Set.ZeroCount, 0);
  EXPECT_EQ(Form1->Filter.NormMultiplier, 0.0);
  EXPECT_EQ(ReadoutTexts(), texts);
  const QImage cleared = Grab();
  ExpectSamePicture(emptyPicture, cleared, PlaneBox(), "the plane");
  ExpectSamePicture(emptyPicture, cleared, GraphBox(), "the graph");
  EXPECT_TRUE(boxes.empty());
}

// After a clear the next point placed is entry 0 of its list again, and the window shows
// it alone.
TEST_F(CommandsTest, PointPlacedAfterClearAllIsTheFirstEntry) {
  static const struct {
    const char* name;
    bool zero;
    int x, y;  // the click on the plane
  } cases[] = {
      {"pole", false, 100, 120},
      {"zero", true, 250, 60},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FillBothLists();
    Form1->Button2->Click();
    Application->ProcessMessages();
    ChooseZero(c.zero);
    ClickAt(c.x, c.y);
    const PointKind kind = c.zero ? PointKind::Zero : PointKind::Pole;
    const Complex expected = SnapToAxis(Form1->Plane.MouseToZ(c.x, c.y));
    EXPECT_EQ(Form1->Filter.Set.Count(kind), 1);
    EXPECT_EQ(Form1->Filter.Set.Count(c.zero ? PointKind::Pole : PointKind::Zero), 0);
    EXPECT_EQ(c.zero ? Form1->Filter.Set.Zeros[0] : Form1->Filter.Set.Poles[0], expected);
    // The map now follows the one point: compare a pixel beside it with its own filter.
    PoleZeroSet alone;
    alone.Append(kind, expected);
    const int probeX = c.x + 6;
    EXPECT_EQ(Hex(PlanePixel(Grab(), probeX, c.y)), Hex(ExpectedMapColor(alone, Form1->Plane, probeX, c.y)));
    Form1->Button2->Click();
    Application->ProcessMessages();
    ChooseZero(false);
  }
}

}  // namespace
