// The mouse on the plane: cursor readout, placing with its refusals, deleting with its
// confirmations, all through real Qt mouse events on the plane's input widget.
#include <cmath>

#include "AppFixture.h"
#include "PlaneDrawing.h"

namespace {

constexpr int C = 159;  // centre of the plane in its pixels
constexpr int R = 119;  // pixels per unit

// Rows C - 1 and C + 1 snap the imaginary part to zero. Row C + 2 still sets CursorZ to its
// negative value, but both captions go blank. Row C - 2 keeps 2/119 ≈ 0.0168, shown as " 0.02".
// Throughout, 60 px right gives 60/119 ≈ 0.504, shown as " 0.50".
TEST_F(AppTest, CursorReadoutSnapsThreeRowsOntoTheAxis) {
  static const struct {
    int y;
    double im;
    const char* re;
    const char* imText;
  } cases[] = {
      {C - 2, 2.0 / R, " 0.50", " 0.02"},  // two rows above: kept
      {C - 1, 0.0, " 0.50", " 0.00"},      // one row above: snapped
      {C, 0.0, " 0.50", " 0.00"},
      {C + 1, 0.0, " 0.50", " 0.00"},      // one row below: snapped
      {C + 2, -2.0 / R, "", ""},           // two rows below: no readout
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "row " << c.y);
    MoveTo(C + 60, c.y);
    // The comparison is exact, so each expected part is written as a pixel offset divided by R,
    // the same quotient the position comes from.
    EXPECT_EQ(Form1->CursorZ, Complex(60.0 / R, c.im));
    EXPECT_EQ(Form1->Label3->Caption(), c.re);
    EXPECT_EQ(Form1->Label5->Caption(), c.imText);
  }
}

// At the centre both readouts show zero. A drag then carries the readout far past the plane's
// 318-pixel box.
TEST_F(AppTest, CursorReadoutTexts) {
  MoveTo(C, C);
  EXPECT_EQ(Form1->Label3->Caption(), " 0.00");
  EXPECT_EQ(Form1->Label5->Caption(), " 0.00");
  // Dragging with the left button held goes on outside the box, without clamping.
  SendMouse(Plane(), QEvent::MouseButtonPress, QPoint(C, C - 30), Qt::LeftButton, Qt::LeftButton);
  // 357 pixels is exactly 3 × 119, so the real part reads "-3.00" with no rounding.
  MoveTo(C - 357, C - 30, Qt::LeftButton);
  EXPECT_EQ(Form1->Label3->Caption(), "-3.00");
  MoveTo(C + 500, C - 600, Qt::LeftButton);
  // 500/119 ≈ 4.20 and 600/119 ≈ 5.04; "%5.2f" pads the positive values to five characters with a
  // leading blank.
  EXPECT_EQ(Form1->Label3->Caption(), Format("%5.2f", 500.0 / R));
  EXPECT_EQ(Form1->Label5->Caption(), Format("%5.2f", 600.0 / R));
  SendMouse(Plane(), QEvent::MouseButtonRelease, QPoint(C + 500, C - 600), Qt::LeftButton, Qt::NoButton);
}

// A left click at (x, y) of the plane, placing a pole or a zero, that must be refused.
struct RefusedClick {
  const char* name;
  bool zero;
  int x, y;
  // The exact text the message box must carry.
  const char* message;
};

// Each refused click must show one unpositioned message box, leave both lists and the last-point
// readout empty, and trigger no plane repaint.
TEST_F(AppTest, RefusedPlacementsShowTheirMessageAndRequestNoRepaint) {
  static const RefusedClick cases[] = {
      {"below the axis", false, C + 10, C + 2, "虚部を正の値にしてください．"},
      {"zero below the axis", true, C - 40, C + 30, "虚部を正の値にしてください．"},
      {"pole on the circle at 1", false, C + R, C, "極は単位円の内側に設定してください．"},
      {"pole outside the circle", false, C + 100, C - 100, "極は単位円の内側に設定してください．"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case expects exactly one box and zero paints after this call.
    ClickCounted(c.zero, c.x, c.y);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Kind, ModalBoxKind::Message);
    EXPECT_EQ(boxes[0].Text, c.message);
    EXPECT_FALSE(boxes[0].Positioned);  // centred on the screen
    EXPECT_EQ(Form1->Filter.Set.PoleCount + Form1->Filter.Set.ZeroCount, 0);
    EXPECT_EQ(Form1->Label8->Caption(), "");
    EXPECT_EQ(planePaints, 0);
  }
}

