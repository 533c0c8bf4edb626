#pragma once
// What every strategy build after a whole-game chart run of a 52-card game
// must leave: no stored EV contradicted, the listed and hold-0 weights
// covering every deal, the list in EV order, both chart files, and the
// game's return in r_totalpayout as the totals give it.
#include <gtest/gtest.h>

#include <filesystem>

#include "analysis/game_analysis.h"
#include "analysis/strategy_build.h"
#include "state/game_state.h"
#include "state/strategy_state.h"
#include "state/totals.h"
#include "state/window_state.h"
#include "support/recording_host.h"

namespace StrategyBuildChecks {

// The return as the game window computes it from block 0 of the totals.
inline double TotalsReturn() {
    using Module_Count::Total_Count;
    const Integer n = Module1::N_HandswithReturn;
    double s = 0.0;
    for (Integer j = 1; j <= n; ++j) s += Total_Count(j);
    double r = 0.0;
    for (Integer j = 1; j <= n; ++j) r += Total_Count(j) * Module1::RHO(j) / s;
    return r;
}

inline void BuildAndCheck(const Module_Count::DealDriver& driver, TestSupport::RecordingHost& host) {
    using namespace Module_Count;
    host.messages.clear();
    Window2::r_totalpayout = -1;
    Build_Strategy(driver);
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    Integer elements = 0;
    for (Integer h = 0; h <= 31; ++h) elements += N_Strategy_lastEV(h);
    EXPECT_EQ(totalanalyzehand, elements);
    EXPECT_EQ(handcount, elements);
    long weights = 0;
    for (Integer j = 1; j <= N_Strategy_lastEV(0); ++j) weights += count(0, j);
    for (Integer e = 1; e <= totalstrategycount; ++e) weights += elem_count(e);
    EXPECT_EQ(weights, 2598960);
    for (Integer r = 1; r < totalstrategycount; ++r)
        ASSERT_GE(elem_EV(sortlabels(r)), elem_EV(sortlabels(r + 1))) << r;
    EXPECT_EQ(Window2::r_totalpayout, TotalsReturn());
    EXPECT_TRUE(std::filesystem::exists(host.folder / "Strategy_F"));
    EXPECT_TRUE(std::filesystem::exists(host.folder / "Elem_Strategy"));
}

}  // namespace StrategyBuildChecks
