// Queueing batch jobs: each job is a snapshot of the game, its pays and its
// option values, numbered in order and named after the game and its number.
#include <gtest/gtest.h>

#include <string>

#include "rules/batch_queue.h"
#include "rules/rule_loading.h"
#include "state/game_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"
#include "state/settings_state.h"

namespace {

// Every test starts and ends with a fresh queue. batchjoblist keeps one unused element at index 0,
// so job n sits at index n, and the full paytable flag is off.
class BatchQueue : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        Module1::batchjoblist.assign(1, C_GameAnalysis{});
        Module1::n_BatchJobs = 0;
        Module2::F_SetFullPayTable = false;
    }
    static void Load(Integer game) {
        Module_Count::gamekind = game;
        // Set_Rule_Batch loads the rules of gamekind into the module state that add_batchlist
        // copies; a failed load stops the test.
        ASSERT_TRUE(Module1::Set_Rule_Batch());
    }
    // at() makes a missing job fail with an exception instead of reading past the list.
    static const C_GameAnalysis& Job(Integer n) { return Module1::batchjoblist.at(static_cast<std::size_t>(n)); }
};

TEST_F(BatchQueue, JobsAreNumberedInOrderAndNamedAfterTheGame) {
    Load(1);
    struct Case {
        Integer queuedBefore;
        const char* number;
    };
    // The job number is padded to two digits and widens past that: 8 jobs queued before give 09,
    // and 99 give 100.
    const Case cases[] = {{0, "01"}, {8, "09"}, {11, "12"}, {99, "100"}, {1233, "1234"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        Reset();
        Module1::n_BatchJobs = c.queuedBefore;
        // add_batchlist numbers the new job from n_BatchJobs, so the preset count decides its
        // number.
        Window_Main::add_batchlist();
        const Integer n = c.queuedBefore + 1;
        EXPECT_EQ(Module1::n_BatchJobs, n);
        ASSERT_EQ(Module1::batchjoblist.size(), static_cast<std::size_t>(n) + 1);
        // Elements 1 and 2 of outfilename name the two outputs, element 0 stays empty, and the
        // prefix is the short name game 1 loads.
        EXPECT_EQ(Job(n).outfilename(1), std::string("JB-") + c.number + "-Elem_Strategy");
        EXPECT_EQ(Job(n).outfilename(2), std::string("JB-") + c.number + "-Strategy_Genius");
        EXPECT_EQ(Job(n).outfilename(0), "");
    }
}

TEST_F(BatchQueue, TheJobHoldsEveryValueInForce) {
    Load(58);
    Module1::HighPair = 9;
    for (Integer i = 1; i <= 3; ++i) Module_Count::qualifiedquads(i) = 10 + i;
    for (Integer i = 1; i <= 3; ++i) Module1::J_PayMulti(i) = 1.5 * i;
    Module1::B_PayAdd(4) = 80;
    Module1::B_PayAdd(19) = 30;
    Module1::B_PayAdd(0) = 400;
    for (Integer i = 1; i <= 2; ++i) Module1::A_PayMulti(i) = 2.5 * i;
    for (Integer i = 1; i <= 2; ++i) Module_Count::qualifiedpowercard(i) = 20 + i;
    const Integer n = Module1::N_HandswithReturn;
    // RHO is set only from 1 to n - 1, so element n stays 0 and shows whether the job copies the
    // whole range.
    for (Integer r = 1; r < n; ++r) Module1::RHO(r) = 100.0 + r;

    Window_Main::add_batchlist();
    const C_GameAnalysis& job = Job(1);
    EXPECT_EQ(job.gamekind, 58);
    EXPECT_EQ(job.highpairrank, 9);
    for (Integer i = 1; i <= 3; ++i) EXPECT_EQ(job.qualifiedrank(i), 10 + i);
    for (Integer i = 1; i <= 3; ++i) EXPECT_EQ(job.joker_multiplier(i), 1.5 * i);
    // B_PayAdd elements 4, 19 and 0 go to pa_4A, pa_3A and pa_2bA in turn.
    EXPECT_EQ(job.pa_4A, 80);
    EXPECT_EQ(job.pa_3A, 30);
    EXPECT_EQ(job.pa_2bA, 400);
    for (Integer i = 1; i <= 2; ++i) EXPECT_EQ(job.pa_multiplier(i), 2.5 * i);
    for (Integer i = 1; i <= 2; ++i) EXPECT_EQ(job.qualifiedcard(i), 20 + i);
    EXPECT_FALSE(job.f_setfullpaytable);
    ASSERT_EQ(job.rho.UBound(), n);
    EXPECT_EQ(job.rho(0), 0.0);
    for (Integer r = 1; r < n; ++r) EXPECT_EQ(job.rho(r), 100.0 + r);
    EXPECT_EQ(job.rho(n), 0.0);
    // Results and run time start at 0, the status is 0 and the job is marked for submission.
    EXPECT_EQ(job.gamepayout, 0.0);
    EXPECT_EQ(job.status, 0);
    EXPECT_EQ(job.outfilename(1), Module1::Rule_Name_S + "-01-Elem_Strategy");
    EXPECT_EQ(job.gamerulename, Module1::Rule_Name);
    EXPECT_FALSE(job.gamerulename.empty());
    EXPECT_EQ(job.n_hand, n);
    EXPECT_EQ(job.duration, 0.0);
    EXPECT_TRUE(job.submit);
    // Element 0 of every array stays unused.
    EXPECT_EQ(job.qualifiedrank(0), 0);
    EXPECT_EQ(job.joker_multiplier(0), 0.0);
    EXPECT_EQ(job.pa_multiplier(0), 0.0);
    EXPECT_EQ(job.qualifiedcard(0), 0);
}

// The pays of every joker block go with the job when the full paytable is
// on; a game without jokers has one block.
TEST_F(BatchQueue, TheFullPaytableStoresEveryBlock) {
    struct Case {
        Integer game;
        bool full;
        Integer blocks;
    };
    // With the full paytable on, RHO holds N_Jokers + 1 blocks of N_HandswithReturn pays. Games
    // 14, 21 and 28 expect 2, 3 and 4 blocks, while the flag off or a game without jokers keeps
    // one block.
    const Case cases[] = {{14, true, 2}, {14, false, 1}, {21, true, 3}, {28, true, 4}, {1, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.game) + (c.full ? " full" : " plain"));
        Reset();
        Load(c.game);
        Module2::F_SetFullPayTable = c.full;
        const Integer n = Module1::N_HandswithReturn;
        // Distinct values (0.25 per index) across every block show that each block is stored at
        // its own offset.
        for (Integer i = 1; i <= (Module1::N_Jokers + 1) * n; ++i) Module1::RHO(i) = 0.25 * i;
        Window_Main::add_batchlist();
        const C_GameAnalysis& job = Job(1);
        EXPECT_EQ(job.f_setfullpaytable, c.full);
        ASSERT_EQ(job.rho.UBound(), c.blocks * n);
        for (Integer i = 1; i <= c.blocks * n; ++i) EXPECT_EQ(job.rho(i), 0.25 * i) << i;
    }
}

