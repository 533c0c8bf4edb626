// A chart run of the array method with the real rows over the five-spade
// deals: the elements it collects, the chart it writes, and the strategy
// build that follows on them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/text_files.h"
#include "arraymethod/chart_reader_genius.h"
#include "arraymethod/strategy_build_genius.h"
#include "arraymethod/strategy_elements.h"
#include "game_run_fixture.h"
#include "state/array_strategy_state.h"

namespace {

using namespace Module2;

TEST(ArrayChartRun, ElementsOfEveryDealMakeTheChartAndTheBuild) {
    TestSupport::RecordingHost host;
    fname_str_genius = "Strategy_Genius";
    fname_str_elem = "Elem_Strategy";
    struct Case {
        Integer game;
        bool wildKey;
    };
    for (const Case c : {Case{3, false}, Case{31, true}}) {
        SCOPED_TRACE(c.game);
        ArrayTest::Prepared(c.game);
        Window2::k_Strategies = 50000;
        RunRow row = *RunRowOfGame(c.game);
        row.deals = &ArrayTest::kPhaseOne;
        Run_Genius(row, RunKind::Chart);
        EXPECT_EQ(F_WildCountKey, c.wildKey);
        // Every deal filed once at its weight: no element is left out.
        EXPECT_EQ(Element_Weights_Genius(), 4 * ArrayTest::kPhaseOneDeals);
        EXPECT_EQ(ArrayTest::SumOfCounts(Q_Results), k_drawLCM(31) * 4 * ArrayTest::kPhaseOneDeals);
        EXPECT_TRUE(host.messages.empty());
        Integer elements = 0;
        for (Integer h = 0; h <= 32; ++h) elements += N_strategy_lastEV(h);
        const std::vector<std::string> lines = TextFiles::Lines(TextFiles::Read(host.folder / "Strategy_F0"));
        ASSERT_GT(lines.size(), static_cast<std::size_t>(elements));
        EXPECT_EQ(lines.back(), "//end");
        EXPECT_EQ(lines[lines.size() - 2 - static_cast<std::size_t>(elements)], "---");

        // The build replays one deal per element, weighted: the same deals in all.
        Build_Strategy_Genius();
        EXPECT_EQ(ArrayTest::SumOfCounts(Q_Results), k_drawLCM(31) * 4 * ArrayTest::kPhaseOneDeals);
        EXPECT_EQ(ArrayTest::RowsWhoseDetailDiffers(Q_Results), "");
        Integer keeping = 0;
        for (Integer h = 1; h <= 31; ++h) keeping += N_strategy_lastEV(h);
        EXPECT_EQ(Module_Count::totalstrategycount, keeping);
        // Its full chart reads back into the same elements.
        const Integer before = elements;
        ASSERT_TRUE(Read_Chart_Genius("Strategy_Genius"));
        EXPECT_EQ(host.messages, std::vector<std::string>{"This Strategy File maybe Corrupt."});  // one phase only
        host.messages.clear();
        Integer after = 0;
        for (Integer h = 0; h <= 32; ++h) after += N_strategy_lastEV(h);
        EXPECT_EQ(after, before);
        EXPECT_EQ(Element_Weights_Genius(), 4 * ArrayTest::kPhaseOneDeals);
    }
}

}  // namespace
