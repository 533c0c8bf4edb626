// The strategy chart and the window chart text in each layout, from small
// made-up results with round numbers; the layout follows the record of what
// filled the totals.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analysis/analysis_setup.h"
#include "analysis/chart_files.h"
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

// Three rows: "Big" pays 10, "Small" 1, "Garbage" 0; 1000 final hands.
class StrategyChartFixture : public testing::Test {
protected:
    // Each test starts from the same globals: no power aces, no array method, no pays or joker
    // totals, a fresh three-row game, a zero stored return and a record of a natural run. Both
    // flags are cleared here and again in TearDown because they are globals that outlive a test.
    void SetUp() override {
        Module2::F_PowerAces = false;
        Module2::F_ArrayMethod = false;
        Module1::RHO.Clear();
        Total_Count_J.Clear();
        Total_Count_d_J.Clear();
        game_ = std::make_unique<TestSupport::ThreeRowGame>();
        Window2::r_totalpayout = 0;
        Analyze_Initialize();
        // Recording a non-array run selects the natural layout; tests that want blocks or joker
        // tables set their own counts and record again after doing so.
        Record_Totals(false);
        // Entries in build order; sorted: 2, 3, 1.
        totalstrategycount = 0;
        // Stored in build order as elements 1, 2, 3 with EVs 0.8, 50 and 1.5. The ranks below put
        // element 2 first, then 3, then 1, which is highest EV first, the order every expected
        // list shows.
        AddEntry("AsKd7c7h2s\t--77-", "Low Pair", 0.8, 120);
        AddEntry("As2s3s4s5s\tA2345", "Dealt Straight Flush", 50, 4);
        AddEntry("KsKd7c4h2s\tKK---", "High Pair", 1.5, 300);
        // Sized to the 50000 entries of a natural list; only ranks 1 to 3 are read, because
        // totalstrategycount is 3.
        sortlabels.Redim(50000);
        sortlabels(1) = 2;
        sortlabels(2) = 3;
        sortlabels(3) = 1;
        // A zero joker count keeps the joker list empty unless a test fills it, so charts end with
        // the natural list alone.
        totalstrategycount_J = 0;
    }
    void TearDown() override {
        game_.reset();
        Module2::F_PowerAces = false;
        Module2::F_ArrayMethod = false;
        // Clearing the record keeps a block layout recorded by one test from shaping the next
        // test's chart.
        Totals_Record = {};
    }
    // Sizes every joker-list array to 25000, half of the natural list's 50000, so tests can write
    // joker entries 1 and 2 directly.
    static void JokerListRoom() {
        for (auto* a : {&elem_Strategy_J, &elem_predrawhand_J}) a->Redim(25000);
        elem_EV_J.Redim(25000);
        elem_count_J.Redim(25000);
        sortlabels_J.Redim(25000);
    }
    // Appends one entry to the four parallel natural-list arrays at index ++totalstrategycount.
    // The count must be reset to zero before a new series of calls, as SetUp and the thinning test
    // do.
    static void AddEntry(const std::string& text, const std::string& label, double ev, int weight) {
        const Integer e = ++totalstrategycount;
        elem_Strategy(e) = text;
        elem_predrawhand(e) = label;
        elem_EV(e) = ev;
        elem_count(e) = weight;
    }
    // Power-card blocks 1 and 2 beside block 0 (Big 100, Small 300, Garbage
    // 520): 1000 final hands in all.
    static void PowerCardBlocks(Integer game, bool powerAces) {
        gamekind = game;
        Module2::F_PowerAces = powerAces;
        Total_Count(3) = 520;
        // Block 1 pays 20, 2, 0 and block 2 pays 40, 4, 0. Their returns are (10×20 + 20×2)/1000 =
        // 0.24 and (5×40 + 5×4)/1000 = 0.22, which with block 0's 1.3 gives the 1.76 total.
        const double pays[] = {20, 2, 0, 40, 4, 0};
        const double totals[] = {10, 20, 30, 5, 5, 10};
        for (int k = 1; k <= 2; ++k)
            for (int r = 1; r <= 3; ++r) {
                Module1::RHO(r + 3 * k) = pays[(k - 1) * 3 + r - 1];
                Total_Count(r + 100 * k) = totals[(k - 1) * 3 + r - 1];
            }
        // The second index picks the detail column: 5 to 1 are the 5 Cards to 1 Card columns and 0
        // is Redraw. So (103, 0) = 30 appears as block 1 Garbage's Redraw value of 30.
        Total_Count_d(101, 5) = 10;
        Total_Count_d(102, 4) = 20;
        Total_Count_d(103, 0) = 30;
        Total_Count_d(201, 3) = 5;
        Total_Count_d(202, 2) = 5;
        Total_Count_d(203, 1) = 10;
        // Both power-card games share these values. Game 12 with power aces prints the three
        // B_PayAdd constants and the two A_PayMulti multipliers. Game 45 prints HighPair, the two
        // qualified cards and the same multipliers.
        Module1::HighPair = 11;
        Module1::B_PayAdd(4) = 3;
        Module1::B_PayAdd(19) = 2;
        Module1::B_PayAdd(0) = 1;
        Module1::A_PayMulti(1) = 2;
        Module1::A_PayMulti(2) = 4;
        qualifiedpowercard(1) = 12;
        qualifiedpowercard(2) = 38;
        // Recording an array-method run is what makes the chart split its tables into power-card
        // blocks.
        Record_Totals(true);
    }
    // Writes the file form of the chart into the host folder, expects the write to succeed and
    // returns the file's text.
    std::string File() {
        EXPECT_TRUE(Write_Chart("Elem_Strategy"));
        return TextFiles::Read(host.folder / "Elem_Strategy");
    }
    // The window form separates lines with '\r', so its expected text is built with Cr.
    static std::string Window() { return Strategy_Chart_Text(ChartForm::Window); }

