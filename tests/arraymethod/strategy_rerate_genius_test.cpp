// The array method's re-rating: one element read from a chart makes every
// total of every result block w x (final hands of its best hold in the row)
// / (draws of that hold), the final hands counted by brute force with the
// game's own classifier; the log; the charts it writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "analysis/text_files.h"
#include "array_fixture.h"
#include "arraymethod/chart_reader_genius.h"
#include "arraymethod/hold_evaluator.h"
#include "arraymethod/members.h"
#include "arraymethod/strategy_build_genius.h"
#include "counting/binomial.h"
#include "counting/holds.h"
#include "platform/platform.h"
#include "platform/text_file.h"
#include "rules/catalogue.h"
#include "state/array_strategy_state.h"
#include "state/module2_state.h"
#include "state/results.h"
#include "state/strategy_state.h"
#include "state/totals.h"
#include "state/window_state.h"

namespace {

using namespace Module2;

// Final hands of the hold `mask` of the deal, per result index, by
// enumerating every draw and classifying it with the member.
std::vector<Int64> BruteForceHold(const Member& member, const std::vector<Integer>& deal, unsigned mask) {
    std::vector<Int64> counts(static_cast<std::size_t>(Q_Results) + 1, 0);
    std::vector<Integer> kept, rest;
    for (int p = 0; p < 5; ++p)
        if (mask & (1u << p)) kept.push_back(deal[static_cast<std::size_t>(p)]);
    for (Integer c = 1; c <= D_Cards; ++c)
        if (std::find(deal.begin(), deal.end(), c) == deal.end()) rest.push_back(c);
    ArrayTest::ForEachCompletion(kept, rest, [&] {
        const Integer e = Module1::InvRH(ClassifyBlockId(member));
        if (e >= 1 && e <= Q_Results) ++counts[static_cast<std::size_t>(e)];
    });
    return counts;
}

class RerateGenius : public testing::Test {
protected:
    void TearDown() override {
        Window2::F_CreateRefurbishLog = false;
        Window2::k_Strategies = 50000;
        F_PowerAces = false;
    }
    // A chart of one element: the deal filed under hold 3 with weight w.
    void WriteChart(const std::vector<Integer>& deal, Int64 weight) {
        std::string line;
        for (Integer c : deal) line += std::to_string(c) + "\t";
        line += "text\t" + std::to_string(weight) + "\t3\t0";
        ASSERT_TRUE(Platform::ReplaceTextFile(Platform::AppFile("Chart"), "head\n---\n" + line + "\n//end\n"));
    }

    TestSupport::RecordingHost host;
};

TEST_F(RerateGenius, OneElementGivesItsBestHoldsDrawsTimesItsWeightInEveryBlock) {
    struct Case {
        Integer game;
        bool powerAces;
        std::vector<Integer> deal;  // ascending
    };
    const Case cases[] = {
        {1, false, {1, 14, 20, 35, 49}},   // aces of spades and diamonds
        {14, false, {1, 14, 20, 35, 53}},  // one joker: two blocks
        {12, true, {1, 14, 27, 35, 49}},   // three aces, two of them power aces: three blocks
    };
    const Int64 w = 12;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        ArrayTest::Prepared(c.game, c.powerAces);
        WriteChart(c.deal, w);
        host.messages.clear();
        ASSERT_TRUE(Read_Chart_Genius("Chart"));
        Module_Count::Total_Count.Clear();
        Build_Strategy_Refurbish_Genius();
        const Member& member = *MemberOfGame(c.game);
        const Integer best = Module_Count::maxEVstrategy;
        unsigned mask = Holds::kKeptMask[static_cast<std::size_t>(best)];
        const std::vector<Int64> hands = BruteForceHold(member, c.deal, mask);
        const double draws = Module_Count::Combin(D_Cards - 5, 5 - Holds::CardsKept(best));
        const Integer n = Module1::N_HandswithReturn;
        ASSERT_EQ(N_Blocks, c.game == 1 ? 1 : c.game == 14 ? 2 : 3);
        double total = 0;
        for (Integer b = 0; b < N_Blocks; ++b) {
            for (Integer j = 1; j <= n; ++j) {
                const double expected = static_cast<double>(w) * hands[static_cast<std::size_t>(j + n * b)] / draws;
                EXPECT_DOUBLE_EQ(Module_Count::Total_Count(j + 100 * b), expected) << b << " " << j;
                for (Integer d = 0; d <= 5; ++d)
                    EXPECT_DOUBLE_EQ(Module_Count::Total_Count_d(j + 100 * b, d),
                                     d == Holds::CardsKept(best) ? expected : 0.0)
                        << b << " " << j << " " << d;
                total += Module_Count::Total_Count(j + 100 * b);
            }
        }
        EXPECT_NEAR(total, static_cast<double>(w), 1e-9);
        EXPECT_EQ(Module_Count::Totals_Record.game, c.game);
        EXPECT_TRUE(Module_Count::Totals_Record.arrayMethod);
        EXPECT_EQ(Module_Count::Totals_Record.lastBlock, N_Blocks - 1);
        EXPECT_EQ(Module_Count::totalstrategycount, 1);
        EXPECT_EQ(Window2::k_Progress, -1);
        EXPECT_TRUE(std::filesystem::exists(host.folder / "Strategy_Genius_R"));
        EXPECT_TRUE(std::filesystem::exists(host.folder / "Elem_Strategy_R"));
        // The chart's element section is the element read.
        const std::vector<std::string> lines = TextFiles::Lines(TextFiles::Read(host.folder / "Strategy_Genius_R"));
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[lines.size() - 2].substr(lines[lines.size() - 2].size() - 7), "\t12\t3\t0");
    }
}

TEST_F(RerateGenius, TheLogHasTwoLinesWhenAskedAndIsLeftAloneOtherwise) {
    ArrayTest::Prepared(1);
    WriteChart({1, 14, 20, 35, 49}, 4);
    ASSERT_TRUE(Read_Chart_Genius("Chart"));
    ASSERT_TRUE(Platform::ReplaceTextFile(Platform::AppFile("RefurbishLog_Genius"), "old\n"));
    Window2::F_CreateRefurbishLog = false;
    Build_Strategy_Refurbish_Genius();
    EXPECT_EQ(TextFiles::Read(host.folder / "RefurbishLog_Genius"), "old\n");
    Window2::F_CreateRefurbishLog = true;
    Build_Strategy_Refurbish_Genius();
    EXPECT_EQ(TextFiles::Read(host.folder / "RefurbishLog_Genius"), Module1::Rule_Name + "\t1\n//end\n");
}

}  // namespace
