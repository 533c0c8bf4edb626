// "Refurbish" with the "Array Methd" box on, from the expert action: an
// array chart of game 1 is read, re-rated and written again.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "rules/rule_loading.h"
#include "session/startup.h"
#include "session/window2_run.h"
#include "state/array_strategy_state.h"
#include "state/game_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"
#include "state/totals.h"
#include "state/window_state.h"
#include "support/recording_host.h"

namespace {

class RefurbishArray : public testing::Test {
protected:
    void SetUp() override {
        Module1::Main_Steps();
        // The chart names of a run without a batch job (a batch run names them
        // after its job).
        Module2::fname_str_elem = "Elem_Strategy";
        Module2::fname_str_genius = "Strategy_Genius";
        Module_Count::gamekind = 1;
        ASSERT_TRUE(Module1::Set_Rule_Batch());
        Module2::F_ArrayMethod = true;
        Window2::F_CreateRefurbishLog = true;
        Window2::k_Strategies = 50000;
        Module2::fname_str_genius = "Strategy_Genius";
        host.messages.clear();
    }
    void TearDown() override {
        Module2::F_ArrayMethod = false;
        Window2::F_CreateRefurbishLog = false;
    }
    bool Exists(const char* name) const { return std::filesystem::exists(host.folder / name); }

    TestSupport::RecordingHost host;
};

TEST_F(RefurbishArray, ReadsReratesAndWritesItsFiles) {
    // A dealt royal kept whole and a hand of nothing; weights cover the deck.
    std::ofstream(host.folder / "Strategy_Genius", std::ios::binary)
        << "JACKS OR BETTER\t1\n---\n"
           "1\t10\t11\t12\t13\tAsTsJsQsKs\t4\t31\t0\n"
           "3\t10\t17\t32\t47\t3sTs4d6c8h\t2598956\t0\t0\n"
           "//end\n";
    ASSERT_TRUE(Window2::run_expert_action(Window2::ExpertAction::Refurbish));
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    for (const char* f : {"Strategy_Genius_R", "Elem_Strategy_R", "Detail_R", "RefurbishLog_Genius"})
        EXPECT_TRUE(Exists(f)) << f;
    EXPECT_FALSE(Exists("Strategy_F_R"));
    EXPECT_EQ(Module2::N_strategy_lastEV(31), 1);
    EXPECT_EQ(Module2::N_strategy_lastEV(0), 1);
    double total = 0;
    for (Integer j = 1; j <= Module1::N_HandswithReturn; ++j) total += Module_Count::Total_Count(j);
    EXPECT_NEAR(total, 2598960.0, 1e-6);
    // The royal's four deals are kept whole: the only final hands of five
    // cards kept, all in the first row.
    for (Integer j = 1; j <= Module1::N_HandswithReturn; ++j)
        EXPECT_EQ(Module_Count::Total_Count_d(j, 5), j == 1 ? 4.0 : 0.0) << j;
    const double ret = Window2::r_totalpayout;
    Window2::Calc_Gamepayout();
    EXPECT_EQ(Window2::r_totalpayout, ret);
    EXPECT_GT(ret, 0.0);
    EXPECT_TRUE(Window2::LastRunCounted());
    EXPECT_EQ(Window2::k_Progress, -1);
}

TEST_F(RefurbishArray, ABadChartChangesNothing) {
    std::ofstream(host.folder / "Strategy_Genius", std::ios::binary) << "x\n---\n1\t2\t3\n//end\n";
    EXPECT_FALSE(Window2::run_expert_action(Window2::ExpertAction::Refurbish));
    EXPECT_EQ(host.messages, std::vector<std::string>{"Strategy_Genius line 3 is not a strategy element line."});
    for (const char* f : {"Strategy_Genius_R", "Elem_Strategy_R", "Detail_R", "RefurbishLog_Genius"})
        EXPECT_FALSE(Exists(f)) << f;
    EXPECT_FALSE(Window2::LastRunCounted());
}

}  // namespace
