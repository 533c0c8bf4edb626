// Whole runs of the array method on four threads against one, a game of each
// deal set: the 52-card suit classes, the decks of one, two and three
// jokers, and (over the deals whose first card is the ace of spades or the
// deuce: 480,200 deals of 52 cards, 520,625 of 53) every deal of 52 cards,
// every deal of 53 and the power aces. Exact sums equal as integers, the
// totals, elements, messages, chart and strategy build byte for byte.
#include "arraymethod/deal_sets.h"
#include "parallel_fixture.h"

namespace {

using namespace ArrayTest;

const Module2::DealSet kEvery52Slice = {"every deal of 52 cards, first card 1 or 2",
                                        FirstCardsOnly<&Module2::kEveryDeal52, 2>, 480200, nullptr, nullptr};
const Module2::DealSet kEvery53Slice = {"every deal of 53 cards, first card 1 or 2",
                                        FirstCardsOnly<&Module2::kEveryDeal53, 2>, 520625, nullptr, nullptr};

struct Case {
    Integer game;
    bool powerAces;
    const Module2::DealSet* slice;  // nullptr: the whole deal set
};

class ParallelRunHeavy : public ::testing::TestWithParam<Case> {
protected:
    void TearDown() override {
        Module_Count::SetRunThreads(0);
        Module2::F_PowerAces = false;
        LoadGame(1);
    }
    TestSupport::RecordingHost host;
};

TEST_P(ParallelRunHeavy, FourThreadsWriteWhatOneWrites) {
    const Case c = GetParam();
    Prepared(c.game, c.powerAces);
    Window2::k_Strategies = 50000;
    Module2::RunRow row = *Module2::RunRowOfGame(c.game);
    Module2::DealSet slice;
    if (c.slice) {
        slice = *c.slice;
        slice.reportAfterPhase = row.deals->reportAfterPhase;
        slice.reportAfterOuterPass = row.deals->reportAfterOuterPass;
        row.deals = &slice;
    }
    const RunImage one = RunOn(1, row, Module2::RunKind::Chart, host, true);
    const RunImage four = RunOn(4, row, Module2::RunKind::Chart, host, true);
    EXPECT_EQ(one.handcount, row.deals->deals);
    EXPECT_EQ(four.handcount, row.deals->deals);
    EXPECT_EQ(one.sums, four.sums);
    EXPECT_EQ(one.totals, four.totals);
    EXPECT_EQ(one.messages, four.messages);
    EXPECT_EQ(one.elements.size(), four.elements.size());
    EXPECT_TRUE(one.elements == four.elements);
    EXPECT_TRUE(one.chart == four.chart);
    EXPECT_TRUE(one.built == four.built);
    EXPECT_TRUE(one.elem == four.elem);
    EXPECT_FALSE(one.built.empty());
}

INSTANTIATE_TEST_SUITE_P(DealSets, ParallelRunHeavy,
                         ::testing::Values(Case{1, false, nullptr},             // 52-card suit classes
                                           Case{14, false, nullptr},            // one joker
                                           Case{21, false, nullptr},            // two jokers
                                           Case{28, false, nullptr},            // three jokers
                                           Case{61, false, &kEvery52Slice},     // every deal of 52
                                           Case{19, false, &kEvery53Slice},     // every deal of 53
                                           Case{12, true, &kEvery52Slice}),     // power aces
                         [](const auto& info) {
                             return "Game" + std::to_string(info.param.game) +
                                    (info.param.powerAces ? "PowerAces" : "");
                         });

}  // namespace
