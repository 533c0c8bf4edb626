// The draw counters of game 53 "6's and 9's Bonus" (96B) and game 54 "Aces
// and Kings Bonus" (96D): worked counts of single holds, what holds over
// random deals, and the driver's choice of hold. The brute-force runs over
// the worked deals are heavy tests; over seeded deals, rows of the
// conformance table.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "rules/evaluators.h"
#include "sixes_nines_cases.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/results.h"
#include "support/natural_games.h"

namespace {

using namespace SixesNinesCases;

void CheckWorked(const Family& family, std::span<const WorkedCase> cases) {
    TestSupport::StartCountingRun();
    for (const auto& w : cases) {
        Load(family, w.rules);
        Deal(w.hand);
        family.seek();
        for (const auto& [category, draws] : w.counts)
            EXPECT_EQ(C_Count(w.hold, category), draws)
                << w.hand << " hold " << w.hold << " " << Name(family, w.rules) << " category " << category;
    }
}

TEST(SixesNinesBonusCounter, WorkedCounts) { CheckWorked(k96B, kWorked96B); }

TEST(AcesKingsBonusCounter, WorkedCounts) { CheckWorked(k96D, kWorked96D); }

// Categories that share out one kind of final hand between them; whatever
// the flags, together they hold the same draws.
struct Sum {
    std::vector<int> categories;
    Integer Of(int h) const {
        Integer sum = 0;
        for (int c : categories) sum += C_Count(h, c);
        return sum;
    }
};

const std::vector<Sum> kSums = {{{8, 27}}, {{7, 25, 26, 28}}, {{3, 11, 12, 13, 14, 17}}, {{2, 19}}};

class SixesNinesFamilies : public ::testing::TestWithParam<int> {
protected:
    const Family& F() const { return GetParam() == 53 ? k96B : k96D; }
};

// Over random deals and every hold: the rows share out the draws with no
// negative count, the categories of cleared flags are empty, and the sums
// above do not depend on the flags that split them.
TEST_P(SixesNinesFamilies, HoldsAddUpOverRandomDeals) {
    const Family& family = F();
    TestSupport::StartCountingRun();
    Platform::SeedRandom(5300 + static_cast<std::uint64_t>(family.game));
    const auto onlyWith = [](int c) -> unsigned {
        switch (c) {
            case 11: case 12: case 13: return kBQ;
            case 14: case 17: return kBQ | kHK;
            case 19: return kWSF;
            case 25: case 26: case 28: return kR3K;
            case 27: return k2PJ;
            default: return 0;
        }
    };
    constexpr int kCategories[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 19, 25, 26, 27, 28};
    for (int deal = 0; deal < 40; ++deal) {
        TestSupport::DealRandomHand();
        const std::string where = TestSupport::DealText();
        std::vector<std::vector<Integer>> sums;
        for (const unsigned flags : {kG, 0u, kG | kJB, kG & ~kHK}) {
            Load(family, {flags});
            family.seek();
            ASSERT_EQ(TestSupport::FirstHoldNotAddingUp(), "") << where << " flags " << flags;
            std::vector<Integer> these;
            for (int h = 0; h <= 30; ++h) {  // keeping all five writes only the rows' categories
                for (int c : kCategories) {
                    ASSERT_GE(C_Count(h, c), 0) << where << " hold " << h << " category " << c;
                    if ((flags & onlyWith(c)) != onlyWith(c)) {
                        ASSERT_EQ(C_Count(h, c), 0) << where << " flags " << flags << " hold " << h << " category " << c;
                    }
                }
                for (const Sum& sum : kSums) these.push_back(sum.Of(h));
            }
            sums.push_back(these);
        }
        EXPECT_EQ(sums[1], sums[0]) << where;
        EXPECT_EQ(sums[3], sums[0]) << where;
    }
}

// Four of a kind kept, or kept with its fifth card, pay the same: the tie
// goes to the higher hold index, keeping all five.
TEST_P(SixesNinesFamilies, EqualValuesGoToTheHigherHold) {
    const Family& family = F();
    TestSupport::StartCountingRun();
    ASSERT_TRUE(TestSupport::LoadNaturalGame(family.game));
    for (int i = 1; i <= 5; ++i) Module1::D_cards(i) = std::array{7, 20, 33, 46, 2}[static_cast<std::size_t>(i - 1)];
    family.seek();
    EXPECT_EQ(C_EV(26), C_EV(31));
    EXPECT_EQ(maxEVstrategy, 31);
}

// Valuing a deal leaves nothing behind that changes the next valuation.
TEST_P(SixesNinesFamilies, TheSameDealTwiceGivesTheSameResults) {
    const Family& family = F();
    TestSupport::StartCountingRun();
    ASSERT_TRUE(TestSupport::LoadNaturalGame(family.game));
    Platform::SeedRandom(77);
    for (int deal = 0; deal < 5; ++deal) {
        TestSupport::DealRandomHand();
        family.seek();
        const auto counts = C_Count;
        const auto ev = C_EV;
        const Integer best = maxEVstrategy;
        family.seek();
        EXPECT_EQ(maxEVstrategy, best);
        for (int h = 0; h <= 31; ++h) {
            EXPECT_EQ(C_EV(h), ev(h)) << h;
            for (int c = 1; c <= 30; ++c) EXPECT_EQ(C_Count(h, c), counts(h, c)) << h << " " << c;
        }
    }
}

// Game 54's two pair rows: "Two Pair w/69" is sixes and nines, aces and
// kings (X and Y) are plain two pair.
TEST(AcesKingsBonusCounter, TwoPairRowsOfTheEvaluator) {
    ASSERT_TRUE(TestSupport::LoadNaturalGame(54));
    for (const auto& [hand, row] : {std::pair{"As Ad Kc Kh 5d", 19}, {"6s 6d 9c 9h Kd", 18}}) {
        Deal(hand);
        Module1::Description_96D();
        EXPECT_EQ(Module1::InvRH(Module1::HRank), row) << hand;
    }
}

INSTANTIATE_TEST_SUITE_P(, SixesNinesFamilies, ::testing::Values(53, 54),
                         [](const auto& info) { return "game" + std::to_string(info.param); });

}  // namespace
