/*
 * Tests Complex basics and PoleZeroSet. The set keeps poles and zeros in fixed arrays of MaxPoles
 * and MaxZeros entries, with a count for each. Append writes at the count and refuses when full.
 * RemoveAt shifts later entries down. Clear only resets the counts. So entries at or beyond a
 * count keep old values and are not read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PoleZeroSet.h"

namespace {

TEST(ComplexTest, Operations) {
  EXPECT_EQ(Complex(), Complex(0.0, 0.0));
  EXPECT_EQ(Complex(0.5, -0.25) - Complex(0.25, 0.5), Complex(0.25, -0.75));
  // This is the 3-4-5 triangle scaled by 0.1.
  EXPECT_DOUBLE_EQ(Abs(Complex(0.3, 0.4)), 0.5);
  static const struct {
    Complex z;
    double arg;
  } cases[] = {
      {Complex(0.0, 0.0), 0.0},    // the origin has argument 0 by definition
      {Complex(-0.0, 0.0), 0.0},   // so has negative zero
      {Complex(-0.5, 0.0), Pi},    // negative real axis
      {Complex(0.0, 1.0), Pi / 2},
      {Complex(1.0, 1.0), Pi / 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "z = " << c.z);
    EXPECT_DOUBLE_EQ(Arg(c.z), c.arg);
  }
}

TEST(PoleZeroSetTest, StartsEmptyWithZeroEntries) {
  const PoleZeroSet set;
  EXPECT_EQ(set.PoleCount, 0);
  EXPECT_EQ(set.ZeroCount, 0);
  // Even the unused entries start as zero.
  for (int i = 0; i < MaxPoles; ++i) EXPECT_EQ(set.Poles[i], Complex());
  for (int i = 0; i < MaxZeros; ++i) EXPECT_EQ(set.Zeros[i], Complex());
}

TEST(PoleZeroSetTest, AppendFillsToCapacityThenRefusesWithoutChange) {
  PoleZeroSet set;
  for (int i = 0; i < MaxPoles; ++i) ASSERT_TRUE(set.Append(PointKind::Pole, Complex(0.01 * i, 0.5)));
  // A copy of the full set, compared against after the refused append.
  const PoleZeroSet full = set;
  // A refused append returns false and leaves the count and every entry as they were.
  EXPECT_FALSE(set.Append(PointKind::Pole, Complex(0.9, 0.0)));
  EXPECT_EQ(set.PoleCount, MaxPoles);
  for (int i = 0; i < MaxPoles; ++i) EXPECT_EQ(set.Poles[i], full.Poles[i]) << "entry " << i;
  // The lists are independent: zeros still fit.
  EXPECT_TRUE(set.Append(PointKind::Zero, Complex(1.0, 0.0)));
  EXPECT_EQ(set.ZeroCount, 1);
}

// Equal points are stored twice, with no merging.
TEST(PoleZeroSetTest, AppendKeepsDuplicates) {
  PoleZeroSet set;
  set.Append(PointKind::Zero, Complex(0.5, 0.5));
  set.Append(PointKind::Zero, Complex(0.5, 0.5));
  EXPECT_EQ(set.ZeroCount, 2);
  EXPECT_EQ(set.Zeros[0], set.Zeros[1]);
}

TEST(PoleZeroSetTest, RemoveAtClosesTheGapInOrder) {
  const Complex a(0.1, 0.0), b(0.2, 0.3), c(-0.4, 0.5);
  static const struct {
    const char* name;
    int index;
    int expectedCount;
  } cases[] = {{"first", 0, 2}, {"middle", 1, 2}, {"last", 2, 2}};
  for (const auto& t : cases) {
    SCOPED_TRACE(t.name);
    PoleZeroSet set;
    for (const Complex& z : {a, b, c}) set.Append(PointKind::Pole, z);
    set.RemoveAt(PointKind::Pole, t.index);
    ASSERT_EQ(set.PoleCount, t.expectedCount);
    std::vector<Complex> expected{a, b, c};
    // The expected list is the original with the one entry erased. So the shift must keep the
    // remaining order.
    expected.erase(expected.begin() + t.index);
    for (int i = 0; i < set.PoleCount; ++i) EXPECT_EQ(set.Poles[i], expected[i]) << "entry " << i;
    // The entry at the new count is stale: it keeps its old value.
    EXPECT_EQ(set.Poles[2], c);
  }
}

TEST(PoleZeroSetTest, RemoveAtOutsideTheListChangesNothing) {
  PoleZeroSet set;
  set.Append(PointKind::Zero, Complex(0.5, 0.0));
  // An index equal to the count, a negative index, and an index into an empty list are all
  // ignored.
  set.RemoveAt(PointKind::Zero, 1);
  set.RemoveAt(PointKind::Zero, -1);
  set.RemoveAt(PointKind::Pole, 0);
  EXPECT_EQ(set.ZeroCount, 1);
  EXPECT_EQ(set.PoleCount, 0);
}

TEST(PoleZeroSetTest, ClearMakesRoomAgainAndStoresFromIndexZero) {
  PoleZeroSet set;
  for (int i = 0; i < MaxPoles; ++i) set.Append(PointKind::Pole, Complex(0.5, 0.0));
  for (int i = 0; i < MaxZeros; ++i) set.Append(PointKind::Zero, Complex(-1.0, 0.0));
  set.Clear();
  EXPECT_EQ(set.PoleCount, 0);
  EXPECT_EQ(set.ZeroCount, 0);
  EXPECT_TRUE(set.Empty());
  ASSERT_TRUE(set.Append(PointKind::Pole, Complex(0.25, 0.0)));
  EXPECT_EQ(set.Poles[0], Complex(0.25, 0.0));
  EXPECT_EQ(set.Poles[1], Complex(0.5, 0.0));  // stale, unread
  // Index 0 is already taken above, so these appends fill every remaining slot. This shows that
  // Clear gave back the full capacity.
  for (int i = 1; i < MaxPoles; ++i) EXPECT_TRUE(set.Append(PointKind::Pole, Complex()));
  for (int i = 0; i < MaxZeros; ++i) EXPECT_TRUE(set.Append(PointKind::Zero, Complex()));
}

}  // namespace
