// The wild-card rank order the pay schedule derives from the pays of the
// ranked three and four of a kind, in the plain and the full paytable layout.
#include <gtest/gtest.h>

#include "rules/rule_loading.h"
#include "session/pay_schedule.h"
#include "state/game_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"
#include "support/recording_host.h"

namespace {

class PayRankOrder : public ::testing::Test {
protected:
    void SetUp() override { Module2::F_SetFullPayTable = false; }
    void TearDown() override { Module2::F_SetFullPayTable = false; }
    // Loads a game's rules and default pays.
    void selectGame(Integer game) {
        Module_Count::gamekind = game;
        ASSERT_TRUE(Module1::Set_Rule_Batch());
    }
    TestSupport::RecordingHost host;
};

TEST_F(PayRankOrder, WildRankOrderFollowsTheTripsPays) {
    struct Case {
        Double pays[4];
        Integer order[4];
    };
    const Case cases[] = {
        {{5, 5, 9, 5}, {3, 2, 1, 4}},
        {{4, 3, 3, 4}, {1, 4, 3, 2}},
        {{2, 2, 2, 2}, {1, 2, 3, 4}},
        {{1, 2, 3, 4}, {4, 3, 2, 1}},
    };
    for (Integer game : {21, 25, 28}) {
        selectGame(game);
        for (const Case& c : cases) {
            for (int g = 1; g <= 4; ++g) Module1::RHO(14 + g) = c.pays[g - 1];
            Window_Main::Set_RHO_Order();
            for (int g = 1; g <= 4; ++g) EXPECT_EQ(Module1::RHO_Order_3K(g), c.order[g - 1]) << game << " " << g;
        }
    }
    // Game 28 orders its quads too, from rows 8..11.
    for (const Case& c : cases) {
        for (int g = 1; g <= 4; ++g) Module1::RHO(7 + g) = c.pays[g - 1];
        Window_Main::Set_RHO_Order();
        for (int g = 1; g <= 4; ++g) EXPECT_EQ(Module1::RHO_Order_4K(g), c.order[g - 1]);
    }
}

TEST_F(PayRankOrder, WildRankOrderIsLeftAloneInOtherGames) {
    for (Integer game : {1, 14, 31}) {
        selectGame(game);
        Module1::RHO_Order_3K.Fill(7);
        Module1::RHO_Order_4K.Fill(7);
        for (int g = 1; g <= 4; ++g) Module1::RHO(14 + g) = g;
        Window_Main::Set_RHO_Order();
        EXPECT_EQ(Module1::RHO_Order_3K(1), 7);
        EXPECT_EQ(Module1::RHO_Order_4K(1), 7);
    }
}

TEST_F(PayRankOrder, FullLayoutReadsTheRankedRowsOfTheirBlock) {
    selectGame(21);
    Module2::F_SetFullPayTable = true;
    const Integer n = Module1::N_HandswithReturn;
    const Double pays[] = {5, 5, 9, 5};
    for (int g = 1; g <= 4; ++g) {
        Module1::RHO(14 + g) = 1;            // block 0: ignored
        Module1::RHO(14 + g + 2 * n) = pays[g - 1];
    }
    Window_Main::Set_RHO_Order();
    EXPECT_EQ(Module1::RHO_Order_3K(1), 3);
    // A game without jokers has only block 0 to read.
    selectGame(26);
    for (int g = 1; g <= 4; ++g) Module1::RHO(14 + g) = pays[g - 1];
    Window_Main::Set_RHO_Order();
    EXPECT_EQ(Module1::RHO_Order_3K(1), 3);
    EXPECT_EQ(Module1::RHO_Order_3K(4), 4);
}

}  // namespace
