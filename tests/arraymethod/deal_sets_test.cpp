// The deal sets of the joker decks and of every deal under the run frame:
// report points, stub sums per result block, the abort of a full-deal run.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "analysis/text_files.h"
#include "arraymethod/chart_genius.h"
#include "arraymethod/deal_sets.h"
#include "arraymethod/strategy_elements.h"
#include "arraymethod/tables.h"
#include "counting/hold_core.h"
#include "game_run_fixture.h"
#include "state/array_strategy_state.h"
#include "state/rule_maps.h"

namespace {

using namespace ArrayTest;

// Counts where a deal set's run reports its progress, by the set's own rule.
class ReportPoints final : public Module_Count::SuitClassVisitor {
public:
    explicit ReportPoints(const Module2::DealSet& set) : set_(set) {}
    void Deal(const Module_Count::Deal5&) override { ++visits; }
    void OuterPassEnd(Integer p) override {
        if (set_.reportAfterOuterPass(p)) at.push_back(visits);
    }
    void PhaseEnd(Integer p, Integer) override {
        if (set_.reportAfterPhase(p)) at.push_back(visits);
    }
    long visits = 0;
    std::vector<long> at;  // visits done at each report

private:
    const Module2::DealSet& set_;
};

TEST(ArrayDealSets, ReportPointsOfEachSet) {
    const struct {
        const Module2::DealSet* set;
        long visits;
        std::size_t reports;
        long lastReport;
    } rows[] = {
        {&Module2::kSuitClasses52, 134459, 12, 112151},
        {&Module2::kSuitClassesOneJoker, 153894, 22, 153179},  // none after phase 21
        {&Module2::kSuitClassesTwoJokers, 155649, 28, 155649},
        {&Module2::kSuitClassesThreeJokers, 155896, 30, 155896},
        {&Module2::kEveryDeal52, 2598960, 1177, 2598960},
        {&Module2::kEveryDeal53, 2869685, 1227, 2869685},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.set->name);
        ReportPoints r(*row.set);
        row.set->enumerate(r);
        EXPECT_EQ(r.visits, row.visits);
        EXPECT_EQ(row.set->deals, row.visits);
        ASSERT_EQ(r.at.size(), row.reports);
        EXPECT_EQ(r.at.back(), row.lastReport);
        if (row.lastReport == row.visits) {
            EXPECT_EQ(Module_Count::ProgressPercent(static_cast<Integer>(r.at.back()), row.set->deals), 100);
        }
    }
    // After the 52-card phases, the one-joker run reports after 11..20.
    ReportPoints joker(Module2::kSuitClassesOneJoker);
    Module2::kSuitClassesOneJoker.enumerate(joker);
    const std::vector<long> tail(joker.at.begin() + 12, joker.at.end());
    EXPECT_EQ(tail, (std::vector<long>{134459, 135174, 138892, 144976, 145990, 152074, 152087, 152243, 152321,
                                       153179}));
    // Every deal: the first report after the 19,600 deals 1, 2, ...; with the
    // joker, the first of phase 2 after the 20,825 deals 1, ..., 53.
    ReportPoints every(Module2::kEveryDeal53);
    Module2::kEveryDeal53.enumerate(every);
    EXPECT_EQ(every.at[0], 19600);
    EXPECT_EQ(every.at[1176], 2598960);
    EXPECT_EQ(every.at[1177], 2598960 + 20825);
}

class ArrayDealSetRuns : public testing::Test {
protected:
    void SetUp() override {
        Calls() = {};
        OnStubDeal() = nullptr;
    }
    void TearDown() override {
        Calls() = {};
        Platform::ResetRunRequests();
        Window2::k_Progress = 0;
        Window2::Set_t_Progress("");
        LoadGame(1);
    }
    TestSupport::RecordingHost host;
};

TEST_F(ArrayDealSetRuns, StubSumsOverTheJokerDecks) {
    const StubRow rows[] = {
        {14, &Module2::kSuitClassesOneJoker, 24568865521200, {2598960, 270725}},
        {21, &Module2::kSuitClassesTwoJokers, 12061079437680, {2598960, 541450, 22100}},
        {28, &Module2::kSuitClassesThreeJokers, 73706596563600, {2598960, 812175, 66300, 1326}},
    };
    for (const StubRow& c : rows) {
        SCOPED_TRACE(c.game);
        RunStub(c, host);
    }
}


// The first 1,176 deals of every deal (first cards 1, 2, 3): a short run of
// a full-deal row.
void FirstBlockOfEveryDeal(Module_Count::SuitClassVisitor& v) {
    KeptDeals first(v, [](const Module_Count::Deal5& d) { return d[0] == 1 && d[1] == 2 && d[2] == 3; });
    Module_Count::Enumerate_All_Deals(first);
}
const Module2::DealSet kFirstBlock = {"first block of every deal", FirstBlockOfEveryDeal, 1176,
                                      Module2::kEveryDeal52.reportAfterPhase,
                                      Module2::kEveryDeal52.reportAfterOuterPass};