    std::unique_ptr<TestSupport::ThreeRowGame> game_;
    TestSupport::RecordingHost host;
};

// Turns each '\n' into '\r' so the file-form expectations can be reused for the window form.
std::string Cr(std::string text) {
    for (char& c : text)
        if (c == '\n') c = '\r';
    return text;
}

// The header both forms open with for game 57. The second line names the six columns of every
// result row.
const std::string kHeader =
    "TEST POKER\t57\tQUIL test 9.9\t1.5\tsec.\n"
    "Hand Rank\tPay\tFrequency\tProb.%\tAve. Cycle\tReturn%\n";
const std::string kDetailHeading = "Hand Rank\t5 Cards\t4 Cards\t3 Cards\t2 Cards\t1 Card\tRedraw\n";
// The window form's detail table of the three-row game and its list.
const std::string kWindowDetail = kDetailHeading +
                                  "Big\t40\t60\t0\t0\t0\t0\n"
                                  "Small\t0\t0\t299.5\t0\t0.5\t0\n"
                                  "Garbage\t0\t0\t0\t0\t0\t600\n";
// The window list drops the weight column that closes each line of the file list, shown in kList.
const std::string kWindowList =
    "---\n"
    "As2s3s4s5s\tA2345\tDealt Straight Flush\t50\n"
    "KsKd7c4h2s\tKK---\tHigh Pair\t1.5\n"
    "AsKd7c7h2s\t--77-\tLow Pair\t0.8\n";

// Big shows pay 10, 100 of 1000 hands, 10%, a cycle of 1000/100 = 10 and a return of 100×10/1000 =
// 100%. The file writes whole numbers with a trailing dot and zeros as a lone dot, while the
// window writes them plainly.
TEST_F(StrategyChartFixture, NaturalGameWithRuleLines) {
    gamekind = 57;
    Record_Totals(false);
    Module1::HighPair = 5;
    // The three qualifiedquads values appear as the X, Y and Z rule lines after the HighPair line.
    qualifiedquads(1) = 1;
    qualifiedquads(2) = 8;
    qualifiedquads(3) = 12;
    EXPECT_EQ(File(), kHeader +
                          "Big\t10\t100.\t10%\t10\t100%\n"
                          "Small\t1\t300.\t30%\t3.333333\t30%\n"
                          "Garbage\t0\t600.\t60%\t1.666667\t0%\n"
                          "Total\t \t1000.\t \t \t1.3\n"
                          "HighPair H:\t5\n"
                          "X:\t1\n"
                          "Y:\t8\n"
                          "Z:\t12\n"
                          "Detail:\n" +
                          kDetailHeading +
                          "Big\t40.\t60.\t.\t.\t.\t.\n"
                          "Small\t.\t.\t299.5\t.\t.5\t.\n"
                          "Garbage\t.\t.\t.\t.\t.\t600.\n"
                          "---\n"
                          "As2s3s4s5s\tA2345\tDealt Straight Flush\t50\t4\n"
                          "KsKd7c4h2s\tKK---\tHigh Pair\t1.5\t300\n"
                          "AsKd7c7h2s\t--77-\tLow Pair\t0.8\t120\n"
                          "//end\n");
    // Write_Chart stores the chart's total return, (100×10 + 300×1)/1000 = 1.3, as the stored
    // total payout.
    EXPECT_EQ(Window2::r_totalpayout, (100.0 * 10) / 1000 + (300.0 * 1) / 1000);
    EXPECT_EQ(Window(), Cr(kHeader +
                           "Big\t10\t100\t10%\t10\t100%\n"
                           "Small\t1\t300\t30%\t3.333333\t30%\n"
                           "Garbage\t0\t600\t60%\t1.666667\t0%\n"
                           "Total\t \t1000\t \t \t1.3\n"
                           "HighPair H:\t5\n"
                           "X:\t1\n"
                           "Y:\t8\n"
                           "Z:\t12\n"
                           "Detail:\n" +
                           kWindowDetail + kWindowList));
    EXPECT_TRUE(host.messages.empty());
}

