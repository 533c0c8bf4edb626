// Reading the elements of an array-method full chart back: what is read,
// what refuses the file (the store then stays as it was), and the check of
// the weights.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arraymethod/chart_reader_genius.h"
#include "arraymethod/strategy_elements.h"
#include "platform/platform.h"
#include "platform/text_file.h"
#include "state/array_strategy_state.h"
#include "state/game_state.h"
#include "state/module2_state.h"
#include "state/window_state.h"
#include "support/recording_host.h"

namespace {

using namespace Module2;

class ReadChartGenius : public testing::Test {
protected:
    void SetUp() override {
        Module1::N_Jokers = 0;
        Window2::k_Strategies = 50000;
        Plant();
    }
    // A store the failing reads must leave alone.
    void Plant() {
        Analyze_Initialize_Strategy_Genius();
        lastEV.Append(7, 99);
        lastMom.Append(7, 0);
        lastHit.Append(7, 0);
        lastNWild.Append(7, 0);
        count.Append(7, 5);
        hand_Strategy.Append(7, "kept");
        N_strategy_lastEV(7) = 1;
    }
    void TearDown() override { Module1::N_Jokers = 0; }

    void Write(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& l : lines) text += l + "\n";
        ASSERT_TRUE(Platform::ReplaceTextFile(Platform::AppFile("Chart"), text));
    }
    void ExpectStoreKept() {
        ASSERT_EQ(N_strategy_lastEV(7), 1);
        EXPECT_EQ(hand_Strategy(7, 1), "kept");
        for (Integer h = 0; h <= 32; ++h) {
            if (h != 7) {
                EXPECT_EQ(N_strategy_lastEV(h), 0) << h;
            }
        }
    }

    TestSupport::RecordingHost host;
};

const char* const kGood = "1\t2\t14\t27\t40\tAs2sAdAcAh\t2598959\t3\t-12";

TEST_F(ReadChartGenius, ReadsEverySectionInFileOrder) {
    Write({"line one is never read\t\t\t\t\t\t\t\t", "---", kGood, "3\t4\t5\t6\t7\t3s4s5s6s7s\t0\t31\t1234567890123456",
           "//end", "between sections", "-----", "10\t11\t12\t13\t52\tTsJsQsKsKh\t1\t3\t0", "//"});
    Window2::k_Progress = 50;
    ASSERT_TRUE(Read_Chart_Genius("Chart"));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(N_strategy_lastEV(7), 0);
    ASSERT_EQ(N_strategy_lastEV(3), 2);
    EXPECT_EQ(hand_Strategy(3, 1), "1\t2\t14\t27\t40\tAs2sAdAcAh");
    EXPECT_EQ(count(3, 1), 2598959);
    EXPECT_EQ(lastEV(3, 1), -12);
    EXPECT_EQ(hand_Strategy(3, 2), "10\t11\t12\t13\t52\tTsJsQsKsKh");
    EXPECT_EQ(count(3, 2), 1);
    ASSERT_EQ(N_strategy_lastEV(31), 1);
    EXPECT_EQ(lastEV(31, 1), 1234567890123456);
    EXPECT_EQ(count(31, 1), 0);
    EXPECT_EQ(lastMom(31, 1), 0);
    EXPECT_EQ(lastHit(31, 1), 0);
    EXPECT_EQ(Window2::k_Progress, -1);
}

TEST_F(ReadChartGenius, ABadLineRefusesTheWholeFile) {
    struct Case {
        std::string line;
        Integer jokers;
    };
    const Case cases[] = {
        {"1\t2\t14\t27\t40\tAs2sAdAcAh\t4\t3", 0},             // 7 Tabs
        {"1\t2\t14\t27\t40\tAs2sAdAcAh\t4\t3\t1\t", 0},        // 9 Tabs
        {"1\t2\t14\t27\t40\tAs2sAdAcAh\t4\t32\t1", 0},         // hold 32
        {"1\t2\t14\t27\t53\tAs2sAdAcW \t4\t3\t1", 0},          // card 53 without a joker
        {"1\t2\t14\t27\t54\tAs2sAdAcW \t4\t3\t1", 1},          // card 54 with one
        {"0\t2\t14\t27\t40\tAs2sAdAcAh\t4\t3\t1", 0},          // card 0
        {"1\t2\t14\t14\t40\tAs2sAdAdAh\t4\t3\t1", 0},          // a repeated card
        {"2\t1\t14\t27\t40\t2sAsAdAcAh\t4\t3\t1", 0},          // descending cards
        {"1\t2\t14\t27\t40\tAs2sAdAcAh\t-1\t3\t1", 0},         // weight -1
        {"1\t2\t14\t27\t40\tAs2sAdAcAh\t2598961\t3\t1", 0},    // more than the deals
        {"1\t2\t14\t27\t40\tAs2sAdAcAh\t4\t3\tx", 0},          // EV "x"
        {"1\t2\t14\t27\t40\tAs2sAdAcAh\t4\t3\t0.5", 0},        // EV not whole
        {"1\t2\t14\t27\t40\tAs2sAdAcAh\t4\t3\t", 0},           // no EV
        {"", 0},                                             // an empty line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Module1::N_Jokers = c.jokers;
        host.messages.clear();
        Write({"head", "---", kGood, c.line, "//end"});
        EXPECT_FALSE(Read_Chart_Genius("Chart"));
        EXPECT_EQ(host.messages, std::vector<std::string>{"Chart line 4 is not a strategy element line."});
        ExpectStoreKept();
    }
}

