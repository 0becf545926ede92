#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <limits>
#include <random>

#include "LevelColor.h"
#include "ResponseGraph.h"
#include "Truncate.h"
#include "ViewTestSupport.h"

namespace {

constexpr int W = LayoutFreqDivWidth;    // pixels per frequency division
constexpr int H = LayoutLevelDivHeight;  // pixels per level division
constexpr int Baseline = 1;
const TRect Box{408, 28, 408 + 353, 28 + 305};  // the paint box in window pixels

// The window's client area and a canvas on the paint box inside it, clipped to the box.
struct Graph {
  Window w{769, 422};
  TCanvas box;
  Graph() { box.Attach(&w.surface, TPoint{Box.Left, Box.Top}, Box); }
};

TEST(ResponseGraphTest, BlueGrid) {
  Graph g;
  DrawResponseAxes(g.w.canvas, 408, 333, W, H);
  for (int x : {408, 478, 548, 618, 688, 758}) {
    SCOPED_TRACE(testing::Message() << "vertical line " << x);
    for (int y = 30; y <= 333; ++y) EXPECT_EQ(g.w.surface.Pixel(x, y), clBlue) << "row " << y;
    EXPECT_NE(g.w.surface.Pixel(x, 334), clBlue);
  }
  for (int y : {333, 295, 257, 219, 181, 143, 105, 67, 29}) {
    SCOPED_TRACE(testing::Message() << "horizontal line " << y);
    for (int x = 408; x <= 757; ++x) EXPECT_EQ(g.w.surface.Pixel(x, y), clBlue) << "column " << x;
    EXPECT_NE(g.w.surface.Pixel(407, y), clBlue);
  }
  // Both lines that meet at the top-right corner leave their end pixel out.
  EXPECT_NE(g.w.surface.Pixel(758, 29), clBlue);
  EXPECT_EQ(g.w.canvas.Pen.Color, clBlue);
  EXPECT_EQ(g.w.canvas.Font.Height, 12);
  EXPECT_EQ(g.w.canvas.Font.Name, FixedGothic);
  EXPECT_EQ(g.w.canvas.Brush.Style, bsClear);
}

TEST(ResponseGraphTest, GridLabels) {
  Graph g;
  DrawResponseAxes(g.w.canvas, 408, 333, W, H);
  static const struct {
    const char* text;
    int x, y;
  } cases[] = {
      {"0", 406, 338},   {"1", 476, 338},   {"2", 546, 338},   {"3", 616, 338},    {"4", 686, 338},
      {"5", 756, 338},   {"周波数", 553, 353}, {"(kHz)", 593, 353}, {"-80", 386, 327}, {"-60", 386, 251},
      {"-40", 386, 175}, {"-20", 386, 99},  {"  0", 386, 23},  {"(dB)", 388, 9},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const TextInk alone = InkOfText(g.w.canvas.Font, c.x, c.y, c.text);
    EXPECT_GT(alone.ink, 0);
    EXPECT_EQ(CountColor(g.w.surface, alone.cell, ColorToRGB(clWindowText)), alone.ink);
  }
  // The odd level rows have no label: nothing is inked left of the grid at -70 dB.
  EXPECT_EQ(CountColor(g.w.surface, TRect{380, 289, 406, 302}, ColorToRGB(clWindowText)), 0);
}

TEST(ResponseGraphTest, CurveRowOfLevels) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  static const struct {
    const char* name;
    double response, norm;
    int row;
  } cases[] = {
      {"0 dB, the peak", 1, 1, 1},
      {"-3.01 dB", std::pow(10.0, -3.01 / 20), 1, 11},
      {"-10 dB", std::pow(10.0, -0.5), 1, 38},
      {"-20 dB", 0.1, 1, 76},
      {"-40 dB", 0.01, 1, 152},
      {"-80 dB", 1e-4, 1, 304},
      {"-100 dB", 1e-5, 1, 380},
      {"below the floor", 1e-9, 1, 380},
      {"zero", 0, 1, 380},
      {"normalised first: 4 x 0.25 is the peak", 4, 0.25, 1},
      {"the floor applies to the normalised value", 1e-5, 4, 380 - 46},
      {"not a number counts as the floor", nan, 1, 380},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CurveRow(c.response, c.norm, Baseline, H), c.row);
  }
  EXPECT_EQ(CurveRow(std::numeric_limits<double>::infinity(), 1, Baseline, H), Baseline - static_cast<int>(TruncLimit))
      << "an infinite response is held to the truncation limit";
}

