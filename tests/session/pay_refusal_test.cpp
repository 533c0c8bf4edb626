// Pays the array method's exact scale cannot hold are refused on every road
// into its tables, as the hand window refuses them: a game run (with and
// without the strategy build), a batch job and "Refurbish". A refusal shows
// the message, counts nothing and changes no file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "arraymethod/strategy_build_genius.h"
#include "platform/run_control.h"
#include "rules/batch_queue.h"
#include "rules/rule_loading.h"
#include "session/startup.h"
#include "session/window2_run.h"
#include "state/array_strategy_state.h"
#include "state/batch_job.h"
#include "state/game_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"
#include "state/settings_state.h"
#include "state/strategy_state.h"
#include "state/totals.h"
#include "state/window_state.h"
#include "support/recording_host.h"

namespace {

enum class Road { GameRun, GameRunWithBuild, BatchJob, Refurbish };

const char* Name(Road road) {
    switch (road) {
        case Road::GameRun: return "game run";
        case Road::GameRunWithBuild: return "game run with build";
        case Road::BatchJob: return "batch job";
        case Road::Refurbish: return "Refurbish";
    }
    return "";
}

// A paytable the scale cannot hold: a pay of row 1 and the multiplier of
// one joker or power card; the first result index whose pay is refused is
// row 1 of `block`.
struct Paytable {
    Integer game;
    Double pay;
    Double multiplier;
    Integer block;
    const char* what;
};

const Paytable kPaytables[] = {
    {14, 1e9, 1e9, 1, "one joker: block 1 pays 10^18"},
    {45, 1e9, 1e9, 1, "power cards: block 1 pays 10^18"},
    // L = 21,187,600 holds whole pays up to 425,116,542 only.
    {28, 5e8, 1, 0, "three jokers: 5e8 x L passes 2^53"},
};

class PayRefusal : public ::testing::Test {
protected:
    void SetUp() override {
        Module1::Main_Steps();
        Module1::V_Sound = 0;
        Module2::F_ArrayMethod = true;
        Module2::F_PowerAces = false;
        Module2::F_SetFullPayTable = false;
        Window2::F_BuildPerfectStrategy = false;
        Window2::F_BuildStrategyAndDetail = false;
        Window2::F_CreateRefurbishLog = true;
        Window2::k_Strategies = 50000;
        Window2::RegisterArrayStrategyBuild(Module2::Build_Strategy_Genius);
        std::filesystem::create_directories(host.folder / "results");
        Window_Main::resultsfolderloc = (host.folder / "results" / "").string();
        Module1::n_BatchJobs = 0;
        Module1::batchjoblist.resize(1);
        // Files of an earlier run under every name a run, a job's build or a
        // re-rating writes: a refusal must leave each byte as it is.
        for (const char* f : {"Strategy_F0", "Strategy_Genius_R", "Elem_Strategy_R", "Detail_R",
                              "RefurbishLog_Genius", "Elem_Strategy", "CheckWrite"})
            std::ofstream(host.folder / f, std::ios::binary) << "earlier " << f << "\n";
    }
    void TearDown() override {
        Window2::RegisterArrayStrategyBuild(nullptr);
        Platform::ResetRunRequests();
        Module2::F_ArrayMethod = false;
        Window2::F_BuildStrategyAndDetail = false;
        Window2::F_CreateRefurbishLog = false;
        Module1::n_BatchJobs = 0;
        Module1::batchjoblist.resize(1);
        Window_Main::resultsfolderloc.clear();
        Module2::fname_str_elem = "Elem_Strategy";
        Module2::fname_str_genius = "Strategy_Genius";
        Module1::J_PayMulti = saved.jokerMulti;
        Module1::A_PayMulti = saved.powerMulti;
        Module_Count::Totals_Record = {};
    }
    // Every file under the test's folder with its bytes.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(host.folder)) {
            if (!entry.is_regular_file()) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            files[std::filesystem::relative(entry.path(), host.folder).string()] = bytes.str();
        }
        return files;
    }
    // Loads the game with the paytable's pay and multipliers.
    void Load(const Paytable& p) {
        Module_Count::gamekind = p.game;
        ASSERT_TRUE(Module1::Set_Rule_Batch());
        Module1::RHO(1) = p.pay;
        Module1::J_PayMulti(1) = p.multiplier;
        Module1::A_PayMulti(1) = p.multiplier;
        Module2::fname_str_elem = "Elem_Strategy";
        Module2::fname_str_genius = "Strategy_Genius";
    }

    struct Saved {
        decltype(Module1::J_PayMulti) jokerMulti = Module1::J_PayMulti;
        decltype(Module1::A_PayMulti) powerMulti = Module1::A_PayMulti;
    } const saved;
    TestSupport::RecordingHost host;
};

