// The assembled main window's pictures read back from the screen: markers, the map under
// them, the unit circle, the colour legend, the response grid and the curve.
#include <string>
#include <vector>

#include "WindowPixels.h"

namespace {

class PicturesTest : public AppTest {
protected:
  // A pole at (0.5, 0.5) and a zero on the real axis at -0.5.
  void PlacePoleAndZero() {
    PlaceThroughModel(PointKind::Pole, Complex(0.5, 0.5));
    PlaceThroughModel(PointKind::Zero, Complex(-0.5, 0));
    RepaintBoth();
  }
};

// The 9 x 9 pixels around (x, y) of the plane as text, '#' for black, for failure messages.
std::string Neighbourhood(const QImage& client, int x, int y) {
  std::string text;
  for (int row = y - 4; row <= y + 4; ++row) {
    text += "\n";
    for (int col = x - 4; col <= x + 4; ++col) text += PlanePixel(client, col, row) == Black ? '#' : '.';
  }
  return text;
}

// A plane pixel that must be black, or must not be.
struct InkCase {
  const char* name;
  int x, y;
  bool black;
};

template <std::size_t N>
void ExpectInk(const QImage& client, const InkCase (&cases)[N]) {
  for (const InkCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + PointText(c.x, c.y));
    const TColor actual = PlanePixel(client, c.x, c.y);
    if (c.black)
      EXPECT_EQ(Hex(actual), Hex(Black)) << Neighbourhood(client, c.x, c.y);
    else
      EXPECT_NE(Hex(actual), Hex(Black)) << Neighbourhood(client, c.x, c.y);
  }
}

TEST_F(PicturesTest, PoleCrossesAtTheConjugateAndTheMirror) {
  PlacePoleAndZero();
  const QImage client = Grab();
  // Each cross is two 7-pixel diagonals: on the conjugate's place (218, 218) and on the
  // point's own place (218, 100) mirrored about row 159.
  static const struct {
    const char* name;
    int x0, y0, dx, dy;  // first pixel and step of the diagonal
  } arms[] = {
      {"conjugate, down-right", 215, 215, 1, 1},
      {"conjugate, down-left", 221, 215, -1, 1},
      {"mirror, up-right", 215, 103, 1, -1},
      {"mirror, up-left", 221, 103, -1, -1},
  };
  for (const auto& arm : arms) {
    for (int k = 0; k < 7; ++k) {
      const int x = arm.x0 + k * arm.dx;
      const int y = arm.y0 + k * arm.dy;
      SCOPED_TRACE(std::string(arm.name) + " pixel " + std::to_string(k) + " " + PointText(x, y));
      EXPECT_EQ(Hex(PlanePixel(client, x, y)), Hex(Black)) << Neighbourhood(client, x, y);
    }
  }
  // Between the arms and just past their ends the map shows through.
  static const struct {
    int x, y;
  } gaps[] = {{218, 215}, {215, 218}, {221, 218}, {218, 221}, {222, 222}, {214, 222}, {218, 103},
              {215, 100}, {221, 100}, {218, 97},  {222, 96},  {214, 96},  {218, 211}, {218, 107}};
  for (std::size_t i = 0; i < std::size(gaps); ++i) {
    SCOPED_TRACE("gap " + std::to_string(i) + " " + PointText(gaps[i].x, gaps[i].y));
    EXPECT_NE(Hex(PlanePixel(client, gaps[i].x, gaps[i].y)), Hex(Black))
        << Neighbourhood(client, gaps[i].x, gaps[i].y);
  }
}

TEST_F(PicturesTest, ZeroCircleOnTheRealAxis) {
  PlacePoleAndZero();
  const QImage client = Grab();
  // A 7 x 7 outline in columns 96..102 and rows 156..162 around (99, 159); the real axis
  // runs through its middle row.
  static const InkCase cases[] = {
      {"top", 99, 156, true},          {"bottom", 99, 162, true},
      {"left end on the axis", 96, 159, true}, {"right end on the axis", 102, 159, true},
      {"left side", 96, 158, true},    {"right side", 102, 160, true},
      {"inside, above the axis", 99, 158, false}, {"inside, below the axis", 99, 160, false},
      {"inside, upper left", 98, 157, false},     {"inside, lower right", 100, 161, false},
      {"above the box", 99, 155, false},          {"below the box", 99, 163, false},
      {"left of the box", 95, 157, false},        {"right of the box", 103, 161, false},
  };
  ExpectInk(client, cases);
}