// Rows of the curve from the roots alone: |H(e^jw)| = prod |1 - q e^-jw| / prod |1 - p e^-jw|
// over every root, normalised to the largest of the 351 samples.
std::vector<int> RootRows(const std::vector<Complex>& poles, const std::vector<Complex>& zeros) {
  std::vector<double> v(FreqDivisions * W + 1);
  double peak = 0;
  for (int i = 0; i <= FreqDivisions * W; ++i) {
    const double w = 3.14159265358979323846 * i / (FreqDivisions * W);
    v[i] = RootProduct(Roots{RootsOf(poles), RootsOf(zeros)}, Complex(std::cos(w), std::sin(w)));
    peak = std::max(peak, v[i]);
  }
  // 3.8 pixels per dB: 76 per decade of magnitude; the floor at -100 dB.
  std::vector<int> rows;
  for (double m : v) rows.push_back(Baseline - static_cast<int>(std::trunc(76 * std::log10(std::max(m / peak, 1e-5)) + 0.5)));
  return rows;
}

void DrawCurve(Graph& g, FilterModel& f) {
  f.ComputeSections();
  f.ComputeNormMultiplier(W);
  DrawResponseCurve(g.box, Baseline, f, W, H);
}

bool GreenNear(const Graph& g, int column, int row) {
  for (int r = row - 1; r <= row + 1; ++r)
    if (g.box.Pixel(column, r) == CurveColor) return true;
  return false;
}

// Worked rows: one real pole at 0.5 falls from row 1 to row 36; one real zero at 1 starts
// below the box (row 380), stands at row 178 in column 1 and rises to row 1. The last
// LineTo leaves column 350's own pixel out, so the pixel checks stop at column 349.
TEST(ResponseGraphTest, WorkedCurves) {
  static const struct {
    const char* name;
    std::vector<Complex> poles, zeros;
    std::vector<TPoint> samples;  // (column, row) of the curve
  } cases[] = {
      {"real pole at 0.5", {{0.5, 0}}, {}, {{0, 1}, {349, 36}, {350, 36}}},
      {"real zero at 1", {}, {{1, 0}}, {{0, 380}, {1, 178}, {349, 1}, {350, 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Graph g;
    FilterModel f = WithPoints(c.poles, c.zeros);
    DrawCurve(g, f);
    for (TPoint s : c.samples) {
      EXPECT_EQ(CurveRow(f.ResponseAt(SampleFrequency(s.x, W)), f.NormMultiplier, Baseline, H), s.y)
          << "column " << s.x;
      if (s.x < 350 && s.y < Box.Height()) {
        EXPECT_EQ(g.box.Pixel(s.x, s.y), CurveColor) << "column " << s.x;
      }
    }
  }
}

// A fixed random set of 10 poles inside the unit circle and 10 zeros: every sample whose
// root-product row lies in the box is green within one row, and nothing green lies above
// row 1 or outside the box.
TEST(ResponseGraphTest, RandomSetFollowsTheRootProduct) {
  std::mt19937 random(20240611);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<Complex> poles, zeros;
  for (int i = 0; i < 10; ++i) {
    const double r = 0.95 * unit(random), a = 3.14159265358979323846 * unit(random);
    poles.push_back(i % 3 == 0 ? Complex(r * (unit(random) < 0.5 ? -1 : 1), 0) : Complex(r * std::cos(a), r * std::sin(a)));
    const double rz = 1.5 * unit(random), az = 3.14159265358979323846 * unit(random);
    zeros.push_back(i % 4 == 0 ? Complex(rz * (unit(random) < 0.5 ? -1 : 1), 0) : Complex(rz * std::cos(az), rz * std::sin(az)));
  }
  Graph g;
  FilterModel f = WithPoints(poles, zeros);
  DrawCurve(g, f);
  const std::vector<int> rows = RootRows(poles, zeros);
  int drawn = 0;
  for (int i = 0; i < FreqDivisions * W; ++i) {
    if (rows[i] < 0 || rows[i] >= Box.Height()) continue;
    ++drawn;
    EXPECT_TRUE(GreenNear(g, i, rows[i])) << "column " << i << ": root-product row " << rows[i];
  }
  EXPECT_GT(drawn, 100) << "the set should keep most of the curve inside the box";
  for (int y = 0; y < g.w.surface.Height(); ++y)
    for (int x = 0; x < g.w.surface.Width(); ++x)
      if (g.w.surface.Pixel(x, y) == CurveColor) {
        ASSERT_TRUE(Box.Contains(x, y)) << "green outside the box at (" << x << ", " << y << ")";
        ASSERT_GE(y - Box.Top, Baseline) << "green above the peak row at column " << x - Box.Left;
      }
}

}  // namespace
