// A batch job's restore brings its pays back and, with them, the rank orders
// the wild-card evaluators follow; the array-method tables' key then tells
// whether the tables still serve. A job keeps every rule its run reads: the
// joker multiplier for both methods and the power-aces switch.
#include <gtest/gtest.h>

#include <optional>

#include "rules/batch_queue.h"
#include "rules/joker_pay.h"
#include "rules/rule_loading.h"
#include "rules/rules_key.h"
#include "session/window2_run.h"
#include "state/game_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"
#include "state/settings_state.h"
#include "support/recording_host.h"

namespace {

class BatchRestore : public ::testing::Test {
protected:
    void SetUp() override {
        Module_Count::gamekind = 21;  // two jokers: trips by rank group
        ASSERT_TRUE(Module1::Set_Rule_Batch());
        for (Integer g = 1; g <= 4; ++g) Module1::RHO_Order_3K(g) = g;
        job.gamekind = 21;
        job.rho.Redim(Module1::N_HandswithReturn * 3);
        for (Integer r = 1; r <= Module1::N_HandswithReturn; ++r) job.rho(r) = Module1::RHO(r);
        for (Integer k = 1; k <= 3; ++k) job.joker_multiplier(k) = 1;
        // The jacks-to-kings trips (row 16) pay most, the fives-to-tens
        // (row 17) next: the order becomes 2, 3, 1, 4.
        job.rho(15) = 3;
        job.rho(16) = 9;
        job.rho(17) = 5;
        job.rho(18) = 2;
        Module1::batchjoblist.assign(2, C_GameAnalysis{});
        Module1::batchjoblist[1] = job;
    }
    void TearDown() override {
        Module1::batchjoblist.resize(1);
        // A restore writes the job's options and file names over the ones in
        // force: later tests start from what this one found.
        Module2::fname_str_elem = saved.elem;
        Module2::fname_str_genius = saved.genius;
        Module2::F_SetFullPayTable = saved.fullPayTable;
        Module1::HighPair = saved.highPair;
        Module1::J_PayMulti = saved.jokerMulti;
        Module1::A_PayMulti = saved.powerMulti;
        Module1::B_PayAdd = saved.payAdd;
        Module_Count::qualifiedquads = saved.quads;
        Module_Count::qualifiedpowercard = saved.powerCards;
    }
    struct Saved {
        String elem = Module2::fname_str_elem;
        String genius = Module2::fname_str_genius;
        bool fullPayTable = Module2::F_SetFullPayTable;
        Integer highPair = Module1::HighPair;
        decltype(Module1::J_PayMulti) jokerMulti = Module1::J_PayMulti;
        decltype(Module1::A_PayMulti) powerMulti = Module1::A_PayMulti;
        decltype(Module1::B_PayAdd) payAdd = Module1::B_PayAdd;
        decltype(Module_Count::qualifiedquads) quads = Module_Count::qualifiedquads;
        decltype(Module_Count::qualifiedpowercard) powerCards = Module_Count::qualifiedpowercard;
    } const saved;  // taken before SetUp changes anything
    C_GameAnalysis job;
    TestSupport::RecordingHost host;
};

TEST_F(BatchRestore, RestoredPaysOfTheSameGameDeriveTheRankOrderAgain) {
    Module2::F_AlreadyFillArray = true;
    Window2::Read_BatchData(1);
    EXPECT_EQ(Module1::RHO(16), 9);
    EXPECT_EQ(Module1::RHO_Order_3K(1), 2);
    EXPECT_EQ(Module1::RHO_Order_3K(2), 3);
    EXPECT_EQ(Module1::RHO_Order_3K(3), 1);
    EXPECT_EQ(Module1::RHO_Order_3K(4), 4);
    EXPECT_FALSE(Module2::F_AlreadyFillArray);  // the tables were built for the old order
    // The same job once more changes nothing the tables depend on.
    Module2::F_AlreadyFillArray = true;
    Window2::Read_BatchData(1);
    EXPECT_TRUE(Module2::F_AlreadyFillArray);
}

TEST_F(BatchRestore, AJobOfAnotherGameLoadsItAndDerivesTheOrderFromItsPays) {
    Module_Count::gamekind = 1;
    ASSERT_TRUE(Module1::Set_Rule_Batch());
    Window2::Read_BatchData(1);
    EXPECT_EQ(Module_Count::gamekind, 21);
    EXPECT_EQ(Module1::RHO_Order_3K(1), 2);
    EXPECT_EQ(Module1::RHO_Order_3K(3), 1);
}

// Jobs queued through "Add Batch", then restored after the rules in force
// have changed: each restore puts back the rules of its job.
class BatchJobRules : public ::testing::Test {
protected:
    void SetUp() override {
        Module1::n_BatchJobs = 0;
        Module1::batchjoblist.resize(1);
        Module2::F_PowerAces = false;
        Module2::F_SetFullPayTable = false;
    }
    void TearDown() override {
        SetUp();
        Load(1);
        // A restore names the charts after its job.
        Module2::fname_str_elem = elem;
        Module2::fname_str_genius = genius;
    }
    static void Load(Integer game) {
        Module_Count::gamekind = game;
        ASSERT_TRUE(Module1::Set_Rule_Batch());
    }
    const String elem = Module2::fname_str_elem;
    const String genius = Module2::fname_str_genius;
    TestSupport::RecordingHost host;
};

TEST_F(BatchJobRules, AJobRunsWithThePowerAcesSwitchItWasQueuedWith) {
    struct Job {
        Integer game;
        bool powerAces;
    };
    const Job jobs[] = {{12, true}, {12, false}, {13, true}, {13, false}};
    std::vector<String> keys;
    for (const Job& j : jobs) {
        Load(j.game);
        Module2::F_PowerAces = j.powerAces;
        keys.push_back(Module1::Rules_Key());
        Window_Main::add_batchlist();
    }
    for (const bool switchNow : {false, true}) {
        for (Integer k = 1; k <= Module1::n_BatchJobs; ++k) {
            const Job& j = jobs[k - 1];
            SCOPED_TRACE("job " + std::to_string(k) + " of game " + std::to_string(j.game) + ", switch now " +
                         std::to_string(switchNow));
            Load(1);
            Module2::F_PowerAces = switchNow;
            Window2::Read_BatchData(k);
            EXPECT_EQ(Module2::F_PowerAces, j.powerAces);
            EXPECT_EQ(Module1::Rules_Key(), keys[static_cast<std::size_t>(k - 1)]);
        }
    }
}

// A job keeps the joker multipliers in force when it was queued, for both
// methods: J_PayMulti(1), which prices the hands made with one joker, and
// the row multipliers, which the charts carry (the same value wherever a
// road set it; games 39 and 40 load them apart). Restored over game 1 or
// over its own game with other multipliers in force.
TEST_F(BatchJobRules, AJobRestoresTheJokerMultipliersItWasQueuedWith) {
    struct Case {
        Integer game;
        std::optional<Double> multiplier;  // set as the dialog sets it; none: as loaded
    };
    const Case cases[] = {{14, 2.0}, {15, 0.5}, {16, 3.0}, {17, 2.0}, {39, std::nullopt}};
    for (const Case& c : cases) {
        Load(c.game);
        if (c.multiplier) Module1::SetJokerMultiplier(*c.multiplier);
        const Double jokerMulti = Module1::J_PayMulti(1), rowMulti = Module1::RHOM(1);
        Window_Main::add_batchlist();
        for (const Integer before : {1, c.game}) {
            SCOPED_TRACE("game " + std::to_string(c.game) + " restored over game " + std::to_string(before));
            Load(before);
            Module1::SetJokerMultiplier(7);
            Window2::Read_BatchData(Module1::n_BatchJobs);
            EXPECT_EQ(Module1::J_PayMulti(1), jokerMulti);
            for (Integer r = 1; r <= Module1::N_HandswithReturn; ++r) EXPECT_EQ(Module1::RHOM(r), rowMulti) << "row " << r;
        }
    }
}

}  // namespace