// Plane pixels clear of the markers, the axes, the circle and the texts, where the map
// shows through.
const struct {
  const char* name;
  int x, y;
} MapProbes[] = {
    {"right of the pole's conjugate", 225, 218}, {"right of the pole", 225, 100},
    {"below the pole's conjugate", 218, 226},    {"above the pole", 218, 92},
    {"above the zero", 99, 150},                 {"below the zero", 99, 168},
    {"left of the zero", 88, 150},               {"near the centre", 170, 148},
    {"outside the circle", 20, 300},             {"corner", 317, 0},
};

TEST_F(PicturesTest, MapUnderTheMarkersIsTheNewMap) {
  PlacePoleAndZero();
  const QImage client = Grab();
  const PoleZeroSet& set = Form1->Filter.Set;
  for (const auto& probe : MapProbes) {
    SCOPED_TRACE(std::string(probe.name) + " " + PointText(probe.x, probe.y));
    const TColor actual = PlanePixel(client, probe.x, probe.y);
    EXPECT_EQ(Hex(actual), Hex(ExpectedMapColor(set, Form1->Plane, probe.x, probe.y)));
    // The map is the same on both sides of the real axis.
    const int mirror = Form1->Plane.MirrorRow(probe.y);
    if (mirror >= 0 && mirror < PlaneBox().height()) {
      EXPECT_EQ(Hex(PlanePixel(client, probe.x, mirror)), Hex(actual)) << "mirror row " << mirror;
    }
  }
  // Near the pole the magnitude is far from 1: not the cleared map's green.
  EXPECT_NE(Hex(PlanePixel(client, 225, 100)), Hex(LevelZeroGreen));
  EXPECT_NE(Hex(PlanePixel(client, 99, 150)), Hex(LevelZeroGreen));
}

// The map follows the set even when only the plane is repainted: it does not depend on the
// graph having recomputed the sections first.
TEST_F(PicturesTest, PlaneRepaintAloneShowsTheCurrentSet) {
  static const struct {
    const char* name;
    bool remove;  // removes the last pole instead of adding a point
    PointKind kind;
    Complex z;
  } steps[] = {
      {"a pole", false, PointKind::Pole, Complex(0.5, 0.5)},
      {"a zero beside it", false, PointKind::Zero, Complex(-0.5, 0)},
      {"a second pole", false, PointKind::Pole, Complex(-0.3, 0.7)},
      {"the last pole removed", true, PointKind::Pole, Complex()},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    PoleZeroSet& set = Form1->Filter.Set;
    if (step.remove)
      set.RemoveAt(step.kind, set.Count(step.kind) - 1);
    else
      PlaceThroughModel(step.kind, step.z);
    const int paints = planePaints;
    Form1->PaintBox1->Invalidate();
    Application->ProcessMessages();
    ASSERT_GT(planePaints, paints);
    const QImage client = Grab();
    for (const auto& probe : MapProbes) {
      SCOPED_TRACE(std::string(probe.name) + " " + PointText(probe.x, probe.y));
      EXPECT_EQ(Hex(PlanePixel(client, probe.x, probe.y)),
                Hex(ExpectedMapColor(set, Form1->Plane, probe.x, probe.y)));
    }
  }
}

TEST_F(PicturesTest, UnitCircleAroundTheCentre) {
  PlacePoleAndZero();
  const QImage client = Grab();
  // Columns 40..278 and rows 40..278: the outline's extremes, a few pixels off the axes
  // (which run through the exact extremes), and the pixels just outside and inside them.
  static const InkCase cases[] = {
      {"left extreme", 40, 159, true},        {"right extreme", 278, 159, true},
      {"top extreme", 159, 40, true},         {"bottom extreme", 159, 278, true},
      {"left, above the axis", 40, 155, true}, {"left, below the axis", 40, 163, true},
      {"right, above the axis", 278, 155, true}, {"right, below the axis", 278, 163, true},
      {"top, left of the axis", 155, 40, true}, {"top, right of the axis", 163, 40, true},
      {"bottom, left of the axis", 155, 278, true}, {"bottom, right of the axis", 163, 278, true},
      {"outside left", 38, 155, false},       {"outside right", 280, 155, false},
      {"outside top", 155, 38, false},        {"outside bottom", 155, 280, false},
      {"inside left", 43, 155, false},        {"inside right", 275, 155, false},
      {"inside top", 155, 43, false},         {"inside bottom", 155, 275, false},
  };
  ExpectInk(client, cases);
}

// The legend's origin in client pixels: the bar's left column and the row of level 0.
constexpr int LegendX = 361;
constexpr int LegendY = 183;
constexpr int BarColumns = 10;