TEST_F(ReadChartGenius, JokerCardsAndTheirDealsWithJokers) {
    Module1::N_Jokers = 1;
    Write({"---", "1\t2\t14\t27\t53\tAs2sAdAcW \t2869685\t3\t1", "//end"});
    ASSERT_TRUE(Read_Chart_Genius("Chart"));
    EXPECT_TRUE(host.messages.empty());  // C(53, 5) deals: no complaint
    EXPECT_EQ(hand_Strategy(3, 1), "1\t2\t14\t27\t53\tAs2sAdAcW ");
}

TEST_F(ReadChartGenius, NoFileOrNoElementKeepsTheStore) {
    EXPECT_FALSE(Read_Chart_Genius("Missing"));
    EXPECT_EQ(host.messages, std::vector<std::string>{"Missing could not be read."});
    ExpectStoreKept();
    host.messages.clear();
    Write({"head", "---", "//end"});
    EXPECT_FALSE(Read_Chart_Genius("Chart"));
    EXPECT_EQ(host.messages, std::vector<std::string>{"Chart holds no strategy element."});
    ExpectStoreKept();
}

TEST_F(ReadChartGenius, WeightsOffTheDealsAreReportedOnceAndKept) {
    Write({"---", "1\t2\t14\t27\t40\tAs2sAdAcAh\t4\t3\t1", "1\t2\t14\t27\t41\tAs2sAdAcAh\t8\t3\t1", "//end"});
    ASSERT_TRUE(Read_Chart_Genius("Chart"));
    EXPECT_EQ(host.messages, std::vector<std::string>{"This Strategy File maybe Corrupt."});
    EXPECT_EQ(N_strategy_lastEV(3), 2);
    EXPECT_EQ(Element_Weights_Genius(), 12);
}

// A file that ends inside a section is reported as a short file is, though
// its weights add up to the deck, and keeps what it holds.
TEST_F(ReadChartGenius, AFileEndingInsideASectionKeepsWhatItHolds) {
    Write({"---", kGood, "1\t2\t14\t27\t41\tAs2sAdAcAh\t1\t0\t7"});
    ASSERT_TRUE(Read_Chart_Genius("Chart"));
    EXPECT_EQ(host.messages, std::vector<std::string>{"This Strategy File maybe Corrupt."});
    EXPECT_EQ(N_strategy_lastEV(0), 1);
    EXPECT_EQ(N_strategy_lastEV(3), 1);
}

// A chart cut inside its last line is refused at that line ("-123" cut to
// "-1" would read as -1); one cut after a whole line is read with the
// message of a short file.
TEST_F(ReadChartGenius, AChartCutShortIsRefusedOrReportedAsCorrupt) {
    const std::string element = "1\t2\t14\t27\t40\tAs2sAdAcAh\t2598960\t3\t-123";
    const std::string corrupt = "This Strategy File maybe Corrupt.";
    struct Case {
        const char* what;
        std::string text;
        bool read;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"whole", "---\n" + element + "\n//end\n", true, {}},
        {"cut inside the EV", "---\n" + element.substr(0, element.size() - 2), false,
         {"Chart line 2 is not a strategy element line."}},
        {"no end line", "---\n" + element + "\n", true, {corrupt}},
        {"no line end after the end line", "---\n" + element + "\n//end", true, {corrupt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Plant();
        host.messages.clear();
        ASSERT_TRUE(Platform::ReplaceTextFile(Platform::AppFile("Chart"), c.text));
        EXPECT_EQ(Read_Chart_Genius("Chart"), c.read);
        EXPECT_EQ(host.messages, c.messages);
        if (c.read) {
            ASSERT_EQ(N_strategy_lastEV(3), 1);
            EXPECT_EQ(lastEV(3, 1), -123);
        } else {
            ExpectStoreKept();
        }
    }
}

}  // namespace