// There are two header lines, N rows, Total, r rule lines, Detail:, the detail heading, N rows,
// ---, M entries and //end. That is 2N + r + M + 7 lines, with N = 3 and r being 0, 1 or 3 rule
// lines for games 1, 43 and 51.
TEST_F(StrategyChartFixture, NaturalLineCounts) {
    // 2N + r + M + 7 lines; the detail section N + 2.
    for (Integer game : {1, 43, 51}) {
        gamekind = game;
        const std::size_t r = game == 1 ? 0 : game == 43 ? 1 : 3;
        for (Integer m : {0, 3}) {
            totalstrategycount = m;
            const auto lines = TextFiles::Lines(File());
            EXPECT_EQ(lines.size(), 2 * 3 + r + m + 7) << game << " " << m;
            // Counting from zero, the rule lines fill indexes 6 to 5 + r, so Detail: sits at 6 +
            // r. The --- line follows the detail heading and its three rows.
            EXPECT_EQ(lines[6 + r], "Detail:");
            EXPECT_EQ(lines[6 + r + 3 + 2], "---");
        }
    }
}

// Garbage's 520 of 1000 hands gives a cycle of 1000/520 = 1.923077. Big and Small match the
// natural game's rows.
const std::string kPowerBlock0 =
    "Big\t10\t100.\t10%\t10\t100%\n"
    "Small\t1\t300.\t30%\t3.333333\t30%\n"
    "Garbage\t0\t520.\t52%\t1.923077\t0%\n";
// Block 1 rows: Big at 10 hands × 20 / 1000 is 20% and Small at 20 × 2 / 1000 is 4%. Block 2 rows
// below: 5 × 40 gives 20% and 5 × 4 gives 2%.
const std::string kPowerBlock1 =
    "Big\t20\t10.\t1%\t100\t20%\n"
    "Small\t2\t20.\t2%\t50\t4%\n"
    "Garbage\t0\t30.\t3%\t33.33333\t0%\n";
const std::string kPowerBlock2 =
    "Big\t40\t5.\t0.5%\t200\t20%\n"
    "Small\t4\t5.\t0.5%\t200\t2%\n"
    "Garbage\t0\t10.\t1%\t100\t0%\n";
// The file list ends each line with the entry's weight.
const std::string kList =
    "---\n"
    "As2s3s4s5s\tA2345\tDealt Straight Flush\t50\t4\n"
    "KsKd7c4h2s\tKK---\tHigh Pair\t1.5\t300\n"
    "AsKd7c7h2s\t--77-\tLow Pair\t0.8\t120\n";

// Game 12 with power aces heads each block "k Power Ace(s):". It also repeats that heading over
// each block's own detail table, all under one detail heading.
TEST_F(StrategyChartFixture, PowerAcesBlocks) {
    PowerCardBlocks(12, true);
    const std::string header = "TEST POKER\t12\tQUIL test 9.9\t1.5\tsec.\n"
                               "Hand Rank\tPay\tFrequency\tProb.%\tAve. Cycle\tReturn%\n";
    EXPECT_EQ(File(), header + "0 Power Ace(s):\n" + kPowerBlock0 + "1 Power Ace(s):\n" + kPowerBlock1 +
                          "2 Power Ace(s):\n" + kPowerBlock2 +
                          "Total\t \t1000.\t \t \t1.76\n"
                          "4 Aces Constant: \t3\n"
                          "3 Aces Constant: \t2\n"
                          "As,Ac Constant: \t1\n"
                          "1 Power Ace Multiplier: \t2\n"
                          "2 Power Aces Multiplier: \t4\n"
                          "Detail:\n" +
                          kDetailHeading + "(w/ 0 Power Ace(s) hand)\n" +
                          "Big\t40.\t60.\t.\t.\t.\t.\n"
                          "Small\t.\t.\t299.5\t.\t.5\t.\n"
                          "Garbage\t.\t.\t.\t.\t.\t600.\n"
                          "(w/ 1 Power Ace(s) hand)\n"
                          "Big\t10.\t.\t.\t.\t.\t.\n"
                          "Small\t.\t20.\t.\t.\t.\t.\n"
                          "Garbage\t.\t.\t.\t.\t.\t30.\n"
                          "(w/ 2 Power Ace(s) hand)\n"
                          "Big\t.\t.\t5.\t.\t.\t.\n"
                          "Small\t.\t.\t.\t5.\t.\t.\n"
                          "Garbage\t.\t.\t.\t.\t10.\t.\n" +
                          kList + "//end\n");
    // 1.3 + 0.24 + 0.22 = 1.76, which is also the Total line's return.
    EXPECT_NEAR(Window2::r_totalpayout, 1.76, 1e-12);
    // The window lists every block as the file does, states the same
    // return and carries the same power-ace lines, so it opens under them.
    EXPECT_EQ(Window(), Cr(header + "0 Power Ace(s):\n" + kPowerBlock0 + "1 Power Ace(s):\n" + kPowerBlock1 +
                           "2 Power Ace(s):\n" + kPowerBlock2 +
                           "Total\t \t1000\t \t \t1.76\n"
                           "4 Aces Constant: \t3\n"
                           "3 Aces Constant: \t2\n"
                           "As,Ac Constant: \t1\n"
                           "1 Power Ace Multiplier: \t2\n"
                           "2 Power Aces Multiplier: \t4\n"
                           "Detail:\n" +
                           kDetailHeading + "(w/ 0 Power Ace(s) hand)\n" +
                           "Big\t40\t60\t0\t0\t0\t0\n"
                           "Small\t0\t0\t299.5\t0\t0.5\t0\n"
                           "Garbage\t0\t0\t0\t0\t0\t600\n"
                           "(w/ 1 Power Ace(s) hand)\n"
                           "Big\t10\t0\t0\t0\t0\t0\n"
                           "Small\t0\t20\t0\t0\t0\t0\n"
                           "Garbage\t0\t0\t0\t0\t0\t30\n"
                           "(w/ 2 Power Ace(s) hand)\n"
                           "Big\t0\t0\t5\t0\t0\t0\n"
                           "Small\t0\t0\t0\t5\t0\t0\n"
                           "Garbage\t0\t0\t0\t0\t10\t0\n" +
                           kWindowList));
}

