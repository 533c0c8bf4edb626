// The one-joker driver of "Joker Wild" against brute force: every hold of
// worked and random deals of the 53-card deck, per paytable row, the draws
// with the joker (C_Count_Multi) apart from all draws (C_Count_T); the
// rows of the joker holds, the choice of draws to show, and the best hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "counting/holds.h"
#include "joker/joker_driver.h"
#include "joker/joker_tables.h"
#include "joker_fixture.h"
#include "state/hand_state.h"
#include "state/results.h"
#include "state/totals.h"
#include "support/counter_checks.h"
#include "support/deal_tally.h"
#include "support/oracle.h"

namespace {

using JokerTest::Deal;
using JokerTest::JokerWild;
using JokerTest::kJoker;
using Module_Count::C_Count_Multi;
using Module_Count::C_Count_T;

using JokerTest::Cards;
using JokerTest::kWorkedDeals;
using JokerTest::Put;
using JokerTest::RandomDeals;
using JokerTest::Text;

class JokerDriver : public JokerWild {
protected:
    static std::string FirstDifference(const TestSupport::DealTally& tally) {
        return TestSupport::FirstJokerHoldDifference(tally);
    }
};

// The tally agrees with the oracle's own count, hold by hold (the holds
// that draw up to three cards, to keep it short).
TEST_F(JokerDriver, TheTallyIsTheOraclesCount) {
    const TestSupport::GameEvaluator game = TestSupport::EvaluatorOfGame(14);
    const std::vector<Cards> deals = {Deal("2c 7d 9h Js Jk"), Deal("Ts Js Qs 4c 2h")};
    const std::vector<TestSupport::DealTally> tallies = TestSupport::TallyDeals(deals, game, 1);
    for (std::size_t d = 0; d < deals.size(); ++d) {
        Put(deals[d]);
        for (int h = 6; h <= 31; ++h) {
            SCOPED_TRACE(Text(deals[d]) + "hold " + std::to_string(h));
            const TestSupport::DrawCounts o = TestSupport::CountDraws(h, game);
            const TestSupport::HoldTally& t = tallies[d][static_cast<std::size_t>(h)];
            ASSERT_EQ(t.draws, o.draws);
            for (int id = 0; id < TestSupport::HoldTally::kIds; ++id) {
                ASSERT_EQ(t.byId[static_cast<std::size_t>(id)], o.byId(id)) << "id " << id;
                ASSERT_EQ(t.byIdWithJoker[static_cast<std::size_t>(id)], o.byIdWithJoker(id)) << "id " << id;
            }
        }
    }
}

// The worked deals and a few random ones against brute force; the heavy
// tests add a hundred random deals.
TEST_F(JokerDriver, EveryHoldOfEveryDealCountsWhatBruteForceCounts) {
    EXPECT_GE(ExpectEveryHoldOfTheDealsCountsWhatBruteForceCounts(4), 9);  // seven worked, every other random one
}

// The rows of C_Count_J that the holds keeping the joker read: by the
// hold's running number within its size, one range per size.
TEST_F(JokerDriver, HoldsKeepingTheJokerReadTheirOwnRows) {
    struct Case {
        const char* deal;
        std::array<int, 32> comp;
    };
    constexpr int X = 32;
    const Case kCases[] = {
        {"2c 7d 9h Js Jk", {X, X, X, X, X, 0,  X,  X,  X,  1,  X,  X,  2,  X,  3,  4,  X,  X,  8,  X,  10, 11,
                            X, 13, 14, 15, X, 17, 18, 19, 20, 31}},
        {"Jk 7d 9h Js Kc", {X, 0,  X,  X,  X,  X,  2,  3,  4,  5,  X,  X,  X,  X,  X,  X,  6,  7,  8,  9,  10, 11,
                            X, X,  X,  X,  16, 17, 18, 19, X,  31}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.deal);
        Deal(c.deal);
        Module_Count::Seek_Strategy_JW();
        for (int h = 0; h <= 31; ++h) EXPECT_EQ(Module_Count::Comp_JW(h), c.comp[static_cast<std::size_t>(h)]) << h;
    }
}

// "Show Natural Freq." and "Show Joker Freq." split every hold's rows and
// values between them in the hand window's members; any other choice leaves
// the rows as they were. The members of whole-game runs compose all draws
// whatever the window shows.
TEST_F(JokerDriver, TheShownDrawsSplitAllDraws) {
    for (const char* text : {"2c 7d 9h Js Kc", "Ts Js Jk 4c 2h"}) {
        SCOPED_TRACE(text);
        const Integer n = Module1::N_HandswithReturn;
        struct Values {
            std::vector<Integer> t, m;
            std::vector<double> ev, hit, mom;
        };
        auto run = [&](Integer show, void (*driver)() = Module_Count::Seek_Strategy_JW_Shown) {
            Module_Count_J::V_Showstatus = show;
            Deal(text);
            driver();
            Values v;
            for (int h = 0; h <= 31; ++h) {
                for (Integer j = 1; j <= n; ++j) {
                    v.t.push_back(C_Count_T(h, j));
                    v.m.push_back(C_Count_Multi(h, j));
                }
                v.ev.push_back(Module_Count::C_EV(h));
                v.hit.push_back(Module_Count::C_Hit(h));
                v.mom.push_back(Module_Count::C_Mom(h));
            }
            return v;
        };
        const Values all = run(0), natural = run(1), joker = run(2);
        for (std::size_t i = 0; i < all.t.size(); ++i) {
            EXPECT_EQ(natural.t[i] + joker.t[i], all.t[i]) << i;
            EXPECT_EQ(natural.m[i], 0) << i;
            EXPECT_EQ(joker.m[i], all.m[i]) << i;
            EXPECT_EQ(joker.t[i], joker.m[i]) << i;
        }
        for (std::size_t h = 0; h < 32; ++h) {
            EXPECT_NEAR(natural.ev[h] + joker.ev[h], all.ev[h], 1e-12) << h;
            EXPECT_NEAR(natural.hit[h] + joker.hit[h], all.hit[h], 1e-12) << h;
            EXPECT_NEAR(natural.mom[h] + joker.mom[h], all.mom[h], 1e-12) << h;
        }
        // No such choice: one message, the rows of the last composition kept.
        host_.messages.clear();
        const Values again = run(3);
        EXPECT_EQ(host_.messages, std::vector<std::string>{"Error Ocuured in Compose_Results_JW"});
        EXPECT_EQ(again.t, joker.t);
        EXPECT_EQ(again.m, joker.m);
        EXPECT_EQ(again.ev, joker.ev);
        // A whole-game member after "Show Joker Freq.": all draws.
        const Values whole = run(2, Module_Count::Seek_Strategy_JW);
        EXPECT_EQ(whole.t, all.t);
        EXPECT_EQ(whole.m, all.m);
        EXPECT_EQ(whole.ev, all.ev);
        Module_Count_J::V_Showstatus = 0;
    }
}

// The best hold has the highest EV, ties to the highest pattern; its row
// probabilities go to the whole-game sums, the joker part apart.
TEST_F(JokerDriver, TheBestHoldFeedsTheWholeGameSums) {
    for (const char* text : {"Jk 7s 7d 7c 7h", "2c 7d 9h Js Jk", "As Ks Qs Js Ts"}) {
        SCOPED_TRACE(text);
        Module_Count::F_Count.Clear();
        Module_Count::F_Count_J.Clear();
        Deal(text);
        Module_Count::Seek_Strategy_JW();
        const Integer best = Module_Count::maxEVstrategy;
        for (int h = 0; h <= 31; ++h) {
            if (h > best) {
                EXPECT_LT(Module_Count::C_EV(h), Module_Count::C_EV(best)) << h;
            } else {
                EXPECT_LE(Module_Count::C_EV(h), Module_Count::C_EV(best)) << h;
            }
        }
        double sum = 0;
        for (Integer j = 1; j <= Module1::N_HandswithReturn; ++j) {
            const double v = Module_Count_J::C_Variation_J(best);
            EXPECT_EQ(Module_Count::F_Count(j), C_Count_T(best, j) / v) << j;
            EXPECT_EQ(Module_Count::F_Count_J(j), C_Count_Multi(best, j) / v) << j;
            sum += Module_Count::F_Count(j);
        }
        EXPECT_NEAR(sum, 1.0, 1e-12);
    }
    // Five of a kind dealt: keeping all five is best.
    Deal("Jk 7s 7d 7c 7h");
    Module_Count::Seek_Strategy_JW();
    EXPECT_EQ(Module_Count::maxEVstrategy, 31);
}

// With every pay 0 all holds tie at 0: the highest pattern is the best hold,
// whatever the deal before left.
TEST_F(JokerDriver, AllZeroPaysChooseTheHighestPattern) {
    Deal("2c 7d 9h Js Kc");
    Module_Count::Seek_Strategy_JW();
    for (Integer j = 1; j <= Module1::N_HandswithReturn; ++j) Module1::RHO(j) = 0;
    for (const char* text : {"2c 7d 9h Js Kc", "2c 7d 9h Js Jk"}) {
        Deal(text);
        Module_Count::Seek_Strategy_JW();
        EXPECT_EQ(Module_Count::maxEVstrategy, 31) << text;
    }
}

}  // namespace
