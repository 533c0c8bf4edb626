// The array method's full chart in every block layout, from planted state: a
// three-row game (N = 3) with made-up counts and three strategy elements.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/three_row_game.h"
#include "array_fixture.h"
#include "analysis/text_files.h"
#include "arraymethod/chart_genius.h"
#include "arraymethod/chart_reader_genius.h"
#include "arraymethod/strategy_elements.h"
#include "rules/catalogue.h"
#include "rules/chart_header.h"
#include "rules/rule_loading.h"
#include "state/array_strategy_state.h"
#include "state/game_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"
#include "state/totals.h"
#include "state/window_state.h"
#include "support/recording_host.h"

namespace {

using namespace Module2;

// The three-row game with exact counts on a scale of 10 and three elements.
class ArrayChart : public testing::Test {
protected:
    // Block-0 exact counts are on a scale of 10, so 1000, 3000 and 6000 show as frequencies 100.,
    // 300. and 600., which is 1000 deals in all.
    void SetUp() override {
        Analyze_Initialize_Strategy_Genius();
        F_Count.Clear();
        F_Count_d.Clear();
        F_Count(1) = 1000;
        F_Count(2) = 3000;
        F_Count(3) = 6000;
        // Detail index 5 down to 0 gives the columns 5 Cards through Redraw, and each row's parts
        // add up to its exact count: 400 + 600 = 1000 and 2995 + 5 = 3000.
        F_Count_d(1, 5) = 400;
        F_Count_d(1, 4) = 600;
        F_Count_d(2, 3) = 2995;
        F_Count_d(2, 1) = 5;
        F_Count_d(3, 0) = 6000;
        // Three elements, two of them on hold 31, with weights 12 + 4 + 8 = 24, far from the 1000
        // deals; the second EV is above 2^32, so it needs all 64 bits to come back unchanged.
        Add(0, "10\t20\t30\t40\t50\tTs7d4cAhJh", 12, -3);
        Add(31, "1\t2\t14\t27\t40\tAs2sAdAcAh", 4, 1234567890123LL);
        Add(31, "14\t15\t16\t17\t18\tAd2d3d4d5d", 8, 10);
    }
    // Clears every table and flag the tests plant, so no block, count or power-ace setting carries
    // into the next test.
    void TearDown() override {
        Module_Count::Total_Count.Clear();
        F_Count.Clear();
        F_Count_d.Clear();
        F_PowerAces = false;
        // The planted paytable is no game's: the next test loads its game
        // afresh.
        ArrayTest::LoadGame(1);
    }
    // Every per-hold array gets its entry at the same position and N_strategy_lastEV(h) counts
    // them, which keeps the arrays parallel; the moment, hit and wild fields are written as zero.
    static void Add(Integer h, const std::string& hand, Int64 weight, Int64 ev) {
        lastEV.Append(h, ev);
        lastMom.Append(h, 0);
        lastHit.Append(h, 0);
        lastNWild.Append(h, 0);
        count.Append(h, weight);
        hand_Strategy.Append(h, hand);
        ++N_strategy_lastEV(h);
    }
    // Block k from block 0: totals times `totals`, exact counts times
    // `exact`, pays times `pays`.
    static void Block(Integer k, double totals, Integer exact, double pays) {
        // Totals step by 100 per block, while pays, exact counts and details step by the three
        // rows. Block(1, 1, 2, 2) fills totals 101..103 as copies, pays 4..6 as 20, 2, 0, and
        // exact counts 4..6 as 2000, 6000, 12000.
        for (Integer j = 1; j <= 3; ++j) {
            Module_Count::Total_Count(j + 100 * k) = Module_Count::Total_Count(j) * totals;
            Module1::RHO(j + 3 * k) = Module1::RHO(j) * pays;
            F_Count(j + 3 * k) = F_Count(j) * exact;
            for (Integer d = 0; d <= 5; ++d) F_Count_d(j + 3 * k, d) = F_Count_d(j, d) * exact;
        }
    }