// Game 45 without power aces heads its blocks "kQualified Card(s):" with no space. Unlike the
// power-aces layout, its file detail holds a single table, block 0's alone.
TEST_F(StrategyChartFixture, QualifiedCardBlocks) {
    PowerCardBlocks(45, false);
    const auto text = File();
    EXPECT_EQ(text, "TEST POKER\t45\tQUIL test 9.9\t1.5\tsec.\n"
                    "Hand Rank\tPay\tFrequency\tProb.%\tAve. Cycle\tReturn%\n"
                    "0Qualified Card(s):\n" +
                        kPowerBlock0 + "1Qualified Card(s):\n" + kPowerBlock1 + "2Qualified Card(s):\n" +
                        kPowerBlock2 +
                        "Total\t \t1000.\t \t \t1.76\n"
                        "HighPair H:\t11\n"
                        "Qualified Power Card (1): \t12\n"
                        "Qualified Power Card (2): \t38\n"
                        "1 Qualified Power Card Multiplier: \t2\n"
                        "2 Qualified Power Cards Multiplier: \t4\n"
                        "Detail:\n" +
                        kDetailHeading +
                        "Big\t40.\t60.\t.\t.\t.\t.\n"
                        "Small\t.\t.\t299.5\t.\t.5\t.\n"
                        "Garbage\t.\t.\t.\t.\t.\t600.\n" +
                        kList + "//end\n");
    // The window: every block, the file's return and rule lines.
    const std::string window = Window();
    // The fragment opens with a line break so the match must begin at the start of the first block
    // heading in the window text.
    EXPECT_NE(window.find(Cr("\n0Qualified Card(s):\n" + kPowerBlock0 + "1Qualified Card(s):\n" + kPowerBlock1 +
                             "2Qualified Card(s):\n" + kPowerBlock2 +
                             "Total\t \t1000\t \t \t1.76\n"
                             "HighPair H:\t11\n"
                             "Qualified Power Card (1): \t12\n"
                             "Qualified Power Card (2): \t38\n"
                             "1 Qualified Power Card Multiplier: \t2\n"
                             "2 Qualified Power Cards Multiplier: \t4\n"
                             "Detail:\n")),
              std::string::npos)
        << window;
}

