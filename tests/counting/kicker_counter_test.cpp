#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "counting/base_counter.h"
#include "kicker_counter_cases.h"
#include "counting/hold_core.h"
#include "counting/holds.h"
#include "counting/kicker_counter.h"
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
using namespace KickerCounterCases;
using TestSupport::DealText;

TEST(KickerCounter, WorkedCounts) {
    TestSupport::StartCountingRun();
    for (const auto& w : kWorked) {
        Load(w.rules);
        Deal(w.hand);
        Seek_Strategy_DB();
        for (const auto& [category, draws] : w.counts)
            EXPECT_EQ(C_Count(w.hold, category), draws)
                << w.hand << " hold " << w.hold << " " << Name(w.rules) << " category " << category;
    }
}

// The first worked deal against brute force, under its rules and all nine
// flags; the heavy tests compare every worked deal.
TEST(KickerCounter, WorkedDealsAgreeWithBruteForce) { CheckWorkedDeals(1); }

// The flag each kicker-bonus category needs besides its parent's; a category
// whose flags are not all set holds no draw.
bool SwitchedOn(int c) {
    using namespace Module1;
    const bool bq = F_BonusQuads;
    switch (c) {
        case 11: case 12: case 13: case 14: return bq;
        case 15: case 16: return bq && F_LowKicker;
        case 17: case 18: return bq && F_HighKicker;
        case 19: return F_WheelSF;
        case 20: case 21: case 22: return bq && F_AceKicker;
        case 23: return bq && F_AceKicker && F_LowKicker;
        case 24: return bq && F_AceKicker && F_HighKicker;
        case 25: case 26: case 28: return F_Ranked3K;
        case 27: return F_2PwJB;
        case 29: case 30: return bq && F_QuadsDetail;
        default: return true;
    }
}

class KickerCounterRules : public ::testing::TestWithParam<Rules> {};

// Over random deals and every hold: the rows share out all the draws, no
// count is negative, the split quads add up to category 3, the categories of
// a cleared flag are empty, the best hold's row probabilities add up to 1.
TEST_P(KickerCounterRules, HoldsAddUpOverRandomDeals) {
    TestSupport::StartCountingRun();
    Load(GetParam());
    Platform::SeedRandom(2025);
    for (int deal = 0; deal < 200; ++deal) {
        TestSupport::DealRandomHand();
        F_Count.Clear();
        Seek_Strategy_DB();
        const std::string where = Name(GetParam()) + " " + DealText();
        ASSERT_EQ(TestSupport::FirstHoldNotAddingUp(), "") << where;
        ASSERT_EQ(TestSupport::FirstHoldWithStrayCounts(SwitchedOn), "") << where;
        double total = 0.0;
        for (int row = 1; row <= Module1::N_HandswithReturn; ++row) total += F_Count(row);
        ASSERT_NEAR(total, 1.0, 1e-12) << where;
    }
}

// One random deal of game 1 and of all nine flags against brute force; every
// game and more deals are compared in the heavy tests.
class KickerCounterRandomDeal : public ::testing::TestWithParam<Rules> {};

TEST_P(KickerCounterRandomDeal, AgreesWithBruteForce) { CheckRandomDeals(GetParam(), 1); }

INSTANTIATE_TEST_SUITE_P(, KickerCounterRandomDeal, ::testing::Values(GameRuleSets().front(), GameRuleSets().back()),
                         ParamName);

INSTANTIATE_TEST_SUITE_P(, KickerCounterRules, ::testing::ValuesIn(GameRuleSets()), ParamName);

// Every combination of the kicker flags with F_BonusQuads, the others
// switched on in turn: the carvings of one group depend on the flags of the
// others (20 from 16 or 12, 22 from 18 or 14). Holds that draw five are left
// to the game rule sets above.
class KickerCounterFlags : public ::testing::TestWithParam<unsigned> {};

TEST_P(KickerCounterFlags, DealsAgreeWithBruteForce) {
    const unsigned bits = GetParam();
    unsigned flags = kBQ;
    if (bits & 1) flags |= kHK;
    if (bits & 2) flags |= kLK;
    if (bits & 4) flags |= kAK;
    if (bits & 8) flags |= kQD;
    const unsigned others[] = {k2PJ, kR3K, kWSF, kKB};
    flags |= others[bits % 4];
    TestSupport::StartCountingRun();
    TestSupport::LoadCounterRules(flags);
    Platform::SeedRandom(97 + bits);
    // Deals rich in quads draws: a kept pair or trips of each rank group.
    const char* deals[] = {"As Ad Ac 3h 9c", "3s 3d Ac Kh 9c", "7s 7d 7c Kh 2h", "Js Jd 4c Ah 9c"};
    for (const char* hand : deals) {
        Deal(hand);
        Seek_Strategy_DB();
        ASSERT_EQ(TestSupport::FirstDifferenceFromBruteForce(TestSupport::EvaluatorOfGame(1), 1), "")
            << "flags " << flags << " " << hand;
    }
    for (int deal = 0; deal < 2; ++deal) {
        TestSupport::DealRandomHand();
        Seek_Strategy_DB();
        ASSERT_EQ(TestSupport::FirstDifferenceFromBruteForce(TestSupport::EvaluatorOfGame(1), 1), "")
            << "flags " << flags << " " << DealText();
    }
}

INSTANTIATE_TEST_SUITE_P(Kickers, KickerCounterFlags, ::testing::Range(0u, 16u));