    // The chart just written reads back into the same elements, in the same
    // order (the planted weights are not the deck's deals: one message).
    void ExpectReadBack() {
        // A defaulted == compares all four fields, so hold, hand, weight and EV must all survive
        // the round trip.
        struct Elem {
            Integer h;
            std::string hand;
            Int64 weight, ev;
            bool operator==(const Elem&) const = default;
        };
        // Collects hold by hold and in store order within a hold, so the comparison checks order
        // as well as content.
        auto store = [] {
            std::vector<Elem> all;
            for (Integer h = 0; h <= 32; ++h)
                for (Integer e = 1; e <= N_strategy_lastEV(h); ++e)
                    all.push_back({h, hand_Strategy(h, e), count(h, e), lastEV(h, e)});
            return all;
        };
        const std::vector<Elem> written = store();
        ASSERT_EQ(written.size(), 3u);
        // Empties the store, so every element compared afterwards comes from the file just read.
        Analyze_Initialize_Strategy_Genius();
        // Only messages from the read itself are then checked.
        host.messages.clear();
        ASSERT_TRUE(Read_Chart_Genius("Strategy_F0"));
        EXPECT_EQ(host.messages, std::vector<std::string>{"This Strategy File maybe Corrupt."});
        host.messages.clear();
        EXPECT_TRUE(store() == written);
    }

