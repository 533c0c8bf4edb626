// The high-pair draw counters AB (games 41, 43) and XB (games 42, 44): worked
// counts, brute force under the games' rules, under a row for every category
// and under every high-pair rank the option can store, and the invariants of
// every hold.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "counting/high_pair_counter.h"
#include "high_pair_counter_cases.h"
#include "platform/platform.h"
#include "state/game_state.h"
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
using namespace HighPairCounterCases;
using TestSupport::DealText;

TEST(HighPairCounter, WorkedCounts) {
    TestSupport::StartCountingRun();
    for (const WorkedCase& w : Worked()) {
        Load(w.rules);
        Deal(w.hand);
        Drive(w.rules);
        for (const auto& [category, draws] : w.counts)
            EXPECT_EQ(C_Count(w.hold, category), draws)
                << w.hand << " hold " << w.hold << " " << Name(w.rules) << " category " << category;
    }
}

// The worked hold of every tenth case against brute force, under the rules
// of the case and under a row for every category of its family; the heavy
// tests compare every case.
TEST(HighPairCounter, WorkedHoldsAgreeWithBruteForce) { CheckWorkedHolds(10); }

class HighPairCounterDeals : public ::testing::TestWithParam<RandomSet> {};

// Every hold of the first seeded random deal of each set against brute
// force; the heavy tests compare 19 deals of each.
TEST_P(HighPairCounterDeals, AgreeWithBruteForce) { CheckRandomDeals(GetParam(), 1); }

INSTANTIATE_TEST_SUITE_P(, HighPairCounterDeals, ::testing::ValuesIn(RandomSets()), SetName);

// The flags each category needs besides its parent's; a category whose flags
// are not all set holds no draw. The AB counter has no kicker or two-pair
// split at all.
bool SwitchedOn(int c, Family family) {
    using namespace Module1;
    const bool bq = F_BonusQuads;
    const bool xb = family == Family::XB;
    switch (c) {
        case 11: case 12: case 13: case 14: return bq;
        case 15: case 16: return xb && bq && F_LowKicker;
        case 17: case 18: return xb && bq && F_HighKicker;
        case 19: return F_WheelSF;
        case 20: case 21: case 22: return xb && bq && F_AceKicker;
        case 23: return xb && bq && F_AceKicker && F_LowKicker;
        case 24: return xb && bq && F_AceKicker && F_HighKicker;
        case 25: case 26: case 28: return F_Ranked3K;
        case 27: return xb && F_2PwJB;
        case 29: case 30: return xb && bq && F_QuadsDetail;
        default: return true;
    }
}

class HighPairCounterInvariants : public ::testing::TestWithParam<RandomSet> {};

// Over random deals and every hold: the rows share out all the draws, no
// count is negative, the split quads add up to category 3, the categories of
// a cleared flag are empty, the best hold's row probabilities add up to 1.
TEST_P(HighPairCounterInvariants, HoldsAddUp) {
    const RandomSet& set = GetParam();
    TestSupport::StartCountingRun();
    Platform::SeedRandom(4400 + static_cast<std::uint64_t>(set.rules.game * 1000 + set.rules.flags));
    for (int deal = 0; deal < 150; ++deal) {
        Rules rules = set.rules;
        if (set.sweepHighPair) rules.highPair = deal % 14;
        Load(rules);
        TestSupport::DealRandomHand();
        F_Count.Clear();
        Drive(rules);
        const std::string where = Name(rules) + " " + DealText();
        ASSERT_EQ(TestSupport::FirstHoldNotAddingUp(), "") << where;
        ASSERT_EQ(TestSupport::FirstHoldWithStrayCounts([&](int c) { return SwitchedOn(c, rules.family); }), "") << where;
        double total = 0.0;
        for (int row = 1; row <= Module1::N_HandswithReturn; ++row) total += F_Count(row);
        ASSERT_NEAR(total, 1.0, 1e-12) << where;
    }
}

INSTANTIATE_TEST_SUITE_P(, HighPairCounterInvariants, ::testing::ValuesIn(RandomSets()), SetName);