// Games 1-3 are valued by the base counter in a whole-game analysis and by
// the kicker-bonus counter in the hand window: both must give the same rows,
// values and best hold.
TEST(KickerCounter, SameAsBaseCounterInGames1To3) {
    TestSupport::StartCountingRun();
    for (int g = 1; g <= 3; ++g) {
        ASSERT_TRUE(TestSupport::LoadNaturalGame(g));
        Platform::SeedRandom(300 + static_cast<std::uint64_t>(g));
        for (int deal = 0; deal < 300; ++deal) {
            TestSupport::DealRandomHand();
            Seek_Strategy_BP();
            Integer base[32][31];
            double ev[32], hit[32], mom[32];
            for (int h = 0; h <= 31; ++h) {
                for (int row = 1; row <= Module1::N_HandswithReturn; ++row) base[h][row] = C_Count(h, Inv_C(row));
                ev[h] = C_EV(h);
                hit[h] = C_Hit(h);
                mom[h] = C_Mom(h);
            }
            const Integer best = maxEVstrategy;
            maxEVstrategy = -1;
            Seek_Strategy_DB();
            const std::string where = "game " + std::to_string(g) + " " + DealText();
            for (int h = 0; h <= 31; ++h) {
                for (int row = 1; row <= Module1::N_HandswithReturn; ++row)
                    ASSERT_EQ(C_Count(h, Inv_C(row)), base[h][row]) << where << " hold " << h << " row " << row;
                ASSERT_EQ(C_EV(h), ev[h]) << where << " hold " << h;
                ASSERT_EQ(C_Hit(h), hit[h]) << where << " hold " << h;
                ASSERT_EQ(C_Mom(h), mom[h]) << where << " hold " << h;
            }
            ASSERT_EQ(maxEVstrategy, best) << where;
        }
    }
}

// Category 27 is cleared on every call, so a game without two pair with
// jacks or better never reads what a game with it left behind.
TEST(KickerCounter, TwoPairSplitIsClearedWithoutItsFlag) {
    TestSupport::StartCountingRun();
    TestSupport::LoadCounterRules(k2PJ);
    Deal("Ks Qh 9c 2d 6s");
    Seek_Strategy_DB();
    ASSERT_GT(C_Count(0, 27), 0);
    ASSERT_GT(C_Count(1, 27), 0);
    TestSupport::LoadCounterRules(0);
    Seek_Strategy_DB();
    for (int h = 0; h <= 30; ++h) EXPECT_EQ(C_Count(h, 27), 0) << "hold " << h;
}

// The one-joker driver of game 16 counts the holds that throw the dealt joker
// away with the joker left out of the matrix and Discards(0, 0) one lower, so
// that the natural cards are drawn from 48. Every category but the remainder
// must then be the brute-force count over those 48; the remainder is still
// formed from the draws of 47, which that driver corrects.
TEST(KickerCounter, DrawsFromTheCellsLiveCards) {
    TestSupport::StartCountingRun();
    TestSupport::LoadCounterRules(kAll & ~kKB);
    constexpr Integer kJoker = 53;
    const char* naturals[] = {"As Ad Ac 5s", "Ks 5d 9c 2h", "Qs Qd 5c 8h", "7s 7d 7c Kh", "As 9d Kc 4c", "Js Jd 4c 4h"};
    for (const char* four : naturals) {
        Deal(std::string(four) + " 2c");  // the fifth card becomes the joker
        Module1::D_cards(5) = kJoker;
        for (int h = 0; h <= 30; ++h) {
            if (Holds::Keeps(h, 5)) continue;
            // Ranks and suits of the natural cards (the oracle's evaluator
            // overwrites them).
            for (int p = 1; p <= 4; ++p) {
                D(p) = Cards::RankOf(Module1::D_cards(p));
                E(p) = Cards::SuitOf(Module1::D_cards(p));
            }
            int kept[4];
            int k = 0;
            for (int p = 1; p <= 4; ++p)
                if (Holds::Keeps(h, p)) kept[k++] = p;
            // The matrix as the previous call of the fixed order leaves it:
            // the four natural cards dead but those EnterKeptCards puts back.
            const int n = h == 0 ? 0 : h <= 5 ? h : h <= 15 ? h - 5 : h <= 25 ? h - 15 : h - 25;
            const int previous = k == 0 ? 0 : n > 1 ? k : k - 1;
            Discards.Clear();
            for (int p = 1; p <= 4; ++p) PutBack(p);
            for (int i = 1; i <= previous; ++i) {
                prehand(i) = kept[i - 1];
                TakeOut(kept[i - 1]);
            }
            Discards(0, 0) = 4 - k;
            switch (k) {
                case 0: Count_Hold0_DB(); break;
                case 1: Count_Hold1_DB(kept[0]); break;
                case 2: Count_Hold2_DB(n, kept[0], kept[1]); break;
                case 3: Count_Hold3_DB(n, kept[0], kept[1], kept[2]); break;
                default: Count_Hold4_DB(n, kept[0], kept[1], kept[2], kept[3]); break;
            }
            const auto oracle = TestSupport::CountDraws(h, TestSupport::EvaluatorOfGame(1));
            const Integer last = Module1::N_HandswithReturn;
            for (int row = 1; row < last; ++row)
                ASSERT_EQ(C_Count(h, Inv_C(row)), oracle.byRow(row)) << four << " hold " << h << " row " << row;
            const Int64 extra = oracle.draws - C_Variation(h);  // C(48, 5 - k) - C(47, 5 - k)
            ASSERT_EQ(C_Count(h, 10) + extra, oracle.byRow(last)) << four << " hold " << h;
        }
    }
}

}  // namespace