TEST_F(PicturesTest, LegendBarRowsShowTheirLevels) {
  const QImage client = Grab();
  const TColor background = ColorToRGB(clBtnFace);
  // Row LegendY + (j div 2) holds the odd level j; row LegendY gets -1 first, then 1.
  static const struct {
    int row, level;
  } cases[] = {{56, -255}, {57, -253}, {100, -167}, {143, -81}, {182, -3}, {183, 1},
               {184, 3},   {223, 81},  {263, 161},  {300, 235}, {309, 253}, {310, 255}};
  for (const auto& c : cases) {
    SCOPED_TRACE("row " + std::to_string(c.row) + " level " + std::to_string(c.level));
    ASSERT_EQ(LegendY + c.level / 2, c.row) << "the table itself";
    for (int x = LegendX; x < LegendX + BarColumns; ++x)
      EXPECT_EQ(Hex(PixelColor(client, x, c.row)), Hex(LevelColor(c.level))) << "column " << x;
    EXPECT_EQ(Hex(PixelColor(client, LegendX - 1, c.row)), Hex(background)) << "left of the bar";
    EXPECT_EQ(Hex(PixelColor(client, LegendX + BarColumns, c.row)), Hex(background)) << "right of the bar";
  }
  // Worked colours: pure red at the top, (31, 0, 255) at the bottom, (0, 177, 1) at level 1.
  EXPECT_EQ(Hex(PixelColor(client, LegendX, 56)), Hex(RGB(255, 0, 0)));
  EXPECT_EQ(Hex(PixelColor(client, LegendX, 310)), Hex(RGB(31, 0, 255)));
  EXPECT_EQ(Hex(PixelColor(client, LegendX, 183)), Hex(RGB(0, 177, 1)));
  // Nothing above the first row or below the last.
  for (int row : {55, 311}) {
    SCOPED_TRACE("row " + std::to_string(row));
    EXPECT_EQ(Hex(PixelColor(client, LegendX + BarColumns / 2, row)), Hex(background));
  }
}

TEST_F(PicturesTest, LegendScaleAndTicks) {
  const QImage client = Grab();
  constexpr int ScaleX = LegendX - 10;
  constexpr int TickEnd = LegendX - 4;  // first column past a tick
  static const int tickRows[] = {63, 103, 143, 183, 223, 263, 303};
  for (int row : tickRows) {
    SCOPED_TRACE("tick row " + std::to_string(row));
    for (int x = ScaleX; x < TickEnd; ++x) EXPECT_EQ(Hex(PixelColor(client, x, row)), Hex(Black)) << "column " << x;
    EXPECT_NE(Hex(PixelColor(client, TickEnd, row)), Hex(Black)) << "past the tick";
    EXPECT_NE(Hex(PixelColor(client, ScaleX + 3, row + 20)), Hex(Black)) << "between two ticks";
  }
  // The scale line, drawn upward from row 311 to 55 (its end row left out).
  for (int row : {56, 60, 120, 183, 250, 311}) {
    SCOPED_TRACE("scale row " + std::to_string(row));
    EXPECT_EQ(Hex(PixelColor(client, ScaleX, row)), Hex(Black));
  }
  EXPECT_NE(Hex(PixelColor(client, ScaleX, 312)), Hex(Black)) << "below the scale line";
}

// The grid origin (0 kHz, -80 dB) in client pixels and the divisions.
constexpr int GridX = 408;
constexpr int GridY = 333;
constexpr int DivWidth = LayoutFreqDivWidth;
constexpr int DivHeight = LayoutLevelDivHeight;

TEST_F(PicturesTest, ResponseGridIsBlue) {
  const QImage client = Grab();
  const TColor blue = clBlue;
  // Vertical lines at 0..5 kHz: rows 30..333 (drawn upward, the top row left out), sampled
  // halfway between the horizontal lines and at both ends.
  for (int i = 0; i <= FreqDivisions; ++i) {
    const int x = GridX + i * DivWidth;
    for (int row : {GridY, GridY - DivHeight / 2, GridY - 4 * DivHeight - DivHeight / 2,
                    GridY - 8 * DivHeight + DivHeight / 2, GridY - 8 * DivHeight + 1}) {
      SCOPED_TRACE("vertical line " + std::to_string(i) + " " + PointText(x, row));
      EXPECT_EQ(Hex(PixelColor(client, x, row)), Hex(blue));
    }
  }
  // Horizontal lines at -80..0 dB: columns 408..757, sampled between the vertical lines.
  for (int i = 0; i <= LevelDivisions; ++i) {
    const int y = GridY - i * DivHeight;
    for (int column : {GridX, GridX + DivWidth / 2, GridX + 2 * DivWidth + DivWidth / 2,
                       GridX + 4 * DivWidth + DivWidth / 2, GridX + 5 * DivWidth - 1}) {
      SCOPED_TRACE("horizontal line " + std::to_string(i) + " " + PointText(column, y));
      EXPECT_EQ(Hex(PixelColor(client, column, y)), Hex(blue));
    }
  }
  // Inside the cells, and past the right end of the horizontal lines, the window shows.
  const TColor background = ColorToRGB(clBtnFace);
  for (const QPoint p : {QPoint(GridX + DivWidth / 2, GridY - DivHeight / 2), QPoint(GridX + 3 * DivWidth + 10, 100),
                         QPoint(GridX + 5 * DivWidth + 1, GridY - DivHeight)}) {
    SCOPED_TRACE("background " + PointText(p.x(), p.y()));
    EXPECT_EQ(Hex(PixelColor(client, p.x(), p.y())), Hex(background));
  }
}

