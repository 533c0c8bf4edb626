#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base_counter_cases.h"
#include "counting/base_counter.h"
#include "counting/binomial.h"
#include "counting/dead_cards.h"
#include "counting/hold_core.h"
#include "counting/sf_windows.h"
#include "platform/platform.h"
#include "rules/cards.h"
#include "state/deal_state.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/results.h"
#include "state/rule_maps.h"
#include "state/tables.h"
#include "state/totals.h"
#include "support/counter_checks.h"
#include "support/counter_rules.h"
#include "support/game_rules.h"
#include "support/natural_games.h"
#include "support/oracle.h"

namespace {

using namespace Module_Count;
using namespace BaseCounterCases;

using TestSupport::DealText;

// The start-up tables the counter reads, and a cleared matrix for a new run.
void StartRun() { TestSupport::StartCountingRun(); }

void DealRandom() { TestSupport::DealRandomHand(); }

TEST(BaseCounter, WorkedCounts) {
    StartRun();
    for (const auto& w : kWorked) {
        TestSupport::LoadBaseCounterRules(w.flags);
        Deal(w.hand);
        Seek_Strategy_BP();
        for (const auto& [category, draws] : w.counts)
            EXPECT_EQ(C_Count(w.hold, category), draws)
                << w.hand << " hold " << w.hold << " flags " << w.flags << " category " << category;
    }
}

// The one-joker drivers count a deal holding the joker with the joker left
// out of the matrix and Discards(0, 0) one lower, so the natural cards are
// drawn from 48: every count of further cards follows the cell.
TEST(BaseCounter, DrawsFromTheCellsLiveCards) {
    StartRun();
    TestSupport::LoadBaseCounterRules(kBQ);
    const Integer natural[4] = {1, 15, 33, 48};  // As 2d 7c 9h; the joker is the fifth card
    for (int i = 1; i <= 4; ++i) {
        D(i) = Cards::RankOf(natural[i - 1]);
        E(i) = Cards::SuitOf(natural[i - 1]);
    }
    Discards.Clear();
    for (int i = 1; i <= 4; ++i) PutBack(i);
    Discards(0, 0) = 4;
    Count_Hold0_BP();
    EXPECT_EQ(C_Count(0, 14), 3 * 44);  // four jacks, queens or kings and any of 44 others
    Discards(0, 0) = 3;
    Count_Hold1_BP(1);
    EXPECT_EQ(C_Count(1, 11), 45);  // the three other aces and any of 45 others

    // Four sevens kept, the joker thrown: all 48 draws are four of a kind.
    for (int i = 1; i <= 4; ++i) {
        D(i) = 7;
        E(i) = i;
    }
    Discards.Clear();
    PutBack(4);
    for (int i = 1; i <= 3; ++i) prehand(i) = i;  // as the last three-card hold left them
    Discards(0, 0) = 0;
    Count_Hold4_BP(1, 1, 2, 3, 4);
    EXPECT_EQ(C_Count(26, 3), 48);
    EXPECT_EQ(C_Count(26, 13), 48);
}

class BaseCounterRules : public ::testing::TestWithParam<RuleSet> {};

// Over random deals and every hold: the rows share out all the draws, no
// count is negative, the categories of a cleared flag are empty, the best
// hold's row probabilities add up to 1, keeping all five pays the dealt hand.
TEST_P(BaseCounterRules, HoldsAddUpOverRandomDeals) {
    const RuleSet& rules = GetParam();
    StartRun();
    Load(rules);
    Platform::SeedRandom(2024);
    for (int deal = 0; deal < 200; ++deal) {
        DealRandom();
        F_Count.Clear();
        Seek_Strategy_BP();
        const std::string where = rules.name + " " + DealText();
        ASSERT_EQ(TestSupport::FirstHoldNotAddingUp(), "") << where;
        for (int h = 0; h <= 31; ++h) {
            const Integer groups = C_Count(h, 11) + C_Count(h, 12) + C_Count(h, 13) + C_Count(h, 14);
            ASSERT_EQ(groups, Module1::F_BonusQuads ? C_Count(h, 3) : 0) << where << " hold " << h;
            for (int c : {19, 25, 26, 27, 28}) {
                const bool on = c == 19 ? Module1::F_WheelSF : c == 27 ? false : Module1::F_Ranked3K;
                if (!on) {
                    ASSERT_EQ(C_Count(h, c), 0) << where << " hold " << h << " category " << c;
                }
            }
        }
        double total = 0.0;
        for (int row = 1; row <= Module1::N_HandswithReturn; ++row) total += F_Count(row);
        ASSERT_NEAR(total, 1.0, 1e-12) << where;
        ASSERT_EQ(C_EV(31), Module1::RHO(Module1::InvRH(Module1::HRank))) << where;
        const Integer best = maxEVstrategy;
        for (int h = 0; h <= 31; ++h) {
            ASSERT_LE(C_EV(h), C_EV(best)) << where << " hold " << h;
            if (h > best) {
                ASSERT_LT(C_EV(h), C_EV(best)) << where << " hold " << h;
            }
        }
    }
}

// One random deal of a natural game and of every flag at once against brute
// force; every rule set and more deals are compared in the heavy tests.
class BaseCounterRandomDeal : public ::testing::TestWithParam<RuleSet> {};

TEST_P(BaseCounterRandomDeal, AgreesWithBruteForce) { CheckRandomDeals(GetParam(), 1); }

INSTANTIATE_TEST_SUITE_P(, BaseCounterRandomDeal,
                         ::testing::Values(RuleSets().front(), RuleSets().back()),
                         [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(, BaseCounterRules, ::testing::ValuesIn(RuleSets()),
                         [](const auto& info) { return info.param.name; });

// The first worked deal in each of games 1-3 against brute force; the heavy
// tests compare every worked deal.
class BaseCounterWorkedDeals : public ::testing::TestWithParam<int> {};

TEST_P(BaseCounterWorkedDeals, AgreeWithBruteForce) { CheckWorkedDeals(GetParam(), 1); }

INSTANTIATE_TEST_SUITE_P(Games, BaseCounterWorkedDeals, ::testing::Values(1, 2, 3));

}  // namespace