TEST_F(BatchQueue, JobsAreIndependentSnapshots) {
    Load(1);
    Window_Main::add_batchlist();
    const Double first = Module1::RHO(1);
    // Changing RHO after the first job is queued must not reach the copy job 1 holds.
    Module1::RHO(1) = first + 7;
    Load(3);
    Window_Main::add_batchlist();
    EXPECT_EQ(Job(1).rho(1), first);
    EXPECT_EQ(Job(1).gamekind, 1);
    EXPECT_EQ(Job(2).gamekind, 3);
    EXPECT_EQ(Job(2).outfilename(1), Module1::Rule_Name_S + "-02-Elem_Strategy");
}

TEST_F(BatchQueue, ANumberIsGivenAgainAfterTheLastJobWasRemoved) {
    Load(1);
    Window_Main::add_batchlist();
    Window_Main::add_batchlist();
    const std::string second = Job(2).outfilename(2);
    Module1::batchjoblist.pop_back();  // "Delete Last"
    // Dropping the last element and lowering the count by hand makes the next job reuse number 02,
    // so its output names repeat exactly.
    Module1::n_BatchJobs = 1;
    Window_Main::add_batchlist();
    EXPECT_EQ(Module1::n_BatchJobs, 2);
    EXPECT_EQ(Job(2).outfilename(2), second);
}

TEST_F(BatchQueue, OutputNamesNeverHoldAPathSeparator) {
    Load(60);
    for (const char* shortName : {"DDB/DDQ", "A\\B", "../up"}) {
        SCOPED_TRACE(shortName);
        Reset();
        Module1::Rule_Name_S = shortName;
        Window_Main::add_batchlist();
        for (Integer i = 1; i <= 2; ++i) {
            EXPECT_EQ(Job(1).outfilename(i).find('/'), std::string::npos);
            EXPECT_EQ(Job(1).outfilename(i).find('\\'), std::string::npos);
        }
    }
    // FileNameFromGameName turns the separator into an underscore.
    EXPECT_EQ(Module1::FileNameFromGameName("DDB/DDQ"), "DDB_DDQ");
}

}  // namespace
