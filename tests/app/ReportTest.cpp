// The coefficient report: its lines byte for byte, and the window that shows them.
#include <cmath>

#include "AppFixture.h"
#include "Memo.h"
#include "ReportText.h"

namespace {

// Column and row of the plane's origin in client pixels; with the unit circle 119 pixels out, a
// click 60 pixels right and up lands on z = (60/119, 60/119).
constexpr int Centre = 159;

// Copies the report memo's lines in order, so a modal-box callback can keep a snapshot taken while
// Form2 is shown.
std::vector<UnicodeString> MemoLines() {
  std::vector<UnicodeString> lines;
  for (int i = 0; i < Form2->Memo1->Lines().Count(); ++i) lines.push_back(Form2->Memo1->Lines()[i]);
  return lines;
}

TEST(ReportTextTest, CoefficientLineFormat) {
  FilterModel f;
  f.Set.PoleCount = 1;
  f.a1[0] = 1.2;
  f.a2[0] = -0.72;
  const std::vector<UnicodeString> lines = ReportLines(f);
  // Six lines: the denominator heading, one a-line, a blank, the numerator heading with no b-lines
  // since ZeroCount is 0, a blank, and the multiplier.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[1], "    a1[ 1] =  1.200000,  a2[ 1] = -0.720000");
  EXPECT_EQ(lines[1].size(), 43u);
}

// With 20 poles and 20 zeros the lines are 1 heading + 20 + 1 blank, then 1 heading + 20 + 1
// blank, then the multiplier: 45.
TEST(ReportTextTest, FullSetHas45LinesNumberedInEachBlock) {
  FilterModel f;
  for (int i = 0; i < MaxPoles; ++i) f.Set.Append(PointKind::Pole, Complex(0.01 * i, 0.5));
  for (int i = 0; i < MaxZeros; ++i) f.Set.Append(PointKind::Zero, Complex(-1.0, 0.0));
  f.ComputeSections();
  f.NormMultiplier = 123.456789;
  const std::vector<UnicodeString> lines = ReportLines(f);
  ASSERT_EQ(lines.size(), 45u);
  EXPECT_EQ(lines[0], "分母多項式の係数：");
  EXPECT_EQ(lines[21], "");
  EXPECT_EQ(lines[22], "分子多項式の係数：");
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    // Only the first 11 characters are compared, because the a-values change with each pole's
    // position.
    EXPECT_EQ(lines[1 + i].substr(0, 11), Format("    a1[%2d] ", i + 1));
    EXPECT_EQ(lines[23 + i], Format("    b1[%2d] =  1.000000,  b2[%2d] =  0.000000", i + 1, i + 1));
  }
  EXPECT_EQ(lines[43], "");
  // A value past nine characters widens its field.
  EXPECT_EQ(lines[44], "正規化のための乗数： 123.456789");
}

TEST(ReportTextTest, NegativeZeroCoefficientPrintsEitherWay) {
  FilterModel f;
  f.Set.Append(PointKind::Zero, Complex(0.0, 1.0));
  f.ComputeSections();
  const UnicodeString line = ReportLines(f)[3];
  EXPECT_TRUE(line == "    b1[ 1] = -0.000000,  b2[ 1] =  1.000000" ||
              line == "    b1[ 1] =  0.000000,  b2[ 1] =  1.000000")
      << line;
}

TEST_F(AppTest, ReportAtStartUpHasFiveLines) {
  std::vector<UnicodeString> seen;
  // The lines are read inside the callback, while the report is up as a modal form.
  onBox = [&](const ModalBoxRequest& box) {
    if (box.Kind == ModalBoxKind::Form && box.Form == Form2) seen = MemoLines();
  };
  Form1->Button1->Click();
  const std::vector<UnicodeString> expected{"分母多項式の係数：", "", "分子多項式の係数：", "",
                                            "正規化のための乗数：  0.000000"};
  EXPECT_EQ(seen, expected);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Kind, ModalBoxKind::Form);
}

TEST_F(AppTest, ReportShowsWhatTheLastCurveStoredAndIsStableWhenOpenedTwice) {
  std::vector<std::vector<UnicodeString>> seen;
  onBox = [&](const ModalBoxRequest& box) {
    if (box.Kind == ModalBoxKind::Form) seen.push_back(MemoLines());
  };
  // A pole at (60/119, 60/119) ≈ (0.504202, 0.504202) gives a1 = 2x ≈ 1.008403 and a2 = -|z|² ≈
  // -0.508439; a zero 119 pixels right is z = 1, giving b1 = -1.
  ChooseZero(false);
  ClickAt(Centre + 60, Centre - 60);
  ChooseZero(true);
  ClickAt(Centre + 119, Centre);
  Form1->Button1->Click();
  Form1->Button1->Click();
  ASSERT_EQ(seen.size(), 2u);
  // Opening the report twice shows the same lines, so showing it changes nothing it reports.
  EXPECT_EQ(seen[0], seen[1]);
  const double x = 60.0 / 119, r = std::sqrt(2 * x * x);
  const std::vector<UnicodeString> expected{
      "分母多項式の係数：",
      Format("    a1[ 1] = %9.6f,  a2[ 1] = %9.6f", 2 * x, -(r * r)),
      "",
      "分子多項式の係数：",
      "    b1[ 1] = -1.000000,  b2[ 1] =  0.000000",
      "",
      Format("正規化のための乗数： %9.6f", Form1->Filter.NormMultiplier)};
  EXPECT_EQ(seen[0], expected);
  EXPECT_GT(Form1->Filter.NormMultiplier, 0.0);

  // After clear all the report lists no sections but keeps the last multiplier.
  const double multiplier = Form1->Filter.NormMultiplier;
  Form1->Button2->Click();
  // Lets any handling queued by the clear finish before the report opens again.
  Application->ProcessMessages();
  Form1->Button1->Click();
  ASSERT_EQ(seen.size(), 3u);
  const std::vector<UnicodeString> cleared{"分母多項式の係数：", "", "分子多項式の係数：", "",
                                           Format("正規化のための乗数： %9.6f", multiplier)};
  EXPECT_EQ(seen[2], cleared);
}

TEST_F(AppTest, ReportWindowProperties) {
  EXPECT_EQ(Form2->Caption(), "伝達関数の係数");
  EXPECT_EQ(Form2->Left(), 248);
  EXPECT_EQ(Form2->Top(), 180);
  EXPECT_EQ(Form2->Width(), 340);
  EXPECT_EQ(Form2->Height(), 344);
  EXPECT_FALSE(Form2->Visible());
  EXPECT_EQ(Form2->Memo1->BoundsRect(), (TRect{8, 16, 8 + 313, 16 + 265}));
  EXPECT_EQ(Form2->Memo1->Font().Name, FixedMincho);
  EXPECT_EQ(Form2->Memo1->ScrollBars(), ssVertical);
  EXPECT_EQ(Form2->Button1->BoundsRect(), (TRect{128, 288, 128 + 75, 288 + 25}));
  EXPECT_EQ(Form2->Button1->Caption(), "閉じる");
  // The close button ends the modal showing.
  bool closed = false;
  onBox = [&](const ModalBoxRequest& box) {
    if (box.Kind != ModalBoxKind::Form) return;
    Form2->Button1->Click();
    // Counts as closed if the form hid or got a modal result other than mrNone.
    closed = !Form2->Visible() || Form2->ModalResult() != mrNone;
  };
  Form1->Button1->Click();
  EXPECT_TRUE(closed);
  EXPECT_FALSE(Form2->Visible());
}

}  // namespace