// The rows of the joker decks and of every deal: deal set, result blocks,
// collector and writer by game.
TEST(ArrayRunRows, JokerDeckAndEveryDealRows) {
    using namespace Module2;
    using Collector = void (*)();
    using Writer = bool (*)(const String&);
    const Collector wildCount = Make_Chart_Genius_DW, plain = Make_Chart_Genius;
    const Writer joker = Write_Chart_Full_Genius_JW, oneBlock = Write_Chart_Full_Genius,
                 qualified = Write_Chart_Full_Genius_XBPQ, ofGame = Write_Chart_Full_Genius_Of_Game;
    const struct {
        std::vector<Integer> games;
        const DealSet* deals;
        Integer blocks;
        Collector collector;
        Writer writer;
    } rows[] = {
        {{14, 15, 16, 17, 18, 37, 38, 39, 40}, &kSuitClassesOneJoker, 2, wildCount, joker},
        {{21, 22, 23}, &kSuitClassesTwoJokers, 3, wildCount, joker},
        {{28}, &kSuitClassesThreeJokers, 4, wildCount, joker},
        {{19}, &kEveryDeal53, 2, wildCount, joker},
        {{25, 26}, &kEveryDeal52, 1, wildCount, oneBlock},
        {{61, 62, 63}, &kEveryDeal52, 1, plain, oneBlock},
        {{45, 58}, &kEveryDeal52, 3, plain, qualified},
        {{12, 13}, &kEveryDeal52, kBlocksOfGame, plain, ofGame},
    };
    for (const auto& r : rows) {
        for (Integer game : r.games) {
            SCOPED_TRACE(game);
            const RunRow* row = RunRowOfGame(game);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->deals, r.deals);
            EXPECT_EQ(row->blocks, r.blocks);
            EXPECT_EQ(row->collector, r.collector);
            EXPECT_EQ(row->writer, r.writer);
            EXPECT_EQ(row->elementsStart, Analyze_Initialize_Strategy_Genius);
            EXPECT_NE(row->binding, nullptr);
            EXPECT_NE(row->member(game), nullptr);
        }
    }
}

class ArrayShortRuns : public ArrayDealSetRuns {};

// "Power Aces" decides the blocks and the chart of games 12 and 13 only: a
// stub run of each game's row over a short deal set, the blocks it writes and
// the record it leaves, and the chart's lines telling the layout
// (11 + 3(2N + 3) + M with power aces, 2N + 7 + M with one block).
TEST_F(ArrayShortRuns, PowerAcesSwitchesGame12sBlocksAndChart) {
    using Module_Count::ResultBlocks;
    const struct {
        Integer game;
        bool powerAces;
        Integer blocks;
        ResultBlocks kind;
    } cases[] = {{12, true, 3, ResultBlocks::PowerAces},
                 {12, false, 1, ResultBlocks::None},
                 {13, true, 3, ResultBlocks::PowerAces},
                 {28, true, 4, ResultBlocks::Jokers},
                 {1, true, 1, ResultBlocks::None}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "game " << c.game << (c.powerAces ? " power aces" : ""));
        LoadGame(c.game, c.powerAces);
        Module2::Set_k_drawLCM();
        EXPECT_EQ(Module2::Blocks(), c.blocks);
        // The run writes row 1 of each of its blocks and no block above.
        for (Integer k = 0; k <= c.blocks; ++k) Module_Count::Total_Count(1 + 100 * k) = -1.0;
        Module2::RunRow row = *Module2::RunRowOfGame(c.game);
        row.binding = StubBinding;
        row.collector = nullptr;
        row.deals = &kFirstBlock;
        Module2::Run_Genius(row, Module2::RunKind::Totals);
        EXPECT_EQ(host.messages, std::vector<std::string>{});
        const Integer n = Module1::N_HandswithReturn;
        EXPECT_EQ(Module2::F_Count(1), 1176 * Module2::k_drawLCM(31));
        EXPECT_EQ(Module_Count::Total_Count(1), 1176.0);
        for (Integer k = 1; k < c.blocks; ++k) EXPECT_EQ(Module_Count::Total_Count(1 + 100 * k), 0.0) << k;
        EXPECT_EQ(Module_Count::Total_Count(1 + 100 * c.blocks), -1.0);
        EXPECT_EQ(Module_Count::Totals_Record.game, c.game);
        EXPECT_TRUE(Module_Count::Totals_Record.arrayMethod);
        EXPECT_EQ(Module_Count::Totals_Record.blocks, c.kind);
        EXPECT_EQ(Module_Count::Totals_Record.lastBlock, c.blocks - 1);
        const std::vector<std::string> lines = TextFiles::Lines(TextFiles::Read(host.folder / "Strategy_F0"));
        // No elements: a totals run collects none.
        if (c.blocks == 3) {
            EXPECT_EQ(lines.size(), static_cast<std::size_t>(11 + 3 * (2 * n + 3)));
        } else if (c.blocks == 1) {
            EXPECT_EQ(lines.size(), static_cast<std::size_t>(2 * n + 7));
        }
    }
}

// An abort in a full-deal run leaves the chart file as it was.
TEST_F(ArrayShortRuns, AnAbortInAFullDealRunChangesNoFile) {
    LoadGame(61);
    Module2::Set_k_drawLCM();
    std::ofstream(host.folder / "Strategy_F0") << "an earlier chart\n";
    Module2::RunRow row = *Module2::RunRowOfGame(61);
    row.binding = StubBinding;
    row.collector = nullptr;
    OnStubDeal() = [] {
        if (Module_Count::handcount >= 100000) Platform::RequestAbort();
    };
    EXPECT_THROW(Module2::Run_Genius(row, Module2::RunKind::Chart), Platform::AnalysisAborted);
    EXPECT_EQ(TextFiles::Read(host.folder / "Strategy_F0"), "an earlier chart\n");
    EXPECT_EQ(host.messages, std::vector<std::string>{});
}

}  // namespace