    // Records the messages the code under test reports and gives the folder the charts are written
    // to.
    TestSupport::RecordingHost host;
    TestSupport::ThreeRowGame game_;
};

// Columns are name, pay, exact count, frequency (count / 10), probability of the 1000 deals,
// average cycle (1000 / frequency) and pay times probability. For Small: 300 / 1000 = 30%, cycle
// 3.333333, return 1 × 30% = 30%.
const char* const kResultRows =
    "Big\t10\t1000\t100.\t10%\t10\t100%\n"
    "Small\t1\t3000\t300.\t30%\t3.333333\t30%\n"
    "Garbage\t0\t6000\t600.\t60%\t1.666667\t0%\n";
const char* const kDetailRows =
    "Hand Rank\t5 Cards\t4 Cards\t3 Cards\t2 Cards\t1 Card\tRedraw\n"
    "Big\t400\t600\t0\t0\t0\t0\n"
    "Small\t0\t0\t2995\t0\t5\t0\n"
    "Garbage\t0\t0\t0\t0\t0\t6000\n";
// Elements sit between the --- and //end lines as hand, weight, hold, EV; hold 0 comes first, then
// hold 31's two in the order they were added.
const char* const kElements =
    "---\n"
    "10\t20\t30\t40\t50\tTs7d4cAhJh\t12\t0\t-3\n"
    "1\t2\t14\t27\t40\tAs2sAdAcAh\t4\t31\t1234567890123\n"
    "14\t15\t16\t17\t18\tAd2d3d4d5d\t8\t31\t10\n"
    "//end\n";

TEST_F(ArrayChart, OneBlockWithItsRuleLines) {
    struct Case {
        Integer game;
        std::string ruleLines;
    };
    // Game 1 adds no rule line, 43 the high-pair line, 53 the three lines from
    // qualifiedquads(1..3), and 57 all four.
    const Case cases[] = {
        {1, ""},
        {43, "HighPair H:\t11\n"},
        {53, "X:\t2\nY:\t3\nZ:\t4\n"},
        {57, "HighPair H:\t11\nX:\t2\nY:\t3\nZ:\t4\n"},
    };
    Module1::HighPair = 11;
    Module_Count::qualifiedquads(1) = 2;
    Module_Count::qualifiedquads(2) = 3;
    Module_Count::qualifiedquads(3) = 4;
    for (const Case& c : cases) {
        Module_Count::gamekind = c.game;
        // None of these games splits the chart into blocks.
        EXPECT_EQ(Chart_Blocks_Of_Game(), ChartBlocks::None);
        // The Total line carries 1000 deals and the return 10 × 10% + 1 × 30% = 1.3.
        const std::string expected = "TEST POKER\t" + std::to_string(c.game) +
                                     "\tQUIL test 9.9\t1.5\tsec.\t(Array Method)\n"
                                     "Hand Rank\tPay\tFrequency(Int64)\tFrequency\tProb.%\tAve. Cycle\tReturn%\n" +
                                     kResultRows + "Total\t \t1000.\t \t \t1.3e+0\n" + c.ruleLines + "Detail:\n" +
                                     kDetailRows + kElements;
        // Zeroed so the check after the write shows that the write itself sets the total return.
        Window2::r_totalpayout = 0;
        ASSERT_TRUE(Write_Chart_Full_Genius("Strategy_F0"));
        EXPECT_EQ(TextFiles::Read(host.folder / "Strategy_F0"), expected) << c.game;
        EXPECT_DOUBLE_EQ(Window2::r_totalpayout, 1.3);
        // Read back inside the loop, since each case overwrites the same file.
        ExpectReadBack();
    }
    Module_Count::gamekind = 1;
}

TEST_F(ArrayChart, OneJokerBlockPerJokerCount) {
    Module1::N_Jokers = 1;
    // Block 1 keeps block 0's totals and doubles its exact counts and pays: 2000 deals, so Big at
    // 100 / 2000 = 5% and pay 20 returns 100%.
    Block(1, 1, 2, 2);
    Module1::J_PayMulti(1) = 2;
    Module1::J_PayMulti(2) = 1.5;
    Module1::J_PayMulti(3) = 3;
    EXPECT_EQ(Chart_Blocks_Of_Game(), ChartBlocks::Jokers);
    // Return 50% + 15% + 100% + 30% = 1.95; the detail headings drop the space the result headings
    // have.
    const std::string expected = std::string(
        "TEST POKER\t1\tQUIL test 9.9\t1.5\tsec.\t(Array Method)\n"
        "Hand Rank\tPay\tFrequency(Int64)\tFrequency\tProb.%\tAve. Cycle\tReturn%\n"
        "0 Joker(s):\n"
        "Big\t10\t1000\t100.\t5%\t20\t50%\n"
        "Small\t1\t3000\t300.\t15%\t6.666667\t15%\n"
        "Garbage\t0\t6000\t600.\t30%\t3.333333\t0%\n"
        "1 Joker(s):\n"
        "Big\t20\t2000\t100.\t5%\t20\t100%\n"
        "Small\t2\t6000\t300.\t15%\t6.666667\t30%\n"
        "Garbage\t0\t12000\t600.\t30%\t3.333333\t0%\n"
        "Total\t \t2000.\t \t \t1.95e+0\n"
        "Single Joker Multiplier: \t2\n"
        "2 Jokers Multiplier: \t1.5\n"
        "3 Jokers Multiplier: \t3\n"
        "Detail:\n"
        "0Joker(s):\n") + kDetailRows +
        "1Joker(s):\n"
        "Hand Rank\t5 Cards\t4 Cards\t3 Cards\t2 Cards\t1 Card\tRedraw\n"
        "Big\t800\t1200\t0\t0\t0\t0\n"
        "Small\t0\t0\t5990\t0\t10\t0\n"
        "Garbage\t0\t0\t0\t0\t0\t12000\n" + kElements;
    ASSERT_TRUE(Write_Chart_Full_Genius_Of_Game("Strategy_F0"));
    const std::string text = TextFiles::Read(host.folder / "Strategy_F0");
    EXPECT_EQ(text, expected);
    // Nine fixed lines (two heads, Total, three multipliers, Detail:, --- and //end), nine per
    // block (two headings, a column heading, three result and three detail rows) and one per
    // element: 9 + 18 + 3 = 30.
    EXPECT_EQ(TextFiles::Lines(text).size(), 9u + 2 * (2 * 3 + 3) + 3);
    EXPECT_DOUBLE_EQ(Window2::r_totalpayout, 1.95);
    ExpectReadBack();
}

TEST_F(ArrayChart, ThreeJokersMakeFourBlocks) {
    Module1::N_Jokers = 3;
    // Every block keeps block 0's totals and pays but scales the exact counts by k + 1. That makes
    // 4000 deals, so Big is 100 / 4000 = 2.5%, cycle 40, return 25%.
    for (Integer k = 1; k <= 3; ++k) Block(k, 1, k + 1, 1);
    ASSERT_TRUE(Write_Chart_Full_Genius_Of_Game("Strategy_F0"));
    const std::vector<std::string> lines = TextFiles::Lines(TextFiles::Read(host.folder / "Strategy_F0"));
    ASSERT_EQ(lines.size(), 9u + 4 * (2 * 3 + 3) + 3);
    // Result block k heads its rows at line 3 + 4k, detail block k at 22 + 5k.
    for (Integer k = 0; k <= 3; ++k) {
        // Block headings fall on indexes 2 + 4k with Big just below. Detail headings fall on 23 +
        // 5k, with Big two lines lower past the column heading.
        EXPECT_EQ(lines[static_cast<std::size_t>(2 + 4 * k)], std::to_string(k) + " Joker(s):");
        EXPECT_EQ(lines[static_cast<std::size_t>(3 + 4 * k)],
                  "Big\t10\t" + std::to_string(1000 * (k + 1)) + "\t100.\t2.5%\t40\t25%");
        EXPECT_EQ(lines[static_cast<std::size_t>(23 + 5 * k)], std::to_string(k) + "Joker(s):");
        EXPECT_EQ(lines[static_cast<std::size_t>(25 + 5 * k)],
                  "Big\t" + std::to_string(400 * (k + 1)) + "\t" + std::to_string(600 * (k + 1)) + "\t0\t0\t0\t0");
    }
    // Four result blocks of four lines from index 2 put Total at 18, with return 4 × (25% + 7.5%)
    // = 1.3. The three multiplier lines then fill 19 to 21.
    EXPECT_EQ(lines[18], "Total\t \t4000.\t \t \t1.3e+0");
    EXPECT_EQ(lines[22], "Detail:");
    ExpectReadBack();
}

// The two layouts of three blocks: power aces and qualified power cards.
TEST_F(ArrayChart, PowerCardBlocks) {
    // Blocks 1 and 2 each hold half of block 0's totals, giving 1000 + 500 + 500 = 2000 deals,
    // with pays doubled and quadrupled. Block 2's Big, at 50 / 2000 = 2.5% and pay 40, returns
    // 100%, and the sum is 0.5 + 0.15 + 0.5 + 0.15 + 1.0 + 0.3 = 2.6.
    Block(1, 0.5, 2, 2);
    Block(2, 0.5, 3, 4);
    Module_Count::Total_Count(1) = 100;  // block 0 stays
    Module1::A_PayMulti(1) = 2;
    Module1::A_PayMulti(2) = 4;
    Module1::B_PayAdd(4) = 80;
    Module1::B_PayAdd(19) = 40;
    Module1::B_PayAdd(0) = 0;
    Module_Count::qualifiedpowercard(1) = 12;
    Module_Count::qualifiedpowercard(2) = 38;
    // @k and #k are two-character marks that each case replaces with its own block headings.
    const std::string rows =
        "Big\t10\t1000\t100.\t5%\t20\t50%\n"
        "Small\t1\t3000\t300.\t15%\t6.666667\t15%\n"
        "Garbage\t0\t6000\t600.\t30%\t3.333333\t0%\n"
        "@1\n"
        "Big\t20\t2000\t50.\t2.5%\t40\t50%\n"
        "Small\t2\t6000\t150.\t7.5%\t13.33333\t15%\n"
        "Garbage\t0\t12000\t300.\t15%\t6.666667\t0%\n"
        "@2\n"
        "Big\t40\t3000\t50.\t2.5%\t40\t100%\n"
        "Small\t4\t9000\t150.\t7.5%\t13.33333\t30%\n"
        "Garbage\t0\t18000\t300.\t15%\t6.666667\t0%\n"
        "Total\t \t2000.\t \t \t2.6e+0\n";
    const std::string details = std::string(kDetailRows) +
        "#1\n"
        "Hand Rank\t5 Cards\t4 Cards\t3 Cards\t2 Cards\t1 Card\tRedraw\n"
        "Big\t800\t1200\t0\t0\t0\t0\n"
        "Small\t0\t0\t5990\t0\t10\t0\n"
        "Garbage\t0\t0\t0\t0\t0\t12000\n"
        "#2\n"
        "Hand Rank\t5 Cards\t4 Cards\t3 Cards\t2 Cards\t1 Card\tRedraw\n"
        "Big\t1200\t1800\t0\t0\t0\t0\n"
        "Small\t0\t0\t8985\t0\t15\t0\n"
        "Garbage\t0\t0\t0\t0\t0\t18000\n";
    struct Case {
        ChartBlocks kind;
        Integer game;
        bool powerAces;
        std::string result, detail, constants;
    };
    // Game 58 gives qualified-card blocks even with power aces on, so the game decides the layout
    // over the flag; detail headings read Power Ace(s) in both layouts.
    const Case cases[] = {
        {ChartBlocks::PowerAces, 12, true, " Power Aces(s):", " Power Ace(s):",
         "4 Aces Constant: \t80\n3 Aces Constant: \t40\nAs,Ac Constant: \t0\n1 Power Ace Multiplier: \t2\n"
         "2 Power Aces Multiplier: \t4\n"},
        {ChartBlocks::QualifiedCards, 45, false, " Qualified Card(s):", " Power Ace(s):",
         "Qualified Power Card (1): \t12\nQualified Power Card (2): \t38\n"
         "1 Qualified Power Card Multiplier: \t2\n2 Qualified Power Cards Multiplier: \t4\n"},
        {ChartBlocks::QualifiedCards, 58, true, " Qualified Card(s):", " Power Ace(s):",
         "Qualified Power Card (1): \t12\nQualified Power Card (2): \t38\n"
         "1 Qualified Power Card Multiplier: \t2\n2 Qualified Power Cards Multiplier: \t4\n"},
    };
    for (const Case& c : cases) {
        Module_Count::gamekind = c.game;
        F_PowerAces = c.powerAces;
        EXPECT_EQ(Chart_Blocks_Of_Game(), c.kind) << c.game;
        std::string body = rows, detail = details;
        for (Integer k = 1; k <= 2; ++k) {
            // The length 2 covers exactly the mark, so only it is replaced.
            body.replace(body.find("@" + std::to_string(k)), 2, std::to_string(k) + c.result);
            detail.replace(detail.find("#" + std::to_string(k)), 2, std::to_string(k) + c.detail);
        }
        const std::string expected = "TEST POKER\t" + std::to_string(c.game) +
                                     "\tQUIL test 9.9\t1.5\tsec.\t(Array Method)\n"
                                     "Hand Rank\tPay\tFrequency(Int64)\tFrequency\tProb.%\tAve. Cycle\tReturn%\n" +
                                     "0" + c.result + "\n" + body + c.constants + "Detail:\n0" + c.detail + "\n" +
                                     detail + kElements;
        ASSERT_TRUE(Write_Chart_Full_Genius_Of_Game("Strategy_F0"));
        EXPECT_EQ(TextFiles::Read(host.folder / "Strategy_F0"), expected) << c.game;
        EXPECT_DOUBLE_EQ(Window2::r_totalpayout, 2.6);
        ExpectReadBack();
    }
    F_PowerAces = false;
    Module_Count::gamekind = 1;
    // Power aces left on do not split a game of one block.
    F_PowerAces = true;
    EXPECT_EQ(Chart_Blocks_Of_Game(), ChartBlocks::None);
    F_PowerAces = false;
}

TEST_F(ArrayChart, AFileThatCannotBeWrittenKeepsTheOldOne) {
    ASSERT_TRUE(Write_Chart_Full_Genius("Strategy_F0"));
    const std::string before = TextFiles::Read(host.folder / "Strategy_F0");
    // A directory under the chart's name makes that write fail.
    std::filesystem::create_directory(host.folder / "blocked");
    EXPECT_FALSE(Write_Chart_Full_Genius("blocked"));
    EXPECT_EQ(host.messages, std::vector<std::string>{"blocked could not be saved."});
    EXPECT_TRUE(std::filesystem::is_directory(host.folder / "blocked"));
    // The failed write left the earlier chart untouched.
    EXPECT_EQ(TextFiles::Read(host.folder / "Strategy_F0"), before);
}

// The chart header import reads a written chart of each block layout back:
// the game, the block-0 pays and the option lines.
TEST(ArrayChartImport, EveryLayoutGivesBackItsGamePaysAndOptions) {
    TestSupport::RecordingHost host;
    Module1::Set_Hands();
    struct Case {
        Integer game;
        bool powerAces;
        std::vector<std::pair<Module1::ChartOption, std::string>> options;
    };
    using O = Module1::ChartOption;
    const Case cases[] = {
        {3, false, {}},
        {57, false, {{O::HighPair, "11"}, {O::QualifiedRankX, "2"}, {O::QualifiedRankY, "3"}, {O::QualifiedRankZ, "4"}}},
        {21, false, {{O::JokerMulti1, "2"}, {O::JokerMulti2, "1.5"}, {O::JokerMulti3, "3"}}},
        {12, true,
         {{O::PayAdd4Aces, "80"}, {O::PayAdd3Aces, "40"}, {O::PayAddBlackAces, "0"}, {O::PowerMulti1, "2"},
          {O::PowerMulti2, "4"}}},
        {45, false,
         {{O::QualifiedCard1, "12"}, {O::QualifiedCard2, "38"}, {O::PowerMulti1, "2"}, {O::PowerMulti2, "4"}}},
    };
    for (const Case& c : cases) {
        F_PowerAces = c.powerAces;
        Module_Count::gamekind = c.game;
        // Loads the game's rows, which sets N_HandswithReturn for the pays below.
        ASSERT_TRUE(Module1::Set_Rule_Batch()) << c.game;
        const Integer n = Module1::N_HandswithReturn;
        // Pays 3.25r + 1 are exact in binary (r = 2 gives 7.5), so the pays read back can be
        // compared with EXPECT_EQ.
        for (Integer r = 1; r < n; ++r) Module1::RHO(r) = 3.25 * r + 1;
        Module1::HighPair = 11;
        for (Integer i = 1; i <= 3; ++i) Module_Count::qualifiedquads(i) = i + 1;
        Module1::J_PayMulti(1) = 2;
        Module1::J_PayMulti(2) = 1.5;
        Module1::J_PayMulti(3) = 3;
        Module1::B_PayAdd(4) = 80;
        Module1::B_PayAdd(19) = 40;
        Module1::B_PayAdd(0) = 0;
        Module1::A_PayMulti(1) = 2;
        Module1::A_PayMulti(2) = 4;
        // Gives every row of every block a count of 1 before the chart is written.
        Module_Count::Total_Count.Fill(1.0);
        // Empties the element store, so the chart carries no elements from an earlier case.
        Analyze_Initialize_Strategy_Genius();
        ASSERT_TRUE(Write_Chart_Full_Genius_Of_Game("Strategy_F0"));
        Module1::ChartHeader header;
        ASSERT_TRUE(Module1::ReadChartHeader(host.folder / "Strategy_F0", header)) << c.game;
        EXPECT_EQ(header.gamekind, c.game);
        EXPECT_TRUE(header.hasGarbageRow) << c.game;
        ASSERT_GE(header.pays.size(), static_cast<std::size_t>(n)) << c.game;
        // Block-0 pays come back for rows 1 to n - 1, the rows given pays above.
        for (Integer r = 1; r < n; ++r) EXPECT_EQ(header.pays[static_cast<std::size_t>(r)], 3.25 * r + 1) << c.game;
        std::vector<std::pair<Module1::ChartOption, std::string>> read;
        for (const Module1::ChartOptionValue& v : header.options) read.emplace_back(v.target, v.text);
        // Option lines must come back in the order the chart writes them.
        EXPECT_EQ(read, c.options) << c.game;
        // Block headings are no option lines: the check passes without a word.
        EXPECT_TRUE(Module1::CheckChartHeader(header)) << c.game;
        EXPECT_TRUE(host.messages.empty()) << c.game;
    }
    F_PowerAces = false;
    // Clears the filled totals so they do not reach the next test.
    Module_Count::Total_Count.Clear();
    // The options and pays set here are no game's.
    ArrayTest::LoadGame(1);
}

}  // namespace
