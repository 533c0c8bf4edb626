/*
 * Checks the array types: fixed arrays index from 0 through their declared bound inclusive and
 * start zeroed. Dynamic arrays report -1 as upper bound while empty; Redim clears and
 * RedimPreserve keeps. Row arrays let each row take its own second bound. Under QUIL_CHECKED, an
 * index outside any dimension ends the program with a message naming the index, the dimension and
 * its bounds.
 */
#include <gtest/gtest.h>

#include "platform/arrays.h"
#include "platform/types.h"

namespace {

TEST(Arrays, InclusiveBoundsAndZeroStart) {
    Arr<Integer, 5> a;
    // Arr<Integer, 5> holds six elements, 0 through 5, so i runs up to 5 inclusive.
    for (long i = 0; i <= 5; ++i) EXPECT_EQ(a(i), 0);
    a(5) = 7;
    EXPECT_EQ(a(5), 7);
    Arr2<Double, 2, 3> b;
    b(2, 3) = 1.5;
    b(0, 0) = 2.5;
    EXPECT_EQ(b(2, 3), 1.5);
    EXPECT_EQ(b(0, 0), 2.5);
    EXPECT_EQ(b(1, 3), 0.0);
}

TEST(Arrays, RedimGivesFreshElementsAndEmptyIsMinusOne) {
    DynArr<String> s;
    EXPECT_EQ(s.UBound(), -1);
    s.Redim(3);
    EXPECT_EQ(s.UBound(), 3);
    s(3) = "x";
    s.RedimPreserve(4);
    EXPECT_EQ(s(3), "x");
    EXPECT_EQ(s(4), "");
    // Redim to the bound the array already has still clears, so element 3 loses its "x".
    s.Redim(4);
    EXPECT_EQ(s(3), "");
    DynArr2<Integer> d;
    d.Redim(32, 10);
    d(32, 10) = 9;
    EXPECT_EQ(d(32, 10), 9);
}

TEST(Arrays, RowsTakeTheRoomEachIsGiven) {
    DynRows<String> r;
    EXPECT_EQ(r.UBound1(), -1);
    r.Redim(32, 2);
    r(32, 2) = "x";
    // Only row 5 grows to 7, and row 4 keeps the bound 2 that Redim gave every row.
    r.RedimRow(5, 7);
    EXPECT_EQ(r.UBound2(5), 7);
    EXPECT_EQ(r.UBound2(4), 2);
    EXPECT_EQ(r(5, 7), "");
    EXPECT_EQ(r(32, 2), "x");
    r.RedimRow(32, 2);
    EXPECT_EQ(r(32, 2), "");
}

#ifdef QUIL_CHECKED
using ArraysDeathTest = ::testing::Test;

TEST_F(ArraysDeathTest, OutOfRangeIndexStopsTheProgram) {
    Arr<Integer, 5> a;
    long six = 6, minus = -1;
    EXPECT_DEATH(a(six) = 1, "index 6, dimension 1, bounds 0..5");
    EXPECT_DEATH(a(minus) = 1, "index -1");
    Arr2<Integer, 13, 5> m;
    EXPECT_DEATH(m(1, six) = 1, "dimension 2, bounds 0..5");
    DynArr<Double> d;
    // An empty DynArr reports bounds 0..-1, so even index 0 is out of range.
    EXPECT_DEATH(d(0) = 1, "bounds 0..-1");
    Arr3<Integer, 2, 2, 2> t;
    EXPECT_DEATH(t(0, 0, 3) = 1, "dimension 3");
    DynRows<Integer> r;
    r.Redim(2, 4);
    r.RedimRow(1, 1);
    // Row 1 was cut to 0..1, so its own bound is checked, not the 0..4 of the other rows; the
    // first dimension reports the 0..2 set by Redim(2, 4).
    EXPECT_DEATH(r(1, 2) = 1, "index 2, dimension 2, bounds 0..1");
    EXPECT_DEATH(r(3, 0) = 1, "index 3, dimension 1, bounds 0..2");
}
#endif

}  // namespace
