/*
 * Checks the counting library's binomial helpers and the per-hold draw tables built from them.
 * Combin is tested on worked values, its zero cases and Pascal's rule over the n and k the program
 * uses. CombinB is a table for n up to 13 whose zero column is 0, unlike Combin. Each draw table
 * is filled by its setter before being read, and hold h draws C(47 + jokers, 5 - kept) cards.
 */
#include <gtest/gtest.h>

#include "counting/binomial.h"
#include "counting/holds.h"
#include "joker/joker_tables.h"
#include "state/tables.h"

namespace {

TEST(Combin, WorkedValues) {
    using Module_Count::Combin;
    EXPECT_EQ(Combin(52, 5), 2598960);
    EXPECT_EQ(Combin(47, 5), 1533939);
    EXPECT_EQ(Combin(55, 5), 3478761);
    EXPECT_EQ(Combin(0, 0), 1);
    // When k exceeds n the result is 0, while C(0, 0) stays 1.
    EXPECT_EQ(Combin(3, 5), 0);
    EXPECT_EQ(Combin(0, 3), 0);
    for (int n = 0; n <= 60; ++n) EXPECT_EQ(Combin(n, 0), 1) << n;
    // Beyond the 32-bit falling product of the original: still exact.
    EXPECT_EQ(Combin(80, 5), 24040016);
    EXPECT_EQ(Combin(300, 4), 330791175);
}

TEST(Combin, PascalRuleHoldsEverywhereTheProgramLooks) {
    using Module_Count::Combin;
    // The n - 1 = 0 case reaches Combin(0, k) for k from 1 to 5, so the zero results are checked
    // here too.
    for (int n = 1; n <= 55; ++n)
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(Combin(n, k), Combin(n - 1, k - 1) + Combin(n - 1, k)) << n << "," << k;
}

TEST(CombinB, TableUpToThirteenWithZeroColumn) {
    // The table must be filled before it is read.
    Module_Count::Make_CombinB();
    const auto& B = Module_Count::CombinB;
    EXPECT_EQ(B(13, 5), 1287);
    EXPECT_EQ(B(13, 4), 715);
    EXPECT_EQ(B(4, 2), 6);
    EXPECT_EQ(B(12, 6), 924);
    EXPECT_EQ(B(13, 6), 1716);
    EXPECT_EQ(B(13, 13), 1);
    EXPECT_EQ(B(3, 4), 0);
    // Column zero is 0 even for B(0, 0), where Combin(0, 0) is 1.
    EXPECT_EQ(B(0, 0), 0);
    for (int n = 0; n <= 13; ++n) {
        EXPECT_EQ(B(n, 0), 0) << n;
        for (int k = n + 1; k <= 13; ++k) EXPECT_EQ(B(n, k), 0);
        for (int k = 1; k <= n; ++k) EXPECT_EQ(B(n, k), Module_Count::Combin(n, k));
    }
}

// Draws per hold pattern for 0..3 jokers: C(47 + jokers, 5 - kept).
TEST(DrawCounts, EveryDeckAndHoldSize) {
    Module_Count::Set_C_Variation();
    Module_Count_J::Set_C_Variation_J();
    Module_Count_2J::Set_C_Variation_2J();
    Module_Count_2J::Set_C_Variation_3J();
    // Rows are 0 to 3 jokers and columns are cards kept. For example, one joker with two kept
    // gives C(48, 3) = 17296.
    const long expected[4][6] = {{1533939, 178365, 16215, 1081, 47, 1},
                                 {1712304, 194580, 17296, 1128, 48, 1},
                                 {1906884, 211876, 18424, 1176, 49, 1},
                                 {2118760, 230300, 19600, 1225, 50, 1}};
    for (int h = 0; h <= 31; ++h) {
        const int kept = Holds::CardsKept(h);
        EXPECT_EQ(Module_Count::C_Variation(h), expected[0][kept]) << h;
        // The one-joker table holds doubles, so the expected count is converted before comparing.
        EXPECT_EQ(Module_Count_J::C_Variation_J(h), static_cast<double>(expected[1][kept])) << h;
        EXPECT_EQ(Module_Count_2J::C_Variation_2J(h), expected[2][kept]) << h;
        EXPECT_EQ(Module_Count_2J::C_Variation_3J(h), expected[3][kept]) << h;
        for (int j = 0; j <= 3; ++j) EXPECT_EQ(expected[j][kept], Module_Count::Combin(47 + j, 5 - kept));
    }
    // Index 32, one past the last hold, reads 0 in every table.
    EXPECT_EQ(Module_Count::C_Variation(32), 0);
    EXPECT_EQ(Module_Count_J::C_Variation_J(32), 0.0);
    EXPECT_EQ(Module_Count_2J::C_Variation_2J(32), 0);
    EXPECT_EQ(Module_Count_2J::C_Variation_3J(32), 0);
}

}  // namespace
