// The rows of the hand window's result list by the array method, from
// counts set by hand: rows without a column of their own, power-card blocks
// and the joker views.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/format.h"
#include "rules/catalogue.h"
#include "rules/rule_loading.h"
#include "session/window1_hand.h"
#include "state/game_state.h"
#include "state/joker_state.h"
#include "state/module2_state.h"
#include "state/results.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"
#include "support/recording_host.h"

namespace {

// Each test starts from Set_Hands with row r at position r and named "h" plus r for rows 0 to 31.
// All counts are cleared and V_Showstatus is 0, the view of all draws.
class GeniusRows : public ::testing::Test {
protected:
    void SetUp() override {
        Module1::Set_Hands();
        for (Integer r = 0; r <= 31; ++r) {
            Module_Count::Order(r) = r;
            Module_Count::C_Hands(r) = "h" + std::to_string(r);
        }
        Module_Count::C_Count.Clear();
        Module_Count_J::V_Showstatus = 0;
    }
    // The three shape values captured when the fixture was built go back, and so does the view,
    // since both are shared globals.
    void TearDown() override {
        Module_Count_J::V_Showstatus = 0;
        Module2::N_Rows = rows_;
        Module2::N_Blocks = blocks_;
        Module2::D_Cards = deck_;
    }
    // Loads the game's rules first and only then sets the shape by hand, so the rows, blocks and
    // deck size that GeniusRows reads are the test's own.
    void Shape(Integer game, Integer rows, Integer blocks, Integer deck) {
        Module_Count::gamekind = game;
        ASSERT_TRUE(Module1::Set_Rule_Batch());
        Module2::N_Rows = rows;
        Module2::N_Blocks = blocks;
        Module2::D_Cards = deck;
    }
    TestSupport::RecordingHost host;

private:
    // The table shape the test sets by hand, put back afterwards.
    const Integer rows_ = Module2::N_Rows;
    const Integer blocks_ = Module2::N_Blocks;
    const Integer deck_ = Module2::D_Cards;
};

TEST_F(GeniusRows, DashRowsFoldIntoTheNextCodedRow) {
    Shape(91, 170, 1, 52);
    ASSERT_EQ(Module1::HandCode(Module1::RH(4)), "-");
    const std::vector<String> headings = Window1::ColumnHeadings();
    ASSERT_EQ(headings.size(), 31u);
    // Entries 4 through 15 of row 0 each hold their own index and sum to 114; all of it must show
    // in the single column headed "4A".
    Int64 expected = 0;
    for (Integer j = 4; j <= 15; ++j) {
        Module_Count::C_Count(0, j) = j;
        expected += j;
    }
    const auto rows = Window1::GeniusRows();
    // The column of the first coded row at or after row 4.
    std::size_t column = 4;
    for (Integer j = 1; j < 4; ++j)
        if (Module1::HandCode(Module1::RH(j)) != "-") ++column;
    EXPECT_EQ(headings[column], "4A");
    EXPECT_EQ(rows[0][column], Fmt::Str(expected));
    EXPECT_EQ(rows[0][3], "1533939");
}

TEST_F(GeniusRows, PowerCardBlocksAddUp) {
    Shape(45, 30, 3, 52);
    // Entries 7, 37 and 67 are row 7 in each of the three 30-row blocks. The result row shows
    // their sum, 1 + 2 + 4 = 7, in row 7's column.
    Module_Count::C_Count(5, 7) = 1;
    Module_Count::C_Count(5, 37) = 2;
    Module_Count::C_Count(5, 67) = 4;
    const auto rows = Window1::GeniusRows();
    EXPECT_EQ(rows[5][3 + 7], "7");
    EXPECT_EQ(rows[5][3], "178365");
}

TEST_F(GeniusRows, JokerViewsSplitAllDraws) {
    Shape(14, 12, 2, 53);
    // Entry e of row 9 holds e, so the first 12-row block carries 1 to 12 and the second carries
    // 13 to 24.
    for (Integer e = 1; e <= 24; ++e) Module_Count::C_Count(9, e) = e;
    const auto all = Window1::GeniusRows();
    Module_Count_J::V_Showstatus = 1;
    const auto natural = Window1::GeniusRows();
    Module_Count_J::V_Showstatus = 2;
    const auto joker = Window1::GeniusRows();
    for (Integer j = 1; j <= 12; ++j) {
        const std::size_t c = static_cast<std::size_t>(3 + j);
        // For each j the natural view shows the first block's value j, and the two views add up to
        // the view of all draws.
        EXPECT_EQ(Fmt::Val(natural[9][c]) + Fmt::Val(joker[9][c]), Fmt::Val(all[9][c])) << j;
        EXPECT_EQ(natural[9][c], Fmt::Str(j));
    }
    EXPECT_EQ(all[9][3], "17296");  // C(48, 3)
}

}  // namespace