// A one-joker game recorded as an ordinary run gets a natural table and a wild table, each with
// its own detail table. Its joker entries follow a second --- in the file.
TEST_F(StrategyChartFixture, OneJokerOrdinaryWithMultiplier) {
    gamekind = 14;
    Module1::N_Jokers = 1;
    Record_Totals(false);
    // The expected natural rows are the game's totals less these wild counts: Big 100 − 50 = 50,
    // Small 300 − 100 = 200 and Garbage 600 − 100 = 500.
    const double wild[] = {50, 100, 100};
    for (int r = 1; r <= 3; ++r) Total_Count_J(r) = wild[r - 1];
    // With a multiplier of 2 the wild rows pay 20 and 2. The return is natural (50×10 + 200)/1000
    // = 0.7 plus wild (50×20 + 100×2)/1000 = 1.2, which totals 1.9.
    Module1::SetJokerMultiplier(2);
    // Both detail tables are cleared first so only the counts set here appear in the natural and
    // wild detail tables.
    Total_Count_d.Clear();
    Total_Count_d(1, 5) = 40;
    Total_Count_d(1, 4) = 10;
    Total_Count_d(2, 3) = 199.5;
    Total_Count_d(2, 1) = 0.5;
    Total_Count_d(3, 0) = 500;
    Total_Count_d_J(1, 5) = 50;
    Total_Count_d_J(2, 2) = 100;
    Total_Count_d_J(3, 0) = 100;
    JokerListRoom();
    elem_Strategy_J(1) = "W As2s3s4s\tWA234";
    elem_predrawhand_J(1) = "Wild + 4SF";
    elem_EV_J(1) = 3.5;
    elem_count_J(1) = 7;
    sortlabels_J(1) = 1;
    totalstrategycount_J = 1;
    const std::string header = "TEST POKER\t14\tQUIL test 9.9\t1.5\tsec.\n"
                               "Hand Rank\tPay\tFrequency\tProb.%\tAve. Cycle\tReturn%\n";
    EXPECT_EQ(File(), header +
                          "(natural hand)\n"
                          "Big\t10\t50.\t5%\t20\t50%\n"
                          "Small\t1\t200.\t20%\t5\t20%\n"
                          "Garbage\t0\t500.\t50%\t2\t0%\n"
                          "(w/ wild hand)\n"
                          "Big\t20\t50.\t5%\t20\t100%\n"
                          "Small\t2\t100.\t10%\t10\t20%\n"
                          "Garbage\t0\t100.\t10%\t10\t0%\n"
                          "Total\t \t1000.\t \t \t1.9\n"
                          "Joker Multiplier: \t2\n"
                          "Detail:\n"
                          "(natural hand)\n" +
                          kDetailHeading +
                          "Big\t40.\t10.\t.\t.\t.\t.\n"
                          "Small\t.\t.\t199.5\t.\t.5\t.\n"
                          "Garbage\t.\t.\t.\t.\t.\t500.\n"
                          "(w/ wild hand)\n" +
                          kDetailHeading +
                          "Big\t50.\t.\t.\t.\t.\t.\n"
                          "Small\t.\t.\t.\t100.\t.\t.\n"
                          "Garbage\t.\t.\t.\t.\t.\t100.\n" +
                          kList +
                          "---\n"
                          "W As2s3s4s\tWA234\tWild + 4SF\t3.5\t7\n"
                          "//end\n");
    EXPECT_NEAR(Window2::r_totalpayout, 1.9, 1e-12);
    EXPECT_EQ(Window(), Cr(header +
                           "(natural hand)\n"
                           "Big\t10\t50\t5%\t20\t50%\n"
                           "Small\t1\t200\t20%\t5\t20%\n"
                           "Garbage\t0\t500\t50%\t2\t0%\n"
                           "(w/ wild hand)\n"
                           "Big\t20\t50\t5%\t20\t100%\n"
                           "Small\t2\t100\t10%\t10\t20%\n"
                           "Garbage\t0\t100\t10%\t10\t0%\n"
                           "Total\t \t1000\t \t \t1.9\n"
                           "Joker Multiplier: \t2\n"
                           "Detail:\n"
                           "(natural hand)\n" +
                           kDetailHeading +
                           "Big\t40\t10\t0\t0\t0\t0\n"
                           "Small\t0\t0\t199.5\t0\t0.5\t0\n"
                           "Garbage\t0\t0\t0\t0\t0\t500\n"
                           "(w/ wild hand)\n" +
                           kDetailHeading +
                           "Big\t50\t0\t0\t0\t0\t0\n"
                           "Small\t0\t0\t0\t100\t0\t0\n"
                           "Garbage\t0\t0\t0\t0\t0\t100\n"
                           "---\n"
                           "As2s3s4s5s\tA2345\tDealt Straight Flush\t50\n"
                           "KsKd7c4h2s\tKK---\tHigh Pair\t1.5\n"
                           "AsKd7c7h2s\t--77-\tLow Pair\t0.8\n"
                           "W As2s3s4s\tWA234\tWild + 4SF\t3.5\n"));
    // A multiplier of 1, or one of -1 whose row product is 1, is written
    // too: a chart opened again puts it in force, whatever the game's
    // default. The line is the multiplier both methods price with, whatever
    // the row multipliers hold (games 39 and 40 load 1 there under 2).
    for (const Double multi : {1.0, -1.0, 2.5}) {
        // For 1 and -1 every row multiplier equals the joker multiplier, while for 2.5 the rows
        // hold 1. In each case the Joker Multiplier line must show the value set, written exactly.
        Module1::SetJokerMultiplier(multi);
        Module1::RHOM.Fill(multi == 2.5 ? 1.0 : multi);
        Module1::RHOM(0) = 1;
        String window = Window();
        // Turning '\r' back into '\n' lets TextFiles::Lines split the window text the same way it
        // splits the file.
        std::replace(window.begin(), window.end(), '\r', '\n');
        for (const String& text : {File(), window}) {
            const auto lines = TextFiles::Lines(text);
            ASSERT_GT(lines.size(), 12u);
            // Counting from zero, index 11 follows the two headers, two tables of a heading plus
            // three rows each, and the Total line.
            EXPECT_EQ(lines[11], "Joker Multiplier: \t" + Fmt::StrExact(multi));
            EXPECT_EQ(lines[12], "Detail:");
        }
    }
}