// The high-pair rank moves draws between the paying pair and the remainder
// only: every other category stays, ranks 1, 14 and above pay aces alone, 0
// and below pay none, and from 2 up each rank pays at most what the rank
// below it pays (the paying ranks shrink).
TEST(HighPairCounter, TheHighPairRankOnlyMovesPairsToTheRemainder) {
    TestSupport::StartCountingRun();
    constexpr int kRanks[] = {-3, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 20};
    for (const Family family : {Family::AB, Family::XB}) {
        Platform::SeedRandom(family == Family::AB ? 4141 : 4242);
        for (int deal = 0; deal < 40; ++deal) {
            TestSupport::DealRandomHand();
            std::vector<std::vector<Integer>> counts;  // by rank, then hold x 31 + category
            for (int hp : kRanks) {
                const Rules rules = family == Family::AB ? AB(kBase, hp) : XB(kAll, hp);
                Load(rules);
                Drive(rules);
                std::vector<Integer>& c = counts.emplace_back();
                for (int h = 0; h <= 30; ++h)
                    for (int cat = 0; cat <= 30; ++cat) c.push_back(C_Count(h, cat));
            }
            const auto at = [&](int hp) -> const std::vector<Integer>& {
                for (std::size_t i = 0; i < std::size(kRanks); ++i)
                    if (kRanks[i] == hp) return counts[i];
                return counts[0];
            };
            const std::string where = DealText();
            for (int h = 0; h <= 30; ++h) {
                const auto cell = [h](const std::vector<Integer>& c, int cat) {
                    return c[static_cast<std::size_t>(h * 31 + cat)];
                };
                for (int cat = 1; cat <= 30; ++cat) {
                    if (cat == 9 || cat == 10) continue;
                    for (const auto& c : counts) ASSERT_EQ(cell(c, cat), cell(counts[0], cat)) << where << " " << h;
                }
                for (const auto& c : counts)  // the pair draws go to 10 and back
                    ASSERT_EQ(cell(c, 9) + cell(c, 10), cell(counts[0], 10)) << where << " hold " << h;
                ASSERT_EQ(cell(at(0), 9), 0) << where << " hold " << h;
                ASSERT_EQ(cell(at(-3), 9), 0) << where << " hold " << h;
                ASSERT_EQ(cell(at(14), 9), cell(at(1), 9)) << where << " hold " << h;
                ASSERT_EQ(cell(at(20), 9), cell(at(1), 9)) << where << " hold " << h;
                for (int hp = 2; hp <= 13; ++hp)
                    ASSERT_GE(cell(at(hp), 9), cell(at(hp + 1), 9)) << where << " hold " << h << " rank " << hp;
            }
        }
    }
}

// Under the rules of games 41 and 43 (no kicker flag, no two pair split) the
// XB counter is the AB counter: the same rows, values and best hold.
TEST(HighPairCounter, XBCountsAsABWithoutItsSplits) {
    TestSupport::StartCountingRun();
    for (const int game : {41, 43}) {
        ASSERT_TRUE(TestSupport::LoadNaturalGame(game));
        Platform::SeedRandom(4300 + static_cast<std::uint64_t>(game));
        for (int deal = 0; deal < 200; ++deal) {
            TestSupport::DealRandomHand();
            Seek_Strategy_AB();
            Integer ab[32][14];
            double ev[32];
            for (int h = 0; h <= 31; ++h) {
                for (int row = 1; row <= Module1::N_HandswithReturn; ++row) ab[h][row] = C_Count(h, Inv_C(row));
                ev[h] = C_EV(h);
            }
            const Integer best = maxEVstrategy;
            Seek_Strategy_XB();
            const std::string where = "game " + std::to_string(game) + " " + DealText();
            for (int h = 0; h <= 31; ++h) {
                for (int row = 1; row <= Module1::N_HandswithReturn; ++row)
                    ASSERT_EQ(C_Count(h, Inv_C(row)), ab[h][row]) << where << " hold " << h << " row " << row;
                ASSERT_EQ(C_EV(h), ev[h]) << where << " hold " << h;
            }
            ASSERT_EQ(maxEVstrategy, best) << where;
        }
    }
}

// The driver's worked deals: the best hold and its value under the default
// paytables.
TEST(HighPairCounter, BestHoldsOfWorkedDeals) {
    TestSupport::StartCountingRun();
    const struct {
        Rules rules;
        const char* hand;
        int best;
        double ev;
    } cases[] = {
        {Game(41), "As Ks Qs Js Ts", 31, 1000.0},
        {Game(41), "As Ad 5c 8h 3s", 6, 1.911193340},
        {Game(41), "2d 3d 4d 5d Kh", 26, 159.0 / 47.0},
        {Game(43), "9s 9d 4c 7h Jd", 6, 0.733209991},
        {Game(43), "Tc Jc Qc Kc 2s", 26, 921.0 / 47.0},
        {Game(43, 13), "Ks Kd Kc 7h 7s", 31, 9.0},
        {Game(42), "Th Jh Qh Kh Ah", 31, 800.0},
    };
    for (const auto& c : cases) {
        Load(c.rules);
        Deal(c.hand);
        F_Count.Clear();
        Drive(c.rules);
        EXPECT_EQ(maxEVstrategy, c.best) << c.hand << " " << Name(c.rules);
        EXPECT_NEAR(C_EV(maxEVstrategy), c.ev, 5e-10) << c.hand << " " << Name(c.rules);
    }
}

}  // namespace