TEST_F(AppTest, PlacedPointReadouts) {
  static const struct {
    const char* name;
    bool zero;
    int x, y;
    const char* re;
    const char* im;
    const char* abs;
    const char* arg;
  } cases[] = {
      {"worked example", false, C + 36, C - 48, " 0.30", " 0.40", "0.500", "0.295π"},
      {"zero at 1 + 0j", true, C + R, C, " 1.00", " 0.00", "1.000", "0.000π"},
      {"pole at the origin", false, C, C, " 0.00", " 0.00", "0.000", "0.000π"},
      {"negative real axis", false, C - 60, C, "-0.50", " 0.00", "0.500", "1.000π"},
      {"one row below the axis snaps", false, C + 60, C + 1, " 0.50", " 0.00", "0.500", "0.000π"},
      {"zero in the corner", true, 0, 0, "-1.34", " 1.34", "1.895", "0.750π"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing all points before each case keeps the placed kind's count at one.
    Form1->Button2->Click();
    ChooseZero(c.zero);
    // Dropping earlier boxes here means any box left afterwards came from the placement itself.
    boxes.clear();
    // The worked example (36, 48) gives 0.3025 and 0.4034. The expected magnitude "0.500" is that
    // of the rounded parts 0.30 and 0.40; unrounded, 60/119 would give 0.504. Likewise the
    // corner's parts ±1.34 give 1.895, not 1.890. The argument atan2(0.40, 0.30)/π ≈ 0.295.
    ClickAt(c.x, c.y);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(Form1->Filter.Set.Count(c.zero ? PointKind::Zero : PointKind::Pole), 1);
    EXPECT_EQ(Form1->Label8->Caption(), c.re);
    EXPECT_EQ(Form1->Label10->Caption(), c.im);
    EXPECT_EQ(Form1->Label12->Caption(), c.abs);
    EXPECT_EQ(Form1->Label14->Caption(), c.arg);
  }
}

// The press pixel lies below the axis and outside the circle, so placing it would be refused.
// Instead the pole lands at the last moved-to point, (36, 48)/119.
TEST_F(AppTest, LeftClickPlacesTheCursorPointNotTheClickedPixel) {
  MoveTo(C + 36, C - 48);
  Press(Qt::LeftButton, C - 100, C + 100);
  ASSERT_EQ(Form1->Filter.Set.PoleCount, 1);
  EXPECT_EQ(Form1->Filter.Set.Poles[0], Complex(36.0 / R, 48.0 / R));
}

// With no move yet, the cursor point is still the origin, so the pixel (10, 10) is irrelevant and
// nothing is refused.
TEST_F(AppTest, ClickBeforeAnyMovePlacesTheOrigin) {
  Press(Qt::LeftButton, 10, 10);
  ASSERT_EQ(Form1->Filter.Set.PoleCount, 1);
  EXPECT_EQ(Form1->Filter.Set.Poles[0], Complex(0, 0));
  EXPECT_EQ(Form1->Label8->Caption(), " 0.00");
  EXPECT_EQ(Form1->Label10->Caption(), " 0.00");
  EXPECT_EQ(Form1->Label12->Caption(), "0.000");
  EXPECT_EQ(Form1->Label14->Caption(), "0.000π");
  EXPECT_TRUE(boxes.empty());
}

// Both the press and the double-click event place a pole, so one double click yields two identical
// poles.
TEST_F(AppTest, DoubleClickWithoutMovementPlacesThePointTwice) {
  MoveTo(C + 20, C - 20);
  SendMouse(Plane(), QEvent::MouseButtonPress, QPoint(C + 20, C - 20), Qt::LeftButton, Qt::LeftButton);
  SendMouse(Plane(), QEvent::MouseButtonRelease, QPoint(C + 20, C - 20), Qt::LeftButton, Qt::NoButton);
  SendMouse(Plane(), QEvent::MouseButtonDblClick, QPoint(C + 20, C - 20), Qt::LeftButton, Qt::LeftButton);
  SendMouse(Plane(), QEvent::MouseButtonRelease, QPoint(C + 20, C - 20), Qt::LeftButton, Qt::NoButton);
  // Runs pending work so that both placements and their readouts are done before the checks.
  Application->ProcessMessages();
  ASSERT_EQ(Form1->Filter.Set.PoleCount, 2);
  EXPECT_EQ(Form1->Filter.Set.Poles[0], Form1->Filter.Set.Poles[1]);
}

TEST_F(AppTest, FullListsRefuseWithTheirMessageButStillRepaint) {
  static const RefusedClick cases[] = {
      {"21st pole", false, C + 10, C - 10, "極の数をこれ以上増やせません"},
      {"21st zero", true, C + 10, C - 10, "零点の数をこれ以上増やせません"},
      {"pole outside the circle, list full", false, C + 130, C, "極は単位円の内側に設定してください．"},
  };
  // Lists are filled directly through Append, bypassing the mouse, so no boxes or readouts come
  // from filling.
  for (int i = 0; i < MaxPoles; ++i) Form1->Filter.Set.Append(PointKind::Pole, Complex(0.5, 0.0));
  for (int i = 0; i < MaxZeros; ++i) Form1->Filter.Set.Append(PointKind::Zero, Complex(-0.5, 0.0));
  // The third case is outside the circle with the list full, yet it gets the circle message and no
  // repaint. So the circle refusal wins over the full-list one.
  ChooseZero(false);
  ClickAt(C + 50, C - 50);  // refused: fills the readouts no further
  // The readout after the refused click is the baseline that no later refused click may change.
  const UnicodeString readout = Form1->Label8->Caption();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PoleZeroSet before = Form1->Filter.Set;
    ClickCounted(c.zero, c.x, c.y);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, c.message);
    EXPECT_EQ(Form1->Filter.Set.PoleCount, MaxPoles);
    EXPECT_EQ(Form1->Filter.Set.ZeroCount, MaxZeros);
    for (int i = 0; i < MaxPoles; ++i) EXPECT_EQ(Form1->Filter.Set.Poles[i], before.Poles[i]);
    EXPECT_EQ(Form1->Label8->Caption(), readout);
    // Only the two full-list messages contain "これ以上", which tells a full-list refusal (one
    // repaint) from a circle refusal (none).
    const bool listFull = std::string(c.message).find("これ以上") != std::string::npos;
    EXPECT_EQ(planePaints, listFull ? 1 : 0);
  }
}