// Three jokers give four blocks at Total_Count(r + 100k) with pays at RHO(r + 3k). Their returns
// are 1.3, 0.24, 0.33 and 0.22, totalling 2.09 over 800 + 100 + 50 + 50 = 1000 hands.
TEST_F(StrategyChartFixture, ThreeJokersArrayMethodBlocks) {
    gamekind = 28;
    Module1::N_Jokers = 3;
    Module2::F_ArrayMethod = false;  // the record decides, not the box
    const double pays[] = {10, 1, 0, 20, 2, 0, 30, 3, 0, 40, 4, 0};
    const double totals[] = {100, 300, 400, 10, 20, 70, 10, 10, 30, 5, 5, 40};
    for (int k = 0; k <= 3; ++k)
        for (int r = 1; r <= 3; ++r) {
            Module1::RHO(r + 3 * k) = pays[k * 3 + r - 1];
            Total_Count(r + 100 * k) = totals[k * 3 + r - 1];
        }
    Total_Count_d.Clear();
    Total_Count_d(1, 5) = 100;
    Total_Count_d(2, 4) = 300;
    Total_Count_d(3, 0) = 400;
    Total_Count_d(101, 3) = 10;
    Total_Count_d(102, 2) = 20;
    Total_Count_d(103, 1) = 70;
    Total_Count_d(201, 5) = 10;
    Total_Count_d(202, 5) = 10;
    Total_Count_d(203, 0) = 30;
    Total_Count_d(301, 1) = 5;
    Total_Count_d(302, 1) = 5;
    Total_Count_d(303, 0) = 40;
    // Each J_PayMulti value appears as its own multiplier line, from the single joker to three
    // jokers.
    Module1::J_PayMulti(1) = 1;
    Module1::J_PayMulti(2) = 2;
    Module1::J_PayMulti(3) = 3;
    Record_Totals(true);
    const std::string header = "TEST POKER\t28\tQUIL test 9.9\t1.5\tsec.\n"
                               "Hand Rank\tPay\tFrequency\tProb.%\tAve. Cycle\tReturn%\n";
    const std::string block0 =
        "Big\t10\t100.\t10%\t10\t100%\n"
        "Small\t1\t300.\t30%\t3.333333\t30%\n"
        "Garbage\t0\t400.\t40%\t2.5\t0%\n";
    const std::string block1 =
        "Big\t20\t10.\t1%\t100\t20%\n"
        "Small\t2\t20.\t2%\t50\t4%\n"
        "Garbage\t0\t70.\t7%\t14.28571\t0%\n";
    const std::string block2 =
        "Big\t30\t10.\t1%\t100\t30%\n"
        "Small\t3\t10.\t1%\t100\t3%\n"
        "Garbage\t0\t30.\t3%\t33.33333\t0%\n";
    const std::string block3 =
        "Big\t40\t5.\t0.5%\t200\t20%\n"
        "Small\t4\t5.\t0.5%\t200\t2%\n"
        "Garbage\t0\t40.\t4%\t25\t0%\n";
    const std::string multipliers =
        "Single Joker Multiplier: \t1\n"
        "2 Jokers Multiplier: \t2\n"
        "3 Jokers Multiplier: \t3\n";
    // The file heads blocks "(w/ k wild(s) hand)". The window instead uses "kJoker(s):" for every
    // table block and for the detail tables of one to three jokers. The joker list is only a ---
    // because totalstrategycount_J stays 0.
    EXPECT_EQ(File(), header + "(natural hand)\n" + block0 + "(w/ 1 wild(s) hand)\n" + block1 +
                          "(w/ 2 wild(s) hand)\n" + block2 + "(w/ 3 wild(s) hand)\n" + block3 +
                          "Total\t \t1000.\t \t \t2.09\n" + multipliers +
                          "Detail:\n"
                          "(natural hand)\n" +
                          kDetailHeading +
                          "Big\t100.\t.\t.\t.\t.\t.\n"
                          "Small\t.\t300.\t.\t.\t.\t.\n"
                          "Garbage\t.\t.\t.\t.\t.\t400.\n"
                          "(w/ 1 wild(s) hand)\n" +
                          kDetailHeading +
                          "Big\t.\t.\t10.\t.\t.\t.\n"
                          "Small\t.\t.\t.\t20.\t.\t.\n"
                          "Garbage\t.\t.\t.\t.\t70.\t.\n"
                          "(w/ 2 wild(s) hand)\n" +
                          kDetailHeading +
                          "Big\t10.\t.\t.\t.\t.\t.\n"
                          "Small\t10.\t.\t.\t.\t.\t.\n"
                          "Garbage\t.\t.\t.\t.\t.\t30.\n"
                          "(w/ 3 wild(s) hand)\n" +
                          kDetailHeading +
                          "Big\t.\t.\t.\t.\t5.\t.\n"
                          "Small\t.\t.\t.\t.\t5.\t.\n"
                          "Garbage\t.\t.\t.\t.\t.\t40.\n" +
                          kList +
                          "---\n"
                          "//end\n");
    EXPECT_NEAR(Window2::r_totalpayout, 2.09, 1e-12);
    EXPECT_EQ(Window(), Cr(header + "0Joker(s):\n" + block0 + "1Joker(s):\n" + block1 + "2Joker(s):\n" + block2 +
                           "3Joker(s):\n" + block3 + "Total\t \t1000\t \t \t2.09\n" + multipliers +
                           "Detail:\n"
                           "(natural hand)\n" +
                           kDetailHeading +
                           "Big\t100\t0\t0\t0\t0\t0\n"
                           "Small\t0\t300\t0\t0\t0\t0\n"
                           "Garbage\t0\t0\t0\t0\t0\t400\n"
                           "1Joker(s):\n" +
                           kDetailHeading +
                           "Big\t0\t0\t10\t0\t0\t0\n"
                           "Small\t0\t0\t0\t20\t0\t0\n"
                           "Garbage\t0\t0\t0\t0\t70\t0\n"
                           "2Joker(s):\n" +
                           kDetailHeading +
                           "Big\t10\t0\t0\t0\t0\t0\n"
                           "Small\t10\t0\t0\t0\t0\t0\n"
                           "Garbage\t0\t0\t0\t0\t0\t30\n"
                           "3Joker(s):\n" +
                           kDetailHeading +
                           "Big\t0\t0\t0\t0\t5\t0\n"
                           "Small\t0\t0\t0\t0\t5\t0\n"
                           "Garbage\t0\t0\t0\t0\t0\t40\n" +
                           kWindowList));
}