TEST_F(PicturesTest, NoCurveWithoutPoints) {
  const QImage client = Grab();
  const std::vector<QPoint> curve = PixelsOfColor(client, client.rect(), CurveColor);
  EXPECT_TRUE(curve.empty()) << "curve pixel at " << PointText(curve[0].x(), curve[0].y());
}

// The topmost curve pixel of each column of the graph box, -1 where there is none.
std::vector<int> CurveTops(const QImage& client) {
  std::vector<int> tops;
  const QRect box = GraphBox();
  for (int x = 0; x < box.width(); ++x) {
    int top = -1;
    for (int y = 0; y < box.height() && top < 0; ++y)
      if (GraphPixel(client, x, y) == CurveColor) top = y;
    tops.push_back(top);
  }
  return tops;
}

TEST_F(PicturesTest, CurveOfOneRealPole) {
  PlaceThroughModel(PointKind::Pole, Complex(0.5, 0));
  RepaintBoth();
  const QImage client = Grab();
  // The peak at 0 Hz on row 1 of the box, the top grid line: client (408, 29).
  EXPECT_EQ(Hex(GraphPixel(client, 0, 1)), Hex(CurveColor));
  const std::vector<int> tops = CurveTops(client);
  // A lowpass: the curve falls steadily from the peak to about -9.5 dB at 5 kHz (row 36),
  // unbroken and never above row 1.
  constexpr int LastColumn = FreqDivisions * DivWidth - 1;  // the end pixel of the last line is left out
  for (int x = 0; x <= LastColumn; ++x) {
    SCOPED_TRACE("column " + std::to_string(x));
    ASSERT_GE(tops[x], 1) << "no curve pixel, or one above row 1";
    if (x > 0) {
      EXPECT_GE(tops[x], tops[x - 1]) << "rises";
    }
  }
  EXPECT_NEAR(tops[LastColumn], 36, 1);
  for (int x = LastColumn + 1; x < GraphBox().width(); ++x)
    EXPECT_EQ(tops[x], -1) << "curve pixel right of the last sample, column " << x;
  // Nothing of the curve outside the box.
  QImage outside = client.copy();
  const QRect box = GraphBox();
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) outside.setPixel(x, y, 0);
  const std::vector<QPoint> stray = PixelsOfColor(outside, outside.rect(), CurveColor);
  EXPECT_TRUE(stray.empty()) << "curve pixel outside the box at " << PointText(stray[0].x(), stray[0].y());
}

// Curves that leave the box's rows (a zero on the unit circle sends its samples to the
// floor, 380 rows down) are cut at the box's edge on the window.
TEST_F(PicturesTest, CurveStaysInsideTheBox) {
  static const struct {
    const char* name;
    PointKind kind;
    Complex z;
  } cases[] = {
      {"real zero at 1", PointKind::Zero, Complex(1, 0)},
      {"real zero at -1", PointKind::Zero, Complex(-1, 0)},
      {"zero pair on the unit circle", PointKind::Zero, Complex(0, 1)},
      {"pole pair near the circle", PointKind::Pole, Complex(0, 0.95)},
  };
  const QRect box = GraphBox();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Form1->Filter.Set.Clear();
    PlaceThroughModel(c.kind, c.z);
    RepaintBoth();
    QImage client = Grab();
    EXPECT_FALSE(PixelsOfColor(client, box, CurveColor).empty()) << "no curve at all";
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x) client.setPixel(x, y, 0);
    const std::vector<QPoint> stray = PixelsOfColor(client, client.rect(), CurveColor);
    EXPECT_TRUE(stray.empty()) << "curve pixel outside the box at " << PointText(stray[0].x(), stray[0].y());
  }
}

}  // namespace
