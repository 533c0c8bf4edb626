// The table fill on several threads against the fill on one: the same cells
// byte for byte, progress from 0 to 100, and the failures of the one-thread
// fill (an abort, a hand without a result index) with the same outcome.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "analysis/deal_run.h"
#include "fill_tables.h"

namespace ArrayTest {
namespace {

class ParallelFill : public ::testing::Test {
protected:
    void TearDown() override {
        Module_Count::SetRunThreads(0);
        Platform::ResetRunRequests();
        LoadGame(1);
    }
    TestSupport::RecordingHost host;
};

// (The decks with jokers, Q = 90 and the power aces: the heavy tests.)
TEST_F(ParallelFill, FourThreadsFillTheCellsOneFills) {
    for (const Integer game : {1}) {
        SCOPED_TRACE(game);
        const TablesImage one = FilledOn(1, game);
        std::vector<Integer> percents;
        const TablesImage four = FilledOn(4, game, [&](Integer p) { percents.push_back(p); });
        EXPECT_TRUE(one == four);
        EXPECT_EQ(one.all, four.all);
        ASSERT_GE(percents.size(), 2u);
        EXPECT_EQ(percents.front(), 0);
        EXPECT_EQ(percents.back(), 100);
        EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
        EXPECT_TRUE(host.messages.empty());
    }
}

// Several hand ids without a result index: the message names the one of the
// first such hand of the deck, as the one-thread fill's does.
TEST_F(ParallelFill, AHandWithoutAResultIndexIsTheFirstOneThreadMeets) {
    std::vector<std::string> messages[2];
    for (const Integer threads : {1, 4}) {
        LoadGame(1);
        for (Integer id = 1; id <= Module1::kMaxHandId; ++id)
            if (id != 8 && Module1::InvRH(id) >= 1 && Module1::InvRH(id) <= 4) Module1::InvRH(id) = 0;
        host.messages.clear();
        Module_Count::SetRunThreads(threads);
        EXPECT_FALSE(Module2::Prepare_Genius());
        EXPECT_FALSE(Module2::F_AlreadyFillArray);
        messages[threads == 1 ? 0 : 1] = host.messages;
    }
    ASSERT_EQ(messages[0].size(), 1u);
    EXPECT_EQ(messages[0], messages[1]);
}

TEST_F(ParallelFill, AnAbortLeavesTheTablesStale) {
    LoadGame(1);
    Module_Count::SetRunThreads(4);
    std::vector<Integer> percents;
    EXPECT_THROW(Module2::Prepare_Genius([&](Integer p) {
                     percents.push_back(p);
                     if (p >= 10) Platform::RequestAbort();
                 }),
                 Platform::AnalysisAborted);
    Platform::ResetRunRequests();
    EXPECT_FALSE(Module2::F_AlreadyFillArray);
    EXPECT_LT(percents.back(), 100);
    EXPECT_TRUE(host.messages.empty());
}

}  // namespace
}  // namespace ArrayTest