TEST_F(PayRefusal, EveryArrayRoadRefusesAndWritesNothing) {
    for (const Paytable& p : kPaytables) {
        for (Road road : {Road::GameRun, Road::GameRunWithBuild, Road::BatchJob, Road::Refurbish}) {
            SCOPED_TRACE(std::string(p.what) + ", " + Name(road));
            Load(p);
            const String refusal = "The pay of result " +
                                   std::to_string(1 + p.block * Module1::N_HandswithReturn) +
                                   " cannot be valued exactly.";
            // A chart of the game for "Refurbish" to read.
            std::ofstream(host.folder / "Strategy_Genius", std::ios::binary)
                << Module1::Rule_Name << "\t" << p.game << "\n---\n1\t10\t11\t12\t13\tAsTsJsQsKs\t4\t31\t0\n//end\n";
            if (road == Road::BatchJob) {
                Window_Main::add_batchlist();
                // The runner loads the job's own rules: another game in force
                // first shows that it does.
                Module_Count::gamekind = 1;
                ASSERT_TRUE(Module1::Set_Rule_Batch());
            }
            Window2::F_BuildStrategyAndDetail = road == Road::GameRunWithBuild;
            // The totals and the element store of an earlier run.
            Module_Count::Totals_Record = {1, true, 0, Module_Count::ResultBlocks::None, 0};
            Module_Count::Total_Count(1) = 123;
            const Integer elements = Module2::N_strategy_lastEV(31);
            const long list = Module_Count::elem_Strategy.UBound();
            const auto before = Files();
            host.messages.clear();
            // Whatever starts counting is stopped at its first check point.
            Platform::RequestAbort();
            bool ran = false;
            EXPECT_NO_THROW({
                switch (road) {
                    case Road::GameRun:
                    case Road::GameRunWithBuild:
                    case Road::BatchJob: Window2::run_batchjobs(); break;
                    case Road::Refurbish: ran = Window2::run_expert_action(Window2::ExpertAction::Refurbish); break;
                }
            });
            Platform::ResetRunRequests();
            EXPECT_FALSE(ran);
            EXPECT_EQ(host.messages, std::vector<std::string>{refusal});
            EXPECT_EQ(Files(), before);
            EXPECT_FALSE(Window2::LastRunCounted());
            EXPECT_EQ(Module_Count::Totals_Record.game, 1);
            EXPECT_EQ(Module_Count::Total_Count(1), 123);
            EXPECT_EQ(Module2::N_strategy_lastEV(31), elements);
            EXPECT_EQ(Module_Count::elem_Strategy.UBound(), list);
            EXPECT_EQ(Window2::k_Progress, -1);
            if (road == Road::BatchJob) {
                // A refused job reports no return: it is not done and keeps
                // no result.
                const C_GameAnalysis& job = Module1::batchjoblist.at(1);
                EXPECT_EQ(job.status, 0);
                EXPECT_EQ(job.gamepayout, 0.0);
                EXPECT_EQ(job.duration, 0.0);
                EXPECT_FALSE(job.submit);
                Module1::n_BatchJobs = 0;
                Module1::batchjoblist.resize(1);
            }
        }
    }
}

}  // namespace
