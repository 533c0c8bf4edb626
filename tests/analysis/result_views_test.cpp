// The rows of the game analysis window's result lists, from made-up results:
// the blocks follow the results record, pays by block kind, thinning and the
// strategy row colours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/analysis_setup.h"
#include "analysis/result_views.h"
#include "platform/format.h"
#include "rules/catalogue.h"
#include "rules/joker_pay.h"
#include "state/game_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"
#include "state/totals.h"
#include "state/window_state.h"

namespace {

using namespace Module_Count;

// Each test starts from game kind 1 with no jokers, no power aces and a four-row table recorded
// without the array method. TearDown puts back the joker count, both flags, the joker multiplier
// and the record that the tests change.
class ResultViews : public testing::Test {
protected:
    void SetUp() override {
        gamekind = 1;
        Module1::N_Jokers = 0;
        Module2::F_PowerAces = false;
        Module2::F_ArrayMethod = false;
        Module1::RHO.Clear();
        Module1::RH.Clear();
        Module1::B_PayAdd.Clear();
        Total_Count.Clear();
        Total_Count_J.Clear();
        Total_Count_d.Clear();
        Total_Count_d_J.Clear();
        Rows(4);
        Record_Totals(false);
    }
    void TearDown() override {
        Module1::N_Jokers = 0;
        Module2::F_PowerAces = false;
        Module2::F_SetFullPayTable = false;
        Module1::SetJokerMultiplier(1);
        Totals_Record = {};
    }
    // Builds an n-row table in block 0 where row r pays n - r, so with n = 4 the pays run 3, 2, 1,
    // 0. The last row has RH 0, and every row holds 10 final hands.
    static void Rows(Integer n) {
        Module1::N_HandswithReturn = n;
        for (Integer r = 1; r <= n; ++r) {
            Module1::RH(r) = r == n ? 0 : 1;
            Module1::RHO(r) = r == n ? 0 : n - r;
            Total_Count(r) = 10;
        }
    }
};

TEST_F(ResultViews, RowCountsFollowTheRecord) {
    struct Case {
        Integer game, jokers;
        bool arrayMethod;
        // payout is the row count with the total row; detail is the hold-detail row count.
        std::size_t payout, detail;
    };
    const Integer n = 4;
    // Each block is a header plus n rows: game 1 has one block, game 14 with a joker has two, and
    // game 21 with two jokers and the array method has three. The payout list adds one total row.
    const Case cases[] = {
        {1, 0, false, n + 2, n + 1},
        {14, 1, false, 2 * n + 3, 2 * (n + 1)},
        {21, 2, true, 3 * (n + 1) + 1, 3 * (n + 1)},
    };
    for (const Case& c : cases) {
        gamekind = c.game;
        Module1::N_Jokers = c.jokers;
        Record_Totals(c.arrayMethod);
        const auto payout = Payout_Rows(true);
        EXPECT_EQ(payout.size(), c.payout) << c.game;
        EXPECT_EQ(payout.back()[0], "Total :");
        // Without the total row the list is one row shorter.
        EXPECT_EQ(Payout_Rows(false).size(), c.payout - 1) << c.game;
        EXPECT_EQ(Hold_Detail_Rows().size(), c.detail) << c.game;
    }
    // One joker, ordinary: the wild block lists and prices a hand made with
    // the joker at the pay the rules give it: the natural pay times the
    // joker multiplier, or in the full layout the pay of joker block 1.
    gamekind = 14;
    Module1::N_Jokers = 1;
    Module1::SetJokerMultiplier(3);
    // Four of each row's ten hands are made with the joker, which leaves six natural.
    for (Integer r = 1; r <= n; ++r) Total_Count_J(r) = 4;
    // Row 1 of joker block 1 is read from index 1 + n of RHO.
    Module1::RHO(1 + n) = 7;
    Record_Totals(false);
    const auto rows = Payout_Rows(true);
    EXPECT_EQ(rows[0][0], "(Natural hand)");
    EXPECT_EQ(rows[1][2], "6");  // 10 - 4
    EXPECT_EQ(rows[5][0], "(1 Joker(s) )");
    EXPECT_EQ(rows[6][1], "9");    // 3 x 3
    EXPECT_EQ(rows[6][5], "90%");  // 4 x 100 x 3 x 3 / 40
    EXPECT_EQ(Hold_Detail_Rows()[5][0], "(w/ Wild hand)");
    Module2::F_SetFullPayTable = true;
    const auto full = Payout_Rows(true);
    Module2::F_SetFullPayTable = false;
    EXPECT_EQ(full[6][1], "7");
    EXPECT_EQ(full[6][5], "70%");  // 4 x 100 x 7 / 40
    EXPECT_EQ(full[2][1], "2");    // block 0 as it is
}

TEST_F(ResultViews, PowerAcePaysByBlock) {
    gamekind = 12;
    // With 25 rows each block takes 26 list rows, so row r of block b sits at index r + 26b.
    Rows(25);
    Module2::F_PowerAces = true;
    Module1::RHO(19) = 5;     // "Three Aces"
    Module1::B_PayAdd(19) = 2;  // "Any 3 Aces"
    Module1::RHO(10) = 1;     // a pair row
    Module1::B_PayAdd(0) = 3;   // "Both As and Ac"
    Module1::A_PayMulti(0) = 1;
    Module1::A_PayMulti(1) = 2;
    Module1::A_PayMulti(2) = 4;
    Record_Totals(true);
    const auto rows = Payout_Rows(false);
    // Three blocks of 26 rows, and no total row because the argument is false.
    ASSERT_EQ(rows.size(), 3 * 26u);
    EXPECT_EQ(rows[0][0], "(0 Black Ace(s) )");
    EXPECT_EQ(rows[19][1], "5");
    EXPECT_EQ(rows[19 + 26][1], "8");
    EXPECT_EQ(rows[19 + 52][1], "14");
    EXPECT_EQ(rows[10 + 26][1], "2");
    EXPECT_EQ(rows[10 + 52][1], "7");
    // A fraction is not cut away: 3 x 1.2.
    Module1::RHO(10) = 3;
    Module1::A_PayMulti(1) = 1.2;
    EXPECT_EQ(Payout_Rows(false)[10 + 26][1], "3.6");
    EXPECT_EQ(Hold_Detail_Rows()[26][0], "(w/ 1 Power Ace(s) hand)");
}

TEST_F(ResultViews, PowerAcesLeftOnThenGame91ShowsOneNaturalBlock) {
    Module2::F_PowerAces = true;
    gamekind = 91;
    // One header, 170 rows and the total give 172 payout rows; the detail list has no total row
    // and stops at 171.
    Rows(170);
    Record_Totals(false);
    const auto rows = Payout_Rows(true);
    ASSERT_EQ(rows.size(), 172u);
    EXPECT_EQ(rows[0][0], "(Natural hand)");
    EXPECT_EQ(rows[170][1], "0");
    EXPECT_EQ(Hold_Detail_Rows().size(), 171u);
    Record_Totals(true);  // an array-method run of game 91 has no blocks either
    EXPECT_EQ(Payout_Rows(true).size(), 172u);
}

TEST_F(ResultViews, ProbabilitiesAndTotal) {
    // Rows pay 3, 2, 1, 0, ten final hands each: return (30 + 20 + 10) / 40.
    const auto rows = Payout_Rows(true);
    // Row 1 holds 10 of the 40 hands: that is 25%, or one in 4, and it returns 10 x 3 / 40 = 75%.
    EXPECT_EQ(rows[1][3], "25%");
    EXPECT_EQ(rows[1][4], "4");
    EXPECT_EQ(rows[1][5], "75%");
    // Index 5 is the total row: 40 hands, a 150% return and an empty pay cell.
    EXPECT_EQ(rows[5][2], "40.");
    EXPECT_EQ(rows[5][5], "150%");
    EXPECT_EQ(rows[5][1], "");
    // The status gives the phase-30 time in seconds, so 90 / 60 shows 1.5, and true adds the
    // simulation mark.
    EXPECT_EQ(Payout_Status(false), Fmt::Str(T_Analyze_Phase(30) / 60) + "sec.");
    T_Analyze_Phase(30) = 90;
    EXPECT_EQ(Payout_Status(true), "1.5sec. (Simulation)");
    Total_Count_d(1, 5) = 2;
    Total_Count_d(1, 0) = 8;
    // The detail columns run from five cards kept down to none, then the row total: 2 hands kept
    // all five, 8 kept none, 10 in all.
    const auto detail = Hold_Detail_Rows();
    EXPECT_EQ(detail[1], (HoldDetailRow{detail[1][0], "2", "0", "0", "0", "0", "8", "10"}));
}

TEST_F(ResultViews, StrategyRowsAreThinnedAndReadSafely) {
    Window2::k_Strategies = 50000;
    Analyze_Initialize();
    const std::vector<std::pair<std::string, double>> entries = {
        {"A", 1}, {"B", 2}, {"B", 2}, {"B", 2}, {"C", 3}, {"A", 1}};
    // sortlabels is sized to 50000, the same limit as k_Strategies, and the 60000 count below runs
    // past it.
    sortlabels.Redim(50000);
    totalstrategycount = 0;
    for (const auto& [label, ev] : entries) {
        const Integer e = ++totalstrategycount;
        elem_Strategy(e) = "AsKd7c7h2s\t--77-";
        elem_predrawhand(e) = label;
        elem_EV(e) = ev;
        // sortlabels gives the order in which rows are read; here that is entry order.
        sortlabels(e) = e;
    }
    // Each label is listed once, at its first entry, giving A, B, C.
    auto rows = Strategy_Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Strategy_Cell(rows[2], 2), "C");
    // Columns 0 and 1 are the two tab-separated halves of elem_Strategy, column 2 is the label and
    // column 3 is the EV.
    EXPECT_EQ(Strategy_Cell(rows[0], 0), "AsKd7c7h2s");
    EXPECT_EQ(Strategy_Cell(rows[0], 1), "--77-");
    EXPECT_EQ(Strategy_Cell(rows[0], 3), "1");
    // A count beyond the order array reads no further.
    totalstrategycount = 60000;
    EXPECT_EQ(Strategy_Rows().size(), 3u);
    totalstrategycount = 4;
    elem_predrawhand(4) = "A";
    elem_EV(4) = 1;
    EXPECT_EQ(Strategy_Rows().size(), 2u);  // A, A, B, A -> A, B
}

// Labels starting 4RF take pen 1 and straight-flush labels take 2. Pairs, trips, quads, two pair
// and full houses take 3. Flush labels take 5, and straight labels take 6 even with a doubled
// space or a (1w) suffix. Anything else, including an empty label or a bare "Dealt ", gets 19.
TEST(StrategyPen, ColourOfTheLabelsCode) {
    const std::pair<const char*, Integer> cases[] = {
        {"4RF Open (TJQKs)", 1}, {"3SF 1gap", 2}, {"3WSF Open", 2}, {"4FL", 5}, {"4ST Open", 6},
        {"Dealt  Straight", 6}, {"Dealt  Straight (1w)", 6}, {"Dealt Straight Flush", 2}, {"Dealt Flush", 5},
        {"Dealt Full House", 3}, {"Two Pair", 3}, {"Pair Aces", 3}, {"Three Aces", 3}, {"Four Aces", 3},
        {"Single Ace", 19}, {"Redraw", 19}, {"", 19}, {"ab", 19}, {"Dealt ", 19},
    };
    for (const auto& [label, pen] : cases) EXPECT_EQ(Module_Count::Strategy_Pen_Index(label), pen) << label;
}

}  // namespace
