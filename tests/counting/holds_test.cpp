/*
 * Checks the numbering of the 32 hold patterns and the two state writers built on it. The first
 * test pins each index to its kept positions: nothing, then singles, pairs, triples, fours and all
 * five, in lexicographic order within each group. It also checks that the kept count matches the
 * mask's bit count and that mask-to-pattern inverts the table. The other tests check that
 * Generate_Index writes each hold's text of Dealthand into C_Hands 0 to 31, and that
 * MaxEVstgy_2_holdcard sets the Hold_EVstrategy flags to agree with Holds::Keeps.
 */
#include <gtest/gtest.h>

#include <bit>

#include "counting/holds.h"
#include "state/hand_state.h"
#include "state/results.h"

namespace {

// The group order fixes every index. For example, "123" sits at 16 because 1 + 5 + 10 = 16
// patterns keep fewer cards, and "12345" is last at 31.
TEST(HoldPatterns, NumberingByGroupThenLexicographic) {
    // The table of kept positions, written out.
    const char* kept[32] = {"",    "1",   "2",   "3",   "4",   "5",   "12",  "13",  "14",   "15",   "23",
                            "24",  "25",  "34",  "35",  "45",  "123", "124", "125", "134",  "135",  "145",
                            "234", "235", "245", "345", "1234", "1235", "1245", "1345", "2345", "12345"};
    for (int h = 0; h < 32; ++h) {
        std::string positions;
        for (int p = 1; p <= 5; ++p)
            if (Holds::Keeps(h, p)) positions += static_cast<char>('0' + p);
        EXPECT_EQ(positions, kept[h]) << h;
        // The kept count must equal the number of bits set in the pattern's mask, so the two views
        // of a hold can never disagree.
        EXPECT_EQ(Holds::CardsKept(h), std::popcount(static_cast<unsigned>(Holds::kKeptMask[h])));
        // Mapping each mask back must return its own index, so PatternOfMask is the exact inverse
        // of kKeptMask over all 32 patterns.
        EXPECT_EQ(Holds::PatternOfMask(Holds::kKeptMask[h]), h);
    }
}

TEST(HoldPatterns, HoldTextsOfADeal) {
    // The hand is plain one-character-per-card text, and each hold text copies the kept characters
    // of it in position order.
    Module1::Dealthand = "AKQJT";
    // Slot 32 is filled first, to show that Generate_Index writes only slots 0 to 31.
    Module_Count::C_Hands(32) = "untouched";
    Module_Count::Generate_Index();
    const struct {
        int h;
        const char* text;
    } cases[] = {{0, "-----"}, {1, "A----"}, {6, "AK---"}, {15, "---JT"}, {16, "AKQ--"},
                 {25, "--QJT"}, {29, "A-QJT"}, {30, "-KQJT"}, {31, "AKQJT"}};
    for (const auto& c : cases) EXPECT_EQ(Module_Count::C_Hands(c.h), c.text) << c.h;
    for (int h = 0; h <= 31; ++h) {
        const std::string& t = Module_Count::C_Hands(h);
        ASSERT_EQ(t.size(), 5u);
        // For every hold, the cards that are not dashes number exactly the cards the pattern
        // keeps.
        EXPECT_EQ(5 - std::count(t.begin(), t.end(), '-'), Holds::CardsKept(h)) << h;
    }
    EXPECT_EQ(Module_Count::C_Hands(32), "untouched");
    // Characters are copied as they stand, whatever they are: hold 7 keeps positions 1 and 3, so
    // "W2W9K" gives "W-W--".
    Module1::Dealthand = "W2W9K";
    Module_Count::Generate_Index();
    EXPECT_EQ(Module_Count::C_Hands(7), "W-W--");
}

TEST(HoldPatterns, KeptFlagsMatchTheIndex) {
    for (int h = 0; h <= 31; ++h) {
        Module_Count::MaxEVstgy_2_holdcard(h);
        for (int p = 1; p <= 5; ++p) EXPECT_EQ(Module_Count::Hold_EVstrategy(p), Holds::Keeps(h, p)) << h << ":" << p;
    }
    // Hold 29 keeps "1345", so position 2 is the only flag that must be false.
    Module_Count::MaxEVstgy_2_holdcard(29);
    EXPECT_TRUE(Module_Count::Hold_EVstrategy(1));
    EXPECT_FALSE(Module_Count::Hold_EVstrategy(2));
    EXPECT_TRUE(Module_Count::Hold_EVstrategy(5));
}

}  // namespace