// Setting rows 4 to 170 to zero pay and zero count leaves the three rows' 1.3 return unchanged
// across the 170 rows.
TEST_F(StrategyChartFixture, PowerAcesLeftOnThenAnotherGameKeepsTheNaturalLayout) {
    // Power aces stay on after game 12; game 91's 170 rows are then counted
    // by the ordinary method.
    Module2::F_PowerAces = true;
    Module2::F_ArrayMethod = true;
    gamekind = 91;
    Module1::N_HandswithReturn = 170;
    for (Integer r = 4; r <= 170; ++r) {
        Module1::RH(r) = 0;
        Total_Count(r) = 0;
    }
    Record_Totals(false);
    const auto lines = TextFiles::Lines(File());
    // There are 2 × 170 rows, the 3 list entries and 7 fixed lines, so this game shows no rule
    // line and no block heading despite both flags being on.
    EXPECT_EQ(lines.size(), 2 * 170 + 3 + 7u);
    EXPECT_EQ(lines[2].substr(0, 4), "Big\t");
    EXPECT_EQ(lines[172].substr(0, 6), "Total\t");
    EXPECT_EQ(lines[173], "Detail:");
    EXPECT_EQ(Window2::r_totalpayout, 1.3);
    // An array-method run of game 91 has no power-card blocks either.
    Record_Totals(true);
    EXPECT_EQ(Totals_Record.blocks, ResultBlocks::None);
    EXPECT_EQ(TextFiles::Lines(File()).size(), 2 * 170 + 3 + 7u);
}

// Take returns true only when the label and EV pair differs from each of the last three pairs
// shown. In the second case A returns after B, C and D have pushed it out of those three.
TEST(StrategyThinning, DropsAnEntryMatchingOneOfTheLastThreeShown) {
    struct Case {
        std::vector<std::pair<std::string, double>> entries;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {{{"A", 1}, {"A", 1}, {"B", 2}, {"A", 1}}, {"A", "B"}},
        {{{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}, {"A", 1}}, {"A", "B", "C", "D", "A"}},
        {{{"A", 1}, {"B", 2}, {"B", 2}, {"B", 2}, {"C", 3}, {"A", 1}}, {"A", "B", "C"}},
        // Same label, other EV, or same EV, other label: both shown.
        {{{"A", 1}, {"A", 2}, {"B", 2}}, {"A", "A", "B"}},
        // Empty label with EV 0 matches the starting memory until three are shown.
        {{{"", 0}, {"X", 1}, {"", 0}, {"Y", 1}, {"", 0}, {"Z", 1}, {"", 0}}, {"X", "Y", "Z", ""}},
    };
    for (const Case& c : cases) {
        Module_Count::Strategy_Thinning thin;
        std::vector<std::string> shown;
        for (const auto& [label, ev] : c.entries)
            if (thin.Take(label, ev)) shown.push_back(label);
        EXPECT_EQ(shown, c.shown);
    }
}

