#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "counting/qualified_counter.h"
#include "qualified_counter_cases.h"
#include "platform/platform.h"
#include "state/game_state.h"
#include "state/results.h"
#include "state/rule_maps.h"
#include "state/totals.h"
#include "support/counter_checks.h"
#include "support/counter_rules.h"
#include "support/game_rules.h"
#include "support/natural_games.h"
#include "support/oracle.h"

namespace {

using namespace Module_Count;
using namespace QualifiedCounterCases;
using TestSupport::DealText;

TEST(QualifiedQuadsCounter, WorkedCounts) {
    TestSupport::StartCountingRun();
    for (const auto& w : kWorked) {
        Load(w.rules);
        Deal(w.hand);
        Seek_Strategy_96();
        for (const auto& [category, draws] : w.counts)
            EXPECT_EQ(C_Count(w.hold, category), draws)
                << w.hand << " hold " << w.hold << " " << Name(w.rules) << " category " << category;
    }
}

// The first worked deal against brute force, under its rules and every flag;
// the heavy tests compare every worked deal.
TEST(QualifiedQuadsCounter, WorkedDealsAgreeWithBruteForce) { CheckWorkedDeals(1); }

class QualifiedQuadsCounterRules : public ::testing::TestWithParam<RuleSet> {
protected:
    void LoadParam() { LoadRuleSet(GetParam()); }
    std::string ParamText() const { return RuleSetText(GetParam()); }
};

// One random deal of every rule set against brute force; the heavy tests
// compare more.
TEST_P(QualifiedQuadsCounterRules, ARandomDealAgreesWithBruteForce) { CheckRandomDeals(GetParam(), 1); }

// Over random deals and every hold: the rows share out all the draws with no
// negative count, the categories of a cleared flag are empty, so are the
// full house and kicker of X and Y when they are one rank, and the best
// hold's row probabilities add up to 1.
TEST_P(QualifiedQuadsCounterRules, HoldsAddUpOverRandomDeals) {
    TestSupport::StartCountingRun();
    LoadParam();
    const bool bq = Module1::F_BonusQuads, sameXY = qualifiedquads(1) == qualifiedquads(2);
    const auto off = [&](int c) {
        switch (c) {
            case 11: case 12: return !bq;
            case 17: return !bq || !Module1::F_HighKicker || sameXY;
            case 15: return sameXY;
            case 19: return !Module1::F_WheelSF;
            case 25: case 26: case 28: return !Module1::F_Ranked3K;
            case 27: return !Module1::F_2PwJB;
            default: return false;
        }
    };
    Platform::SeedRandom(2051);
    for (int deal = 0; deal < 200; ++deal) {
        TestSupport::DealRandomHand();
        F_Count.Clear();
        Seek_Strategy_96();
        const std::string where = ParamText() + " " + DealText();
        ASSERT_EQ(TestSupport::FirstHoldNotAddingUp(), "") << where;
        for (int h = 0; h <= 30; ++h) {  // keeping all five writes only the rows' categories
            for (int c : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 17, 19, 25, 26, 27, 28}) {
                ASSERT_GE(C_Count(h, c), 0) << where << " hold " << h << " category " << c;
                if (off(c)) {
                    ASSERT_EQ(C_Count(h, c), 0) << where << " hold " << h << " category " << c;
                }
            }
        }
        double total = 0.0;
        for (int row = 1; row <= Module1::N_HandswithReturn; ++row) total += F_Count(row);
        ASSERT_NEAR(total, 1.0, 1e-12) << where;
    }
}

INSTANTIATE_TEST_SUITE_P(, QualifiedQuadsCounterRules, ::testing::ValuesIn(AllRuleSets()), ParamName);

// The categories that count four of a kind follow the qualified ranks read at
// each deal: a rank changed between two deals takes effect at the next.
TEST(QualifiedQuadsCounter, ChangedRanksTakeEffectAtTheNextDeal) {
    TestSupport::StartCountingRun();
    ASSERT_TRUE(TestSupport::LoadNaturalGame(52));
    Deal("Ks Kd Kc Kh 2d");
    Seek_Strategy_96();
    EXPECT_EQ(C_Count(26, 3), 47);
    EXPECT_EQ(C_Count(26, 11), 0);
    qualifiedquads(1) = 13;
    Seek_Strategy_96();
    EXPECT_EQ(C_Count(26, 3), 0);
    EXPECT_EQ(C_Count(26, 11), 43);  // four kings; the six (Y) as fifth card 4 more
    EXPECT_EQ(C_Count(26, 17), 4);
}

}  // namespace