class DeleteTest : public AppTest {
protected:
  // Selects the kind first, because the click places whatever the radio group currently selects.
  void Place(bool zero, int x, int y) {
    ChooseZero(zero);
    ClickAt(x, y);
  }
};

// The point sits at (60, 60) px. Offsets of √5 ≈ 2.24 px are picked; √8 ≈ 2.83 px and 3 px are
// not.
TEST_F(DeleteTest, PickRadiusIsStrict) {
  static const struct {
    const char* name;
    int dx, dy;
    bool found;
  } cases[] = {
      {"on the point", 0, 0, true},
      {"2 right, 1 up: sqrt 5 / 119", 2, -1, true},
      {"2 right, 2 up: sqrt 8 / 119", 2, -2, false},
      {"3 left", -3, 0, false},
  };
  Place(false, C + 60, C - 60);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    boxes.clear();
    // Answering No closes a found point's box without deleting, so the pole count stays one in
    // every case.
    answers = {mrNo};
    Press(Qt::RightButton, C + 60 + c.dx, C - 60 + c.dy);
    EXPECT_EQ(boxes.size(), c.found ? 1u : 0u);
    EXPECT_EQ(Form1->Filter.Set.PoleCount, 1);
  }
}

TEST_F(DeleteTest, YesRemovesThePoleAndLaterPolesMoveDown) {
  Place(false, C + 60, C - 60);
  Place(false, C - 30, C - 20);
  Place(false, C + 10, C);
  const Complex second = Form1->Filter.Set.Poles[1], third = Form1->Filter.Set.Poles[2];
  answers = {mrYes};
  // Paints are counted only from the right press, which must repaint exactly once after the
  // deletion.
  planePaints = 0;
  Press(Qt::RightButton, C + 60, C - 60);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].Kind, ModalBoxKind::Confirmation);
  EXPECT_EQ(boxes[0].Text, "この極を消去してもいいですか ?");
  ASSERT_EQ(Form1->Filter.Set.PoleCount, 2);
  EXPECT_EQ(Form1->Filter.Set.Poles[0], second);
  EXPECT_EQ(Form1->Filter.Set.Poles[1], third);
  EXPECT_EQ(planePaints, 1);
}

TEST_F(DeleteTest, EqualPolesAskOnceAndRemoveTheHigherIndex) {
  Place(false, C + 60, C - 60);
  Place(false, C - 30, C - 20);
  Place(false, C + 60, C - 60);
  // Poles 0 and 2 are equal. If index 0 were removed, the list would read [b, a], so expecting [a,
  // b] proves index 2 went.
  const Complex a = Form1->Filter.Set.Poles[0], b = Form1->Filter.Set.Poles[1];
  answers = {mrYes};
  Press(Qt::RightButton, C + 60, C - 60);
  EXPECT_EQ(boxes.size(), 1u);
  ASSERT_EQ(Form1->Filter.Set.PoleCount, 2);
  EXPECT_EQ(Form1->Filter.Set.Poles[0], a);
  EXPECT_EQ(Form1->Filter.Set.Poles[1], b);
}

