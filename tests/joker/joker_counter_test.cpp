// The joker counter's closed-form counts on worked deals, the classification
// of every set of four kept naturals, and the deal entry into the dead-card
// matrix.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "counting/holds.h"
#include "joker/joker_counter.h"
#include "joker/joker_driver.h"
#include "joker/joker_tables.h"
#include "joker_fixture.h"
#include "rules/evaluators_wild.h"
#include "state/deal_state.h"
#include "state/hand_state.h"
#include "state/results.h"

namespace {

using JokerTest::Deal;
using JokerTest::JokerWild;

constexpr int kCategories[9] = {1, 2, 3, 4, 5, 6, 7, 8, 10};
constexpr int U = -1;  // not stated by the worked example

struct Worked {
    const char* deal;
    const char* kept;  // positions kept, the joker's included
    std::array<int, 9> counts;  // categories 1..8 and 10, after the driver's widening
};

// Deals worked by hand: the joker draws of one hold by category, the
// remainder as game 14's rows give it.
const Worked kWorked[] = {
    // discarding all
    {"2c 7d 9h Js Kc", "", {12, 93, 1596, 1818, 1710, 6999, 53898, 8, 112231}},
    {"As Ks Qs Js Ts", "", {15, 125, U, U, 2075, 7605, U, U, 111225}},
    {"5s 5d 5c 5h 9d", "", {U, 67, 1936, 2178, 1728, 5481, 58080, 11, 108864}},
    {"As Ad Ac Ah Ks", "", {3, 125, U, U, U, 8064, U, 11, 106281}},
    {"2c 7d 9h Js Jk", "5", {16, 96, 1764, 1998, 1868, 7320, 58968, 9, 122541}},
    // keeping one natural
    {"2c 7d 9h Js Kc", "4", {4, 9, 168, 180, 207, 595, 5070, 1, 9981}},
    {"2c 7d 9h Js Kc", "1", {0, 7, 168, 180, 158, 441, 5070, 1, 10190}},
    {"2c 7d 9h Js Kc", "5", {4, 3, 168, 180, 158, 321, 5070, 1, 10310}},
    {"As Ks Qs Js Ts", "1", {0, 4, U, U, 52, 360, U, U, 10380}},
    {"As Ks Qs Js Ts", "4", {0, 1, U, U, 55, 507, U, U, 10233}},
    {"7s 7d 7c 7h 5d", "5", {U, 9, 176, 198, 156, 567, 5280, 1, 9828}},
    {"Ts Td Tc Th Ac", "5", {1, 4, U, U, 160, 315, U, U, 10080}},
    {"Ah Ad Ac 7s 2h", "1", {4, 1, 42, 66, U, U, 3747, 0, U}},
    {"2c 7d 9h Js Jk", "45", {4, 9, 174, 189, 207, 667, 5373, 1, 10672}},
    // keeping two
    {"Ks Kh 7d 4c 2s", "12", {0, 0, 90, 63, 0, 0, 927, 1, 0}},
    {"Ks Kh Kd 4c 2s", "12", {0, 0, 46, 66, 0, 0, 969, 0, 0}},
    {"Ts Js 7d 4c 2h", "12", {3, 6, 6, 9, 46, 127, 303, 0, 581}},
    {"Ts Js Qs 4c 2h", "12", {1, 4, 6, 9, 40, 123, 303, 0, 595}},
    {"Qs Js Ks As 2h", "12", {0, 3, 6, 9, 33, 90, 303, 0, 637}},
    {"As Ks 7d 4c 2h", "12", {3, 0, 6, 9, 52, 45, 303, 0, 663}},
    {"Ah 5h 9s Kd 8c", "12", {0, 3, 6, 9, 52, 45, 303, 0, 663}},
    {"5h Ah 9s Kd 8c", "12", {0, 3, 6, 9, 52, 45, 303, 0, 663}},
    {"2d 7c Kh 9s 4s", "12", {0, 0, 6, 9, 0, 0, 303, 0, 763}},
    {"Td Jc 3s 4s 5s", "12", {U, U, U, U, U, 144, U, U, 619}},
    {"Ts Js Jk 4c 2h", "123", {3, 6, 6, 9, 46, 135, 312, 0, 611}},
    {"Ks Kh Jk 4c 2h", "123", {U, U, 92, 66, U, U, 969, 1, 0}},
    // keeping three
    {"Ts Js Qs As 9s", "123", {1, 1, 0, 0, 6, 12, 9, 0, 18}},
    {"Ks Qs Js 9h 2c", "123", {2, 1, 0, 0, 7, 8, 9, 0, 20}},
    {"Ac Qc Kc Tc Jd", "123", {1, 0, 0, 0, 8, 5, 9, 0, 24}},
    {"As 2s 3s 4s 5d", "123", {0, 1, 0, 0, 8, 5, 9, 0, 24}},
    {"2h 3h 4h As 6h", "123", {0, 2, 0, 0, 7, 8, 9, 0, 21}},
    {"9c Tc Jc Kc 8d", "123", {0, 3, 0, 0, 6, 11, 9, 0, 18}},
    {"Jd Qc Kh Ts 2c", "123", {0, 0, 0, 0, 0, 11, 9, 0, 27}},
    {"Ah Jc Kd Ts 2c", "123", {0, 0, 0, 0, 0, 7, 9, 0, 31}},
    {"As 2d 4c 3h 3s", "123", {0, 0, 0, 0, 0, 6, 9, 0, 32}},
    {"7c 7d 7h 7s 2d", "123", {0, 0, 47, 0, 0, 0, 0, 0, 0}},
    {"5h 5c 9d 5s 9c", "123", {0, 0, 1, 2, 0, 0, 44, 0, 0}},
    {"2s 7s Qs 3h 4d", "123", {0, 0, 0, 0, 10, 0, 9, 0, 28}},
    {"As Ts Ks Qs 2d", "123", {1, 0, 0, 0, 8, 6, 9, 0, 23}},
    {"7c 7d 7h Jk 2d", "1234", {0, 0, 47, 0, 0, 0, 0, 1, 0}},
    {"Ts Js Qs Jk 9d", "1234", {2, 2, 0, 0, 6, 11, 9, 0, 18}},
};

int PatternOf(const std::string& kept) {
    std::uint8_t mask = 0;
    for (char c : kept) mask |= static_cast<std::uint8_t>(1u << (c - '1'));
    return Holds::PatternOfMask(mask);
}

TEST_F(JokerWild, WorkedDealsCountTheirJokerDrawsByCategory) {
    for (const Worked& w : kWorked) {
        SCOPED_TRACE(std::string(w.deal) + " keeping " + w.kept);
        Deal(w.deal);
        Module_Count::Seek_Strategy_JW();
        const int h = PatternOf(w.kept);
        const Integer row = Module1::HN_Jokers != 0 ? Module_Count::Comp_JW(h) : h;
        ASSERT_NE(row, 32);
        for (int i = 0; i < 9; ++i) {
            const int expected = w.counts[static_cast<std::size_t>(i)];
            if (expected != U) {
                EXPECT_EQ(Module_Count_J::C_Count_J(row, kCategories[i]), expected) << "category " << kCategories[i];
            }
        }
    }
}

// Keeping four naturals draws the joker once: its one final hand falls in
// one category. A table of hands, then every set of four naturals against
// the totals of each category.
TEST_F(JokerWild, FourKeptNaturalsMakeOneHandWithTheJoker) {
    const struct {
        const char* deal;
        int category;
    } kHands[] = {
        {"As Ks Qs Js 2d", 1}, {"Th Jh Qh Kh 2d", 1}, {"9d Td Jd Qd 2s", 2}, {"Ac 2c 3c 5c 9d", 2},
        {"Ac 2c 3c 6c 9d", 5}, {"Ac Kc Qc 9c 2d", 5}, {"As 2d 3c 4h 9d", 6}, {"As 3d 4c 5h 9d", 6},
        {"As Td Jc Kh 2d", 6}, {"2s 3d 4c 6h 9d", 6}, {"As 2d 3c 6h 9d", 10}, {"2s 5d 9c Kh 7d", 10},
        {"7s 7d 7c 7h 2d", 8}, {"7s 7d 7c Kh 2d", 3}, {"7s 7d Kc Kh 2d", 4}, {"7s 7d 9c Kh 2d", 7},
        {"7s 9d Kc Kh 2d", 7},
    };
    for (const auto& c : kHands) {
        SCOPED_TRACE(c.deal);
        Deal(c.deal);
        Module_Count::Seek_Strategy_JW();
        for (int cat : kCategories) EXPECT_EQ(Module_Count_J::C_Count_J(26, cat), cat == c.category ? 1 : 0) << cat;
    }

    std::array<long, 11> totals{};
    const Integer kept[4] = {1, 2, 3, 4};
    JokerTest::ForEachFourNaturals([&](const int (&a)[4]) {
        Module_Count_J::CountJokerRow(26, 4, kept);
        int ones = 0;
        for (int cat : kCategories) {
            if (Module_Count_J::C_Count_J(26, cat) < 0) {
                ADD_FAILURE() << JokerTest::Where(a) << " cat " << cat;
                return false;
            }
            ones += Module_Count_J::C_Count_J(26, cat);
            totals[static_cast<std::size_t>(cat)] += Module_Count_J::C_Count_J(26, cat);
        }
        EXPECT_EQ(ones, 1) << JokerTest::Where(a);
        return ones == 1;
    });
    EXPECT_EQ(totals, (std::array<long, 11>{0, 20, 144, 2496, 2808, 2696, 10332, 82368, 13, 0, 169848}));
}

TEST_F(JokerWild, TheDealIsEnteredWithTheJokerInItsOwnCell) {
    using Module_Count::Discards;
    Deal("As 5d Jk 9c Kh");
    Module1::Description();
    Module_Count_J::Prepare_J2();
    EXPECT_EQ(Discards(1, 5), 1);
    EXPECT_EQ(Discards(0, 5), 1);
    EXPECT_EQ(Discards(1, 0), 1);  // the natural ace only
    EXPECT_EQ(Discards(0, 0), 0);
    EXPECT_EQ(Discards(0, 1) + Discards(0, 2) + Discards(0, 3) + Discards(0, 4), 4);

    // A natural deal after the driver has left cards taken out: only the new
    // five cells are marked and the joker's column is clear.
    Module_Count::Seek_Strategy_JW();
    Deal("2s 3d 4c 6h 8s");
    Module1::Description();
    Module_Count_J::Prepare_J2();
    int marked = 0;
    for (int r = 1; r <= 13; ++r)
        for (int s = 1; s <= 5; ++s) marked += Discards(r, s);
    EXPECT_EQ(marked, 5);
    EXPECT_EQ(Discards(1, 5), 0);
    EXPECT_EQ(Discards(0, 5), 0);
    for (int r : {2, 3, 4, 6, 8}) EXPECT_EQ(Discards(r, 0), 1) << r;
    EXPECT_EQ(Discards(1, 0), 0);
}

// The members keep the matrix in step along the fixed order: the first
// quadruple puts back the last triple's three cards.
TEST_F(JokerWild, TheFirstQuadruplePutsBackTheLastTriple) {
    using Module_Count::Discards;
    Deal("2s 7d 9c Jh Kd");
    Module1::Description();
    Module_Count_J::Prepare_J2();
    Discards(0, 0) = 2;
    Module_Count_J::Count_Hold3_J2(10, 3, 4, 5);
    Discards(0, 0) = 1;
    Module_Count_J::Count_Hold4_J2(1, 1, 2, 3, 4);
    EXPECT_EQ(Discards(13, 2), 1);  // position 5 only
    int marked = 0;
    for (int r = 1; r <= 13; ++r)
        for (int s = 1; s <= 4; ++s) marked += Discards(r, s);
    EXPECT_EQ(marked, 1);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(Module_Count::prehand(i), i);
}

}  // namespace
