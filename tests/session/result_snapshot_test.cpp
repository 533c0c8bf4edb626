// The result views as snapshots: which parts a request takes, and the
// strategy rows with their texts and colours.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "analysis/analysis_setup.h"
#include "rules/rule_loading.h"
#include "rules/rules_key.h"
#include "session/result_snapshot.h"
#include "session/startup.h"
#include "state/game_state.h"
#include "state/results.h"
#include "state/rule_maps.h"
#include "state/settings_state.h"
#include "state/strategy_state.h"
#include "state/totals.h"
#include "state/window_state.h"
#include "support/recording_host.h"

namespace {

// Each test starts from game 1's batch rules with a totals record already taken, so the payout,
// strategy, hold-detail and chart views all have counts to read.
class ResultSnapshot : public testing::Test {
protected:
    void SetUp() override {
        // Main_Steps runs before any rule is set. The ASSERT on Set_Rule_Batch ends the setup at
        // once if game 1 fails to load.
        Module1::Main_Steps();
        Module_Count::gamekind = 1;
        ASSERT_TRUE(Module1::Set_Rule_Batch());
        Window2::k_Strategies = 100;
        Module_Count::Analyze_Initialize();
        Module_Count::totalstrategycount_J = 0;
        Module_Count::Total_Count.Clear();
        // Each hand with a return gets its own rank as its count, so for n hands the counts are
        // 1..n.
        for (Integer r = 1; r <= Module1::N_HandswithReturn; ++r) Module_Count::Total_Count(r) = r;
        Module_Count::T_Analyze_Phase(30) = 90;
        // This record is what the snapshots read. TearDown empties it so that no test inherits
        // another's totals.
        Module_Count::Record_Totals(false);
    }
    void TearDown() override { Module_Count::Totals_Record = {}; }
    // The strategy list holds these entries, in this order.
    static void List(const std::vector<std::pair<std::string, double>>& entries) {
        // The list has room for 100 entries, so a call may pass at most that many.
        Module_Count::sortlabels.Redim(100);
        Integer e = 0;
        for (const auto& [label, ev] : entries) {
            ++e;
            // Each entry sorts to its own position, so the list keeps the order it was given in.
            Module_Count::sortlabels(e) = e;
            // Every entry shares one strategy text. The tab splits it into the first two cells of
            // a row.
            Module_Count::elem_Strategy(e) = "AsKsQsJs2d\tAKQJ-";
            Module_Count::elem_predrawhand(e) = label;
            Module_Count::elem_EV(e) = ev;
        }
        // The views read only this many entries of the list.
        Module_Count::totalstrategycount = e;
    }
    TestSupport::RecordingHost host;
};

TEST_F(ResultSnapshot, ARequestTakesTheViewsItNames) {
    List({{"4RF Open (AKQJs)", 19.5}});
    const Integer n = Module1::N_HandswithReturn;
    struct Case {
        Session::ResultRequest request;
        std::size_t payoutRows;
        std::optional<std::string> status;
        bool strategyAndDetail;
    };
    // An empty request gives n+1 payout rows and no status. Asking for payout results adds one row
    // and a status, and the simulate flag adds the "(Simulation)" suffix to that status.
    const Case cases[] = {
        {{}, static_cast<std::size_t>(n + 1), std::nullopt, false},
        {{.payoutResults = true}, static_cast<std::size_t>(n + 2), "1.5sec.", false},
        {{.payoutResults = true, .simulate = true}, static_cast<std::size_t>(n + 2), "1.5sec. (Simulation)", false},
        {{.strategyAndDetail = true}, static_cast<std::size_t>(n + 1), std::nullopt, true},
    };
    for (const Case& c : cases) {
        const Session::ResultSnapshot s = Session::TakeResultSnapshot(c.request);
        // The snapshot's payout must match a direct PayoutRows call with the same flag.
        EXPECT_EQ(s.payout, Session::PayoutRows(c.request.payoutResults));
        EXPECT_EQ(s.payout.size(), c.payoutRows);
        EXPECT_EQ(s.payoutStatus, c.status);
        // These checks are ASSERTs because the lines below dereference the optionals.
        ASSERT_EQ(s.strategy.has_value(), c.strategyAndDetail);
        ASSERT_EQ(s.holdDetail.has_value(), c.strategyAndDetail);
        ASSERT_EQ(s.chart.has_value(), c.strategyAndDetail);
        if (!c.strategyAndDetail) continue;
        EXPECT_EQ(*s.strategy, Session::StrategyRows());
        EXPECT_EQ(*s.holdDetail, Session::HoldDetailRows());
        EXPECT_EQ(s.holdDetail->size(), static_cast<std::size_t>(n + 1));
        EXPECT_EQ(*s.chart, Session::TakeWindowChart());
        EXPECT_NE(s.chart->text.find("4RF Open (AKQJs)"), std::string::npos);
        // The chart is stamped with the rules key in force when it was taken.
        EXPECT_EQ(s.chart->rules, Module1::Rules_Key());
    }
}

// The rows hold the list's texts and the palette entry of their label, thinned
// as the list is; the quick build's rows are the entries asked for.
TEST_F(ResultSnapshot, StrategyRowsHoldTheirTextsAndColour) {
    // The first two entries are identical, and the expected rows below hold only one of them. Each
    // label's row carries its own palette entry: 1, 5 and 19.
    List({{"4RF Open (AKQJs)", 19.5}, {"4RF Open (AKQJs)", 19.5}, {"Flush", 6}, {"Nothing", 0.25}});
    const std::vector<Session::StrategyRow> rows = Session::StrategyRows();
    const std::vector<Session::StrategyRow> expected = {
        {{"AsKsQsJs2d", "AKQJ-", "4RF Open (AKQJs)", "19.5"}, 1},
        {{"AsKsQsJs2d", "AKQJ-", "Flush", "6"}, 5},
        {{"AsKsQsJs2d", "AKQJ-", "Nothing", "0.25"}, 19},
    };
    EXPECT_EQ(rows, expected);
    // The entries are asked for as 4, then 1, and come back in that order: the Nothing row, then
    // the first row.
    const std::vector<Session::StrategyRow> quick = Session::StrategyRowsOf({4, 1});
    ASSERT_EQ(quick.size(), 2u);
    EXPECT_EQ(quick[0], expected[2]);
    EXPECT_EQ(quick[1], expected[0]);
    // The copies outlive the engine's list, which the next run clears.
    Module_Count::Analyze_Initialize();
    EXPECT_EQ(rows, expected);
    // After the reset, entry 1 has an empty strategy text. The vector taken before is unchanged.
    EXPECT_EQ(Session::StrategyRowsOf({1})[0].cells[0], "");
}

}  // namespace