// mrCancel, a closed box, counts as No in the last case: both points survive.
TEST_F(DeleteTest, PoleAndZeroTogetherAskTwicePoleFirst) {
  static const struct {
    const char* name;
    TModalResult poleAnswer, zeroAnswer;
    int poles, zeros;
  } cases[] = {
      {"no, yes", mrNo, mrYes, 1, 0},
      {"yes, no", mrYes, mrNo, 0, 1},
      {"yes, yes", mrYes, mrYes, 0, 0},
      {"closed, closed", mrCancel, mrCancel, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Form1->Button2->Click();
    Place(false, C + 30, C - 40);
    Place(true, C + 30, C - 40);
    boxes.clear();
    answers = {c.poleAnswer, c.zeroAnswer};
    Press(Qt::RightButton, C + 30, C - 40);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].Text, "この極を消去してもいいですか ?");
    EXPECT_EQ(boxes[1].Text, "この零点を消去してもいいですか ?");
    EXPECT_EQ(Form1->Filter.Set.PoleCount, c.poles);
    EXPECT_EQ(Form1->Filter.Set.ZeroCount, c.zeros);
  }
}

TEST_F(DeleteTest, MirrorMarkerFindsNothingButRealPointsAreFoundFromBothSides) {
  // The pole's mirror marker is drawn at row C + 60, below the axis. Pressing there finds no
  // point.
  Place(false, C + 60, C - 60);
  Press(Qt::RightButton, C + 60, C + 60);
  EXPECT_TRUE(boxes.empty());
  // A zero on the real axis is found from one row above and one row below.
  Place(true, C - 50, C);
  for (int dy : {-1, 1}) {
    SCOPED_TRACE(dy);
    boxes.clear();
    answers = {mrNo};
    Press(Qt::RightButton, C - 50, C + dy);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Text, "この零点を消去してもいいですか ?");
  }
}

// The window's Left and Top are asserted first because the box position is relative to them: a
// press at plane pixel (100, 100) puts the box 116 and 153 pixels past them.
TEST_F(DeleteTest, BoxStandsBesideThePressedPoint) {
  ASSERT_EQ(Form1->Left(), 201);
  ASSERT_EQ(Form1->Top(), 105);
  Place(true, 100, 100);
  Press(Qt::RightButton, 100, 100);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_TRUE(boxes[0].Positioned);
  EXPECT_EQ(boxes[0].X, 317);
  EXPECT_EQ(boxes[0].Y, 258);
}

TEST_F(DeleteTest, MiddleButtonDeletesLikeTheRight) {
  Place(false, C + 60, C - 60);
  answers = {mrYes};
  Press(Qt::MiddleButton, C + 60, C - 60);
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(Form1->Filter.Set.PoleCount, 0);
}

TEST_F(DeleteTest, CandidatesAreHighlightedInWhiteWhileTheBoxIsOpen) {
  Place(false, C + 60, C - 60);
  Place(true, C + 60, C - 60);
  std::vector<QImage> shown;
  // The hook grabs the window while each confirmation box is still open, before its answer is
  // applied.
  onBox = [&](const ModalBoxRequest&) { shown.push_back(Grab()); };
  answers = {mrNo, mrNo};
  Press(Qt::RightButton, C + 60, C - 60);
  ASSERT_EQ(shown.size(), 2u);
  // Pole and zero share one point, so the pole's marker pixel serves for both. Vertical offsets
  // flip sign on the mirror row because that marker is reflected in the axis.
  const TPoint marker = Form1->Plane.ZToPixel(Form1->Filter.Set.Poles[0]);
  const int mirror = Form1->Plane.MirrorRow(marker.y);
  // While the pole's box is open its crosses are white; the zero's circles are still black.
  EXPECT_EQ(Hex(PlanePixel(shown[0], marker.x + 2, marker.y + 2)), Hex(clWhite));
  EXPECT_EQ(Hex(PlanePixel(shown[0], marker.x + 2, mirror - 2)), Hex(clWhite));
  EXPECT_EQ(Hex(PlanePixel(shown[0], marker.x, marker.y - 3)), Hex(clBlack));
  // While the zero's box is open both are white.
  EXPECT_EQ(Hex(PlanePixel(shown[1], marker.x, marker.y - 3)), Hex(clWhite));
  EXPECT_EQ(Hex(PlanePixel(shown[1], marker.x, mirror + 3)), Hex(clWhite));
  // The repaint after the answers draws them black again.
  const QImage after = Grab();
  EXPECT_EQ(Hex(PlanePixel(after, marker.x + 2, marker.y + 2)), Hex(clBlack));
  EXPECT_EQ(Hex(PlanePixel(after, marker.x, marker.y - 3)), Hex(clBlack));
}

// Even when nothing is picked, the right press still repaints the plane once.
TEST_F(DeleteTest, NoPointNearbyShowsNothingAndStillRepaints) {
  Place(false, C + 60, C - 60);
  planePaints = 0;
  Press(Qt::RightButton, C - 60, C - 60);
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(Form1->Filter.Set.PoleCount, 1);
  EXPECT_EQ(planePaints, 1);
}

}  // namespace
