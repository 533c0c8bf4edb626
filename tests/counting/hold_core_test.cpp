/*
 * Unit tests for the per-hold steps the draw counters share, run straight on the global count, EV,
 * strategy and window state rather than through a full deal. Most count tests first install
 * SmallPaytable, fill C_Count by hand for one hold and check what Calc_EV, SetRemainder,
 * Count_Hold5_DB or Accumulate_F_Count derive from it. Hold indices run 0 to 31, with hold 0
 * drawing five cards and hold 31 keeping all five. The state persists across tests, so several
 * tests clear F_Count or reset what they changed before they end. A RecordingHost stands in for
 * the user's keys and message box, so pause and break handling can be checked without a user.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "counting/binomial.h"
#include "counting/hold_core.h"
#include "counting/holds.h"
#include "platform/run_control.h"
#include "rules/cards.h"
#include "state/deal_state.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/results.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"
#include "state/tables.h"
#include "state/totals.h"
#include "state/window_state.h"
#include "support/recording_host.h"

namespace {

using namespace Module_Count;

// A three-row paytable: row 1 pays category 9 at 1, row 2 pays category 7 at
// 3, row 3 is the non-paying remainder.
void SmallPaytable() {
    Module1::N_HandswithReturn = 3;
    Module1::RHO(1) = 1.0;
    Module1::RHO(2) = 3.0;
    Module1::RHO(3) = 0.0;
    Inv_C(1) = 9;
    Inv_C(2) = 7;
    Inv_C(3) = 10;
    // Set_C_Variation is called only after the rows are in place, and CalcEV reads C_Variation(h)
    // right after it.
    Set_C_Variation();
}

TEST(SortEV, HighestFirstAndTiesToTheHigherIndex) {
    for (int h = 0; h <= 31; ++h) C_EV(h) = 0.1;
    C_EV(3) = 0.5;
    C_EV(7) = 0.5;
    Sort_EV();
    std::vector<int> order;
    for (int i = 0; i <= 31; ++i) order.push_back(Order(i));
    // Holds 3 and 7 tie at the top, so the higher index 7 comes first; the other thirty tie at 0.1
    // and follow from 31 down.
    std::vector<int> expected = {7, 3};
    for (int h = 31; h >= 0; --h)
        if (h != 7 && h != 3) expected.push_back(h);
    EXPECT_EQ(order, expected);
    EXPECT_EQ(C_EV(3), 0.5);  // the EVs themselves are left alone
}

TEST(BestHold, TiesGoToTheHighestIndexWhateverThePays) {
    // A zero and a negative base show that the tie rule does not depend on the sign of the EVs.
    for (double base : {0.25, 0.0, -1.0}) {
        for (int h = 0; h <= 31; ++h) C_EV(h) = base;
        // Starting from a stale 5 shows that the choice overwrites maxEVstrategy instead of
        // keeping it on ties.
        maxEVstrategy = 5;
        Choose_Best_Hold();
        EXPECT_EQ(maxEVstrategy, 31) << base;
        C_EV(12) = base + 0.5;
        C_EV(20) = base + 0.5;
        Choose_Best_Hold();
        EXPECT_EQ(maxEVstrategy, 20) << base;
        C_EV(2) = base + 0.75;
        Choose_Best_Hold();
        EXPECT_EQ(maxEVstrategy, 2) << base;
    }
}

TEST(CalcEV, SumsPerRowQuotientsInRowOrder) {
    SmallPaytable();
    for (int h = 0; h <= 31; ++h) {
        C_Count(h, 9) = 0;
        C_Count(h, 7) = 0;
        C_Count(h, 10) = C_Variation(h);
    }
    // Hold 6 keeps two cards and draws three of 47, C(47,3) = 16215 draws: 1000 in row 1, 215 in
    // row 2 and 15000 in the remainder.
    C_Count(6, 9) = 1000;
    C_Count(6, 7) = 215;
    C_Count(6, 10) = 16215 - 1215;
    Calc_EV();
    EXPECT_EQ(C_EV(6), 1000.0 * 1.0 / 16215.0 + 215.0 * 3.0 / 16215.0);
    EXPECT_EQ(C_Hit(6), 1000.0 / 16215.0 + 215.0 / 16215.0);
    EXPECT_EQ(C_Mom(6), 1000.0 / 16215.0 + 430.0 / 16215.0 + 3.0 * 15000 / 16215.0);
    // Hold 0 has all its draws in the non-paying row, so its EV and hit rate are zero.
    EXPECT_EQ(C_EV(0), 0.0);
    EXPECT_EQ(C_Hit(0), 0.0);
    EXPECT_EQ(C_Mom(0), 3.0);
    EXPECT_EQ(C_EV(32), 0.0);
}

TEST(Remainder, EachNamedCategorySubtractedOnce) {
    SmallPaytable();
    C_Count(0, 9) = 100;
    C_Count(0, 7) = 20;
    SetRemainder(0);
    // Hold 0 draws five of 47, C(47,5) = 1533939, and the remainder is that total less the 120
    // named draws.
    EXPECT_EQ(C_Count(0, 10), 1533939 - 120);
    // Two rows naming one category, and a row naming category 0.
    Module1::N_HandswithReturn = 5;
    Inv_C(3) = 9;
    Inv_C(4) = 0;
    Inv_C(5) = 10;
    C_Count(0, 0) = 999;
    SetRemainder(0);
    // The second row naming category 9 is not subtracted again, and category 0's 999 is not
    // subtracted at all.
    EXPECT_EQ(C_Count(0, 10), 1533939 - 120);
    // C_Count(0, 0) is put back to 0 because the counts outlive the test.
    C_Count(0, 0) = 0;
}

TEST(KeepAll, OneDrawInTheRowThatPaysTheDealtHand) {
    TestSupport::RecordingHost host;
    SmallPaytable();
    // InvRH maps a hand id to its row: id 11 pays row 1, id 3 row 2, and id 0 falls to the
    // remainder row 3.
    Module1::InvRH(11) = 1;
    Module1::InvRH(3) = 2;
    Module1::InvRH(0) = 3;
    const struct {
        int hrank, c9, c7, c10;
    } cases[] = {{11, 1, 0, 0}, {3, 0, 1, 0}, {0, 0, 0, 1}};
    for (const auto& c : cases) {
        Module1::HRank = c.hrank;
        // Hold 31 keeps all five cards, so its single outcome is the dealt hand, placed in the
        // category of the row its HRank maps to.
        Count_Hold5_DB();
        EXPECT_EQ(C_Count(31, 9), c.c9) << c.hrank;
        EXPECT_EQ(C_Count(31, 7), c.c7) << c.hrank;
        EXPECT_EQ(C_Count(31, 10), c.c10) << c.hrank;
        Calc_EV();
        // With one draw, the EV of hold 31 is just the pay of that row.
        EXPECT_EQ(C_EV(31), Module1::RHO(Module1::InvRH(c.hrank)));
    }
    EXPECT_TRUE(host.messages.empty());
    // Two rows naming the dealt hand's category: still one draw, never a
    // negative remainder.
    Module1::N_HandswithReturn = 4;
    Inv_C(3) = 9;
    Inv_C(4) = 10;
    Module1::HRank = 11;
    Count_Hold5_DB();
    EXPECT_EQ(C_Count(31, 9), 1);
    EXPECT_EQ(C_Count(31, 10), 0);
}

TEST(Accumulate, AddsTheBestHoldsRowProbabilities) {
    SmallPaytable();
    F_Count.Clear();
    maxEVstrategy = 6;
    C_Count(6, 9) = 1000;
    C_Count(6, 7) = 215;
    C_Count(6, 10) = 15000;
    // Called twice without clearing, the probabilities add up, so each deal adds once and F_Count
    // must be cleared before a run.
    Accumulate_F_Count();
    Accumulate_F_Count();
    EXPECT_EQ(F_Count(1), 2 * (1000.0 / 16215.0));
    EXPECT_EQ(F_Count(2), 2 * (215.0 / 16215.0));
    EXPECT_NEAR(F_Count(1) + F_Count(2) + F_Count(3), 2.0, 1e-12);
}

// The matrix after each counter's first steps marks exactly the dealt cards
// the hold throws away.
TEST(DeadCardProtocol, MatrixFollowsTheHoldsInDriverOrder) {
    // Cards are given as indices and split into rank D and suit E, which key the Discards matrix.
    const Integer dealt[5] = {1, 14, 27, 12, 51};  // As Ad Ac Qs Qh
    for (int i = 1; i <= 5; ++i) {
        D(i) = Cards::RankOf(dealt[i - 1]);
        E(i) = Cards::SuitOf(dealt[i - 1]);
    }
    Discards.Clear();
    for (int i = 1; i <= 5; ++i) PutBack(i);
    auto check = [&](int h) {
        Arr2<Integer, 13, 5> expected;
        for (int p = 1; p <= 5; ++p) {
            if (Holds::Keeps(h, p)) continue;
            // A discarded card sets its (rank, suit) cell and adds one to its rank's column 0 and
            // its suit's row 0; Ad and Ac share rank 1, so that column can reach 3.
            expected(D(p), E(p)) = 1;
            expected(D(p), 0) += 1;
            expected(0, E(p)) += 1;
        }
        for (int r = 1; r <= 13; ++r) {
            for (int s = 0; s <= 4; ++s) {
                EXPECT_EQ(Discards(r, s), expected(r, s)) << "hold " << h << " cell " << r << "," << s;
            }
        }
        for (int s = 1; s <= 4; ++s) EXPECT_EQ(Discards(0, s), expected(0, s)) << "hold " << h;
    };
    check(0);
    for (Integer p = 1; p <= 5; ++p) {
        // Holds 1 to 5 keep the single card at that position.
        EnterKeptCards(1, p, &p);
        check(p);
    }
    for (int k = 2; k <= 4; ++k) {
        int n = 0;
        for (int h = 0; h <= 30; ++h) {
            if (Holds::CardsKept(h) != k) continue;
            Integer pos[4];
            int m = 0;
            for (int p = 1; p <= 5; ++p)
                if (Holds::Keeps(h, p)) pos[m++] = p;
            // n counts the holds with k cards in ascending index order, so the calls follow the
            // order the driver makes them.
            EnterKeptCards(k, ++n, pos);
            check(h);
            for (int i = 1; i <= k; ++i) EXPECT_EQ(prehand(i), pos[i - 1]);
            if (k >= 3) {
                // From three kept cards up, the kept ranks in ND come out in ascending order.
                for (int i = 2; i <= k; ++i) EXPECT_LE(ND(i - 1), ND(i));
            }
        }
    }
    // Hold 30 keeps Ad Ac Qs Qh: ND is 1, 1, 12, 12.
    EXPECT_EQ(ND(1), 1);
    EXPECT_EQ(ND(2), 1);
    EXPECT_EQ(ND(3), 12);
    EXPECT_EQ(ND(4), 12);
}

TEST(Progress, PercentTruncatedAndClamped) {
    EXPECT_EQ(ProgressPercent(1, 134459), 0);
    EXPECT_EQ(ProgressPercent(134459, 134459), 100);
    // 67230 is just over half of 134459, about 50.0004 percent, and truncates to 50.
    EXPECT_EQ(ProgressPercent(67230, 134459), 50);
    // A zero or negative total gives 0, and a done count outside 0..total is clamped to 0 or 100.
    EXPECT_EQ(ProgressPercent(5, 0), 0);
    EXPECT_EQ(ProgressPercent(5, -3), 0);
    EXPECT_EQ(ProgressPercent(200, 100), 100);
    EXPECT_EQ(ProgressPercent(-5, 100), 0);
}

TEST(Pause, BackgroundPublishesProgressAndIgnoresKeys) {
    TestSupport::RecordingHost host;
    host.pausePressed = true;
    Platform::ResetRunRequests();
    Window2::F_AllowBackgroundJobs = true;
    handcount = 1500;
    totalanalyzehand = 134459;
    Pause();
    // 1500 of 134459 is about 1.1 percent, truncated to 1, and the pause key gives no message in
    // the background.
    EXPECT_EQ(Window2::k_Progress, 1);
    EXPECT_TRUE(host.messages.empty());
    Platform::RequestAbort();
    EXPECT_THROW(Pause(), Platform::AnalysisAborted);
    // The abort request is cleared so that later Pause calls in other tests do not throw.
    Platform::ResetRunRequests();
}

TEST(Pause, ForegroundPollsTheKeys) {
    TestSupport::RecordingHost host;
    Window2::F_AllowBackgroundJobs = false;
    Window2::k_Progress = -7;
    handcount = 1500;
    totalanalyzehand = 134459;
    Pause();
    EXPECT_TRUE(host.messages.empty());
    host.pausePressed = true;
    host.breakPressed = true;  // both held: only the pause acts
    Pause();
    Pause();
    // Each call while the pause key is held shows the pause message again with the running count.
    EXPECT_EQ(host.messages, (std::vector<std::string>(2, "Paused by User1500/134459 hand analyzed")));
    host.pausePressed = false;
    EXPECT_THROW(Pause(), Platform::AnalysisAborted);
    EXPECT_EQ(host.messages.back(), "Break by User. Quit program.");
    EXPECT_EQ(host.quits, 1);
    // The foreground path leaves k_Progress alone, so the -7 set before survives.
    EXPECT_EQ(Window2::k_Progress, -7);
    // Background jobs are switched back on, the state the other tests start from.
    Window2::F_AllowBackgroundJobs = true;
}

// The keys are read as the events let through at that moment leave them: a
// press that arrives while the pause yields is seen by the same pause, also
// in a run that yields nowhere else.
TEST(Pause, ForegroundLetsWaitingKeysInBeforeItPolls) {
    TestSupport::RecordingHost host;
    Window2::F_AllowBackgroundJobs = false;
    handcount = 10;
    totalanalyzehand = 20;
    // The press is made only during the pause's own yield, so the message proves that Pause yields
    // before it reads the keys.
    host.onYield = [&] { host.pausePressed = true; };
    Pause();
    EXPECT_EQ(host.messages, std::vector<std::string>{"Paused by User10/20 hand analyzed"});
    Window2::F_AllowBackgroundJobs = true;
}

}  // namespace

#ifdef QUIL_CHECKED
namespace {
using HoldCoreDeathTest = ::testing::Test;

// An evaluator returning an id the game's paytable does not map is a fault
// of the rules, caught before any count is made from it.
TEST_F(HoldCoreDeathTest, KeepAllRefusesAnUnmappedHandId) {
    Module1::N_HandswithReturn = 3;
    Module1::InvRH(77) = 0;
    Module1::HRank = 77;
    // Hand id 77 maps to row 0, outside 1..3, and Count_Hold5_DB stops with the message before any
    // count is made.
    EXPECT_DEATH(Module_Count::Count_Hold5_DB(), "hand id 77 maps to row 0 outside 1..3");
}
}  // namespace
#endif