// The window's thinning memory runs on from the natural list into the joker list. A joker entry
// repeating a natural entry shown lately is dropped as well.
TEST_F(StrategyChartFixture, WindowThinningCarriesIntoTheJokerList) {
    gamekind = 14;
    Module1::N_Jokers = 1;
    Record_Totals(false);
    // Natural entries A, A, B; joker entries A (dropped: shown lately), C.
    totalstrategycount = 0;
    // These two entries differ only in their card text, so the second one is dropped from the
    // window: thinning compares label and EV alone.
    AddEntry("AsAdAc2h3s\tAAA--", "Trips", 4, 1);
    AddEntry("AsAdAh2h3s\tAAA--", "Trips", 4, 1);
    AddEntry("KsKd2c3h4s\tKK---", "High Pair", 1.5, 1);
    // Identity ranks make the list order equal to the build order.
    for (Integer e = 1; e <= 3; ++e) sortlabels(e) = e;
    JokerListRoom();
    elem_Strategy_J(1) = "W AdAc2h3s\tWAA--";
    elem_predrawhand_J(1) = "Trips";
    elem_EV_J(1) = 4;
    elem_Strategy_J(2) = "W 7d7c2h3s\tW77--";
    elem_predrawhand_J(2) = "Wild + Pair";
    elem_EV_J(2) = 2.5;
    sortlabels_J(1) = 1;
    sortlabels_J(2) = 2;
    totalstrategycount_J = 2;
    const std::string window = Window();
    // The window list follows the first "\r---\r", five characters long. The window joins both
    // lists under that one line.
    const auto at = window.find("\r---\r");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(window.substr(at + 5),
              "AsAdAc2h3s\tAAA--\tTrips\t4\r"
              "KsKd2c3h4s\tKK---\tHigh Pair\t1.5\r"
              "W 7d7c2h3s\tW77--\tWild + Pair\t2.5\r");
    // The file lists every entry with its weight.
    const auto lines = TextFiles::Lines(File());
    // From the end, the file has //end, two joker entries, ---, three natural entries and ---. So
    // its two --- lines sit 4 and 8 lines from the end.
    EXPECT_EQ(lines[lines.size() - 8], "---");
    EXPECT_EQ(lines[lines.size() - 4], "---");
}

// The joker arrays are emptied while a count of 40 remains. The chart must still close with an
// empty joker list, --- then //end, without reading entries the arrays lack.
TEST_F(StrategyChartFixture, ListCountBeyondItsArraysIsNotRead) {
    // A joker count left by an earlier build with arrays no longer there.
    gamekind = 28;
    Module1::N_Jokers = 3;
    Record_Totals(false);
    elem_Strategy_J.Redim(-1);
    sortlabels_J.Redim(-1);
    totalstrategycount_J = 40;
    const auto lines = TextFiles::Lines(File());
    EXPECT_EQ(lines[lines.size() - 2], "---");
    EXPECT_EQ(lines.back(), "//end");
}

TEST_F(StrategyChartFixture, AnUnwritableChartSaysSoAndStillStoresTheReturn) {
    // A directory at the chart's path makes the write fail.
    std::filesystem::create_directories(host.folder / "Elem_Strategy" / "inside");
    // The failure shows up as a false return and one host message. The return of 1.3 is stored all
    // the same.
    EXPECT_FALSE(Write_Chart("Elem_Strategy"));
    EXPECT_EQ(host.messages, std::vector<std::string>{"Elem_Strategy could not be saved."});
    EXPECT_EQ(Window2::r_totalpayout, 1.3);
}

TEST(AveCycle, PlainDecimalsBelowTenToTheEighth) {
    // Below 10^8 the text is a plain decimal rounded to seven significant digits, so 1234567.89
    // becomes 1234568 and 3.3333333333 becomes 3.333333.
    EXPECT_EQ(Module_Count::Ave_Cycle_Text(1234567.89), "1234568");
    EXPECT_EQ(Module_Count::Ave_Cycle_Text(3.3333333333), "3.333333");
    EXPECT_EQ(Module_Count::Ave_Cycle_Text(649740), "649740");
    // The cut default form would read 1.234568 here.
    EXPECT_EQ(Module_Count::Ave_Cycle_Text(1.23456789e7), "12345680");
    // From 10^8 upward the text is whatever Fmt::Str gives.
    EXPECT_EQ(Module_Count::Ave_Cycle_Text(2.5e9), Fmt::Str(2.5e9));
}

}  // namespace
