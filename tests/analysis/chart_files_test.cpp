/*
 * Checks the chart writers against hand-written expected text: the full strategy chart with its
 * pay table, detail table and element section, the rule lines some games add, the one-joker
 * layout, the array method's detail total, the CheckWrite phase file, and a write that fails. The
 * fixture plants three strategy elements into the global element store in SetUp. TearDown resets
 * the full-paytable flag, the totals record and the joker multiplier, which tests change. Each
 * test reads the written file back from the recording host's folder and compares whole text or
 * single lines. Messages the code shows are collected in host.messages.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/analysis_setup.h"
#include "analysis/chart_files.h"
#include "counting/phase_weights.h"
#include "platform/app_version.h"
#include "platform/format.h"
#include "rules/catalogue.h"
#include "rules/joker_pay.h"
#include "state/game_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"
#include "state/totals.h"
#include "state/window_state.h"
#include "support/recording_host.h"
#include "text_files.h"
#include "three_row_game.h"

namespace {

using namespace Module_Count;

// A three-row game with made-up names and round numbers, small enough to
// write its files out by hand.
class ChartFixture : public testing::Test {
protected:
    void SetUp() override {
        // The store is reset first, so the three elements below are the only ones the element
        // section lists, in the order they are added here.
        Analyze_Initialize();
        // The element at hold 0 is printed before the two at hold 31, even though the weights 12,
        // 4 and 8 differ.
        AddElement(0, "10\t20\t30\t40\t50\tTs7d4cAhJh", 12, 0.3);
        AddElement(31, "1\t2\t3\t4\t5\tAs2s3s4s5s", 4, 10);
        AddElement(31, "14\t15\t16\t17\t18\tAd2d3d4d5d", 8, 1.25);
    }
    void TearDown() override {
        // These three settings are the globals the tests change; other globals a test sets are put
        // back by that test.
        Module2::F_SetFullPayTable = false;
        Totals_Record = {};
        Module1::SetJokerMultiplier(1);
    }
    static void AddElement(int h, const std::string& hand, int weight, double ev) {
        // The counter is pre-incremented, so a hold's first element sits at index 1. The hand
        // text, weight and EV then share the same (hold, index) slot in three parallel arrays.
        const Integer j = ++N_Strategy_lastEV(h);
        hand_Strategy(h, j) = hand;
        count(h, j) = weight;
        lastEV(h, j) = ev;
    }

    TestSupport::ThreeRowGame game_;
    TestSupport::RecordingHost host;
};

// The pay table works out as frequency over the 1000 hands. Big has 100 hands at pay 10, which
// gives 10%, a cycle of 1000/100 = 10 and a return of 100%. Small gives 300 × 1 / 1000 = 30%. The
// total return is 1 + 0.3 = 1.3. Each element line ends with its weight, its hold and its EV in
// mantissa-exponent form.
const char* const kGoldenChart =
    "TEST POKER\t1\tQUIL test 9.9\t1.5\tsec.\n"
    "Hand Rank\tPay\tFrequency\tProb.%\tAve. Cycle\tReturn%\n"
    "Big\t10\t100.\t10%\t10\t100%\n"
    "Small\t1\t300.\t30%\t3.333333\t30%\n"
    "Garbage\t0\t600.\t60%\t1.666667\t0%\n"
    "Total\t \t1000.\t \t \t1.3e+0\n"
    "Detail:\n"
    "Hand Rank\t5 Cards\t4 Cards\t3 Cards\t2 Cards\t1 Card\tRedraw\n"
    "Big\t40.\t60.\t.\t.\t.\t.\n"
    "Small\t.\t.\t299.5\t.\t.5\t.\n"
    "Garbage\t.\t.\t.\t.\t.\t600.\n"
    "---\n"
    "10\t20\t30\t40\t50\tTs7d4cAhJh\t12\t0\t3.e-1\n"
    "1\t2\t3\t4\t5\tAs2s3s4s5s\t4\t31\t1.e+1\n"
    "14\t15\t16\t17\t18\tAd2d3d4d5d\t8\t31\t1.25e+0\n"
    "//end\n";

TEST_F(ChartFixture, FullChartGolden) {
    ASSERT_TRUE(Write_Chart_Full("Strategy_F0"));
    EXPECT_EQ(TextFiles::Read(host.folder / "Strategy_F0"), kGoldenChart);
    // The writer goes through a ".tmp" file, and none may be left behind after a successful write.
    EXPECT_FALSE(std::filesystem::exists(host.folder / "Strategy_F0.tmp"));
    EXPECT_TRUE(host.messages.empty());
    // Rewriting replaces the file whole: no element of the earlier run stays.
    N_Strategy_lastEV(31) = 0;
    // With hold 31 emptied, its two element lines drop out, so the 16 golden lines become 14.
    ASSERT_TRUE(Write_Chart_Full("Strategy_F0"));
    const auto lines = TextFiles::Lines(TextFiles::Read(host.folder / "Strategy_F0"));
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[12], "10\t20\t30\t40\t50\tTs7d4cAhJh\t12\t0\t3.e-1");
    EXPECT_EQ(lines[13], "//end");
}

TEST_F(ChartFixture, RuleLinesByGame) {
    Module1::HighPair = 5;
    qualifiedquads(1) = 1;
    qualifiedquads(2) = 8;
    // Rule lines for options that don't apply to a game must not appear, even though these values
    // are set.
    qualifiedquads(3) = 12;
    struct Case {
        int game;
        std::vector<std::string> rule;
    };
    const Case cases[] = {
        {1, {}},
        {41, {}},
        {43, {"HighPair H:\t5"}},
        {72, {"HighPair H:\t5"}},
        {51, {"X:\t1", "Y:\t8", "Z:\t12"}},
        {59, {"X:\t1", "Y:\t8", "Z:\t12"}},
        {57, {"HighPair H:\t5", "X:\t1", "Y:\t8", "Z:\t12"}},
    };
    for (const Case& c : cases) {
        gamekind = c.game;
        const auto lines = TextFiles::Lines(Chart_Full_Text());
        // The 16 golden lines plus the game's rule lines. The rule lines follow the pay table's
        // Total line (index 5) and come before "Detail:".
        ASSERT_EQ(lines.size(), 16 + c.rule.size()) << c.game;
        // The header's second field is the game number, so it follows gamekind.
        EXPECT_EQ(lines[0], "TEST POKER\t" + std::to_string(c.game) + "\tQUIL test 9.9\t1.5\tsec.");
        for (std::size_t i = 0; i < c.rule.size(); ++i) EXPECT_EQ(lines[6 + i], c.rule[i]) << c.game;
        EXPECT_EQ(lines[6 + c.rule.size()], "Detail:");
    }
}

TEST_F(ChartFixture, OneJokerLayout) {
    Module1::N_Jokers = 1;
    // Of the 100 Big hands, the 50 counted here are listed in the wild table, and the natural
    // table keeps the other 50.
    Total_Count_J(1) = 50;
    Total_Count_J(2) = 0;
    Total_Count_J(3) = 0;
    Total_Count_d_J.Clear();
    Total_Count_d_J(1, 5) = 50;
    N_Strategy_lastEV_J.Clear();
    hand_Strategy_J.Redim(32, 2);
    count_J.Redim(32, 2);
    lastEV_J.Redim(32, 2);
    N_Strategy_lastEV_J(1) = 1;
    hand_Strategy_J(1, 1) = "53\t2\t3\t4\t5\tW 2s3s4s5s";
    count_J(1, 1) = 5;
    lastEV_J(1, 1) = 0.5;
    // The layout is chosen from the recorded totals, so they are recorded after the joker counts
    // are set.
    Record_Totals(false);
    // The detail file's return, as the chart's.
    const auto detailTotal = [] {
        for (const std::string& line : TextFiles::Lines(Detail_Text()))
            if (line.rfind("Total\t", 0) == 0) return line;
        return std::string();
    };
    for (double multi : {1.0, 2.0}) {
        Module1::SetJokerMultiplier(multi);
        // With multiplier 2, the 50 wild Big hands pay 20, so the return is 50 × 10 / 1000 + 50 ×
        // 20 / 1000 + 0.3 = 1.8. With multiplier 1 it is 0.5 + 0.5 + 0.3 = 1.3.
        EXPECT_EQ(detailTotal(), multi == 1.0 ? "Total\t \t1000\t \t \t1.3" : "Total\t \t1000\t \t \t1.8");
        const auto lines = TextFiles::Lines(Chart_Full_Text());
        // The multiplier line is always there, 1 included.
        const std::size_t m = 1;
        ASSERT_EQ(lines.size(), 4 * 3 + m + 3 + 1 + 13) << multi;  // 4N + m + E + EJ + 13
        EXPECT_EQ(lines[2], "(natural hand)");
        EXPECT_EQ(lines[3], "Big\t10\t50.\t5%\t20\t50%");
        EXPECT_EQ(lines[6], "(w/ wild hand)");
        // The wild rows are paid with the multiplier; both tables share one total.
        EXPECT_EQ(lines[7], multi == 1.0 ? "Big\t10\t50.\t5%\t20\t50%" : "Big\t20\t50.\t5%\t20\t100%");
        EXPECT_EQ(lines[10], multi == 1.0 ? "Total\t \t1000.\t \t \t1.3e+0" : "Total\t \t1000.\t \t \t1.8e+0");
        EXPECT_EQ(lines[11], multi == 1.0 ? "Joker Multiplier: \t1" : "Joker Multiplier: \t2");
        EXPECT_EQ(lines[11 + m], "Detail:");
        EXPECT_EQ(lines[12 + m], "(natural hand)");
        EXPECT_EQ(lines[17 + m], "(w/ wild hand)");
        // The wild detail row takes its count from Total_Count_d_J(1, 5), in the 5 Cards column.
        EXPECT_EQ(lines[19 + m], "Big\t50.\t.\t.\t.\t.\t.");
        EXPECT_EQ(lines[22 + m], "---");
        EXPECT_EQ(lines[26 + m], "---");
        // The joker elements follow a second "---" line and end with weight, hold and EV, as
        // ordinary elements do.
        EXPECT_EQ(lines[27 + m], "53\t2\t3\t4\t5\tW 2s3s4s5s\t5\t1\t5.e-1");
        EXPECT_EQ(lines.back(), "//end");
    }
    // The full paytable: the wild rows are paid what joker block 1 pays,
    // whatever the multiplier.
    Module2::F_SetFullPayTable = true;
    // With three rows, indexes 4 to 6 are joker block 1, so index 4 is the wild Big.
    Module1::RHO(4) = 8;  // "Big" with the joker
    Module1::RHO(5) = 1;
    Module1::RHO(6) = 0;
    const auto lines = TextFiles::Lines(Chart_Full_Text());
    const std::string total = detailTotal();
    EXPECT_EQ(lines[3], "Big\t10\t50.\t5%\t20\t50%");
    // Big pays 8 in block 1 here, so 50 × 8 / 1000 = 40%. The total becomes 0.5 + 0.4 + 0.3 = 1.2
    // in both the chart and the detail file.
    EXPECT_EQ(lines[7], "Big\t8\t50.\t5%\t20\t40%");
    EXPECT_EQ(lines[10], "Total\t \t1000.\t \t \t1.2e+0");
    EXPECT_EQ(total, "Total\t \t1000\t \t \t1.2");
}

// The array method's totals in blocks (two jokers, or the power cards): the
// detail file's Total counts every block at its own pays, as the chart's.
TEST_F(ChartFixture, TheDetailTotalOfTheArrayMethodCountsEveryBlock) {
    const double counts[] = {10, 20, 70, 5, 5, 90};
    const double pays[] = {20, 2, 0, 40, 4, 0};
    for (Integer k = 1; k <= 2; ++k)
        for (Integer r = 1; r <= 3; ++r) {
            // Block k's counts sit at offset 100 × k and its pays at offset 3 × k, one past each
            // three-row block.
            Total_Count(r + 100 * k) = counts[(k - 1) * 3 + r - 1];
            Module1::RHO(r + 3 * k) = pays[(k - 1) * 3 + r - 1];
        }
    for (const auto& [game, jokers, blocks] :
         {std::tuple{28, 2, ResultBlocks::Jokers}, std::tuple{45, 0, ResultBlocks::QualifiedCards}}) {
        SCOPED_TRACE(game);
        gamekind = game;
        Module1::N_Jokers = jokers;
        Totals_Record = {game, true, jokers, blocks, 2};
        double chartReturn = 0;
        // The chart's return comes out through the pointer, so the detail total can be compared
        // with it exactly.
        Strategy_Chart_Text(ChartForm::File, &chartReturn);
        String total;
        for (const std::string& line : TextFiles::Lines(Detail_Text()))
            if (line.rfind("Total\t", 0) == 0) total = line;
        // 1300 + 240 + 220 paid over 1200 final hands.
        EXPECT_NEAR(chartReturn, 1760.0 / 1200.0, 1e-12);
        // Both files print the same number through Fmt::Str, so the strings must match character
        // for character.
        EXPECT_EQ(total, "Total\t \t1200\t \t \t" + Fmt::Str(chartReturn));
    }
    // gamekind and N_Jokers are not reset by TearDown, so they are put back here.
    gamekind = 1;
    Module1::N_Jokers = 0;
}

TEST_F(ChartFixture, CheckWriteGolden) {
    Set_Phase_Multiplier();
    p_f_count(1, 1) = 0.5;
    p_f_count(1, 2) = 1.25;
    p_f_count(1, 3) = 0;
    p_f_count(2, 1) = 0.25;
    p_f_count(2, 2) = 3;
    p_f_count(2, 3) = 100;
    p_t_count_d.Clear();
    p_t_count_d(1, 1, 5) = 7;
    p_t_count_d(1, 2, 4) = 47;
    p_t_count_d(1, 3, 0) = 1533939;
    // A count past 32 bits is printed whole, not in exponent form.
    p_t_count_d(2, 1, 0) = 12345678901234ull;
    T_Analyze_Phase(1) = 90;
    T_Analyze_Phase(2) = 3600;
    T_Analyze_Phase(3) = 7200;  // phase 3 is not asked for
    // Only phases 1 and 2 are written. Each phase line holds its three p_f_count values, its phase
    // number, its weight and its time divided by 60 (90 becomes 1.5, 3600 becomes 60). Six lines
    // follow for kept counts 0 to 5.
    ASSERT_TRUE(Check_Write(2));
    EXPECT_EQ(TextFiles::Read(host.folder / "CheckWrite"),
              "TEST POKER\n"
              "5.e-1\t1.25e+0\t0.e+0\t1\t4\t1.5\n"
              "\t\t1533939\t0\n"
              "\t\t\t1\n"
              "\t\t\t2\n"
              "\t\t\t3\n"
              "\t47\t\t4\n"
              "7\t\t\t5\n"
              "2.5e-1\t3.e+0\t1.e+2\t2\t12\t60\n"
              "12345678901234\t\t\t0\n"
              "\t\t\t1\n"
              "\t\t\t2\n"
              "\t\t\t3\n"
              "\t\t\t4\n"
              "\t\t\t5\n");
    // The simulation's phases weigh 1 each; with a joker each phase adds its
    // six joker lines.
    auto lines = TextFiles::Lines(Check_Write_Text(2, PhaseWeights::Unit));
    EXPECT_EQ(lines[1], "5.e-1\t1.25e+0\t0.e+0\t1\t1\t1.5");
    EXPECT_EQ(lines[8], "2.5e-1\t3.e+0\t1.e+2\t2\t1\t60");
    Module1::N_Jokers = 1;
    p_t_count_d_J.Clear();
    p_t_count_d_J(2, 2, 3) = 9;
    lines = TextFiles::Lines(Check_Write_Text(2));
    // One header line, then 13 lines for each of the two phases: the phase line, six ordinary
    // count lines and six joker count lines.
    ASSERT_EQ(lines.size(), 27u);
    // Index 14 is phase 2's line. Adding 7 passes that line and its six ordinary count lines, and
    // adding 3 more reaches the joker line for kept 3, where the 9 sits in the second column.
    EXPECT_EQ(lines[14 + 7 + 3], "\t9\t\t3");  // phase line, six count lines, joker kept 3
}

TEST_F(ChartFixture, UnwritableFileKeepsTheOldOneAndSaysSo) {
    // The golden chart is written first to show that a failed write elsewhere leaves other files
    // alone.
    ASSERT_TRUE(Write_Chart_Full("Strategy_F0"));
    // A folder standing where the file should go makes the rename fail.
    std::filesystem::create_directories(host.folder / "CheckWrite" / "inside");
    // The write fails and reports one message. The folder stays in place, and no temporary file
    // remains.
    EXPECT_FALSE(Check_Write(1));
    EXPECT_EQ(host.messages, std::vector<std::string>{"CheckWrite could not be saved."});
    EXPECT_TRUE(std::filesystem::is_directory(host.folder / "CheckWrite"));
    EXPECT_FALSE(std::filesystem::exists(host.folder / "CheckWrite.tmp"));
    EXPECT_EQ(TextFiles::Read(host.folder / "Strategy_F0"), kGoldenChart);
}

}  // namespace
