// The table fill on four threads against one for deuces wild, the decks with jokers, the
// qualified power cards (Q = 90) and the power aces: the same cells byte for
// byte.
#include <gtest/gtest.h>

#include "fill_tables.h"

namespace ArrayTest {
namespace {

struct FillCase {
    Integer game;
    bool powerAces;
};

class ParallelFillHeavy : public ::testing::TestWithParam<FillCase> {
protected:
    void TearDown() override {
        Module_Count::SetRunThreads(0);
        LoadGame(1);
    }
    TestSupport::RecordingHost host;
};

TEST_P(ParallelFillHeavy, FourThreadsFillTheCellsOneFills) {
    const FillCase c = GetParam();
    const TablesImage one = FilledOn(1, c.game, {}, c.powerAces);
    const TablesImage four = FilledOn(4, c.game, {}, c.powerAces);
    EXPECT_FALSE(one.quadruples.empty());
    EXPECT_EQ(one.all, four.all);
    EXPECT_TRUE(one.singles == four.singles);
    EXPECT_TRUE(one.pairs == four.pairs);
    EXPECT_TRUE(one.triples == four.triples);
    EXPECT_TRUE(one.quadruples == four.quadruples);
    EXPECT_TRUE(host.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Decks, ParallelFillHeavy,
                         ::testing::Values(FillCase{31, false}, FillCase{14, false}, FillCase{21, false}, FillCase{28, false},
                                           FillCase{45, false}, FillCase{12, true}),
                         [](const auto& info) {
                             return "Game" + std::to_string(info.param.game) +
                                    (info.param.powerAces ? "PowerAces" : "");
                         });

}  // namespace
}  // namespace ArrayTest
