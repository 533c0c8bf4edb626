// Reading a full chart's strategy elements back into the element store: the
// round trip of what the strategy build writes, and the files that must be
// refused whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/analysis_setup.h"
#include "analysis/chart_files.h"
#include "analysis/chart_reader.h"
#include "analysis/strategy_build.h"
#include "counting/dead_cards.h"
#include "counting/kicker_counter.h"
#include "counting/seek_strategy.h"
#include "platform/format.h"
#include "rules/cards.h"
#include "rules/rule_loading.h"
#include "session/startup.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/results.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"
#include "state/window_state.h"
#include "support/recording_host.h"
#include "text_files.h"

namespace {

using namespace Module_Count;

// Holds the elements of holds 0 to 32. The defaulted == compares them element for element, in
// order.
struct Snapshot {
    std::vector<std::vector<std::string>> hands;
    std::vector<std::vector<Integer>> weights;
    std::vector<std::vector<double>> evs;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take() {
    Snapshot s;
    for (Integer h = 0; h <= 32; ++h) {
        s.hands.emplace_back();
        s.weights.emplace_back();
        s.evs.emplace_back();
        // Only the counted elements are taken, so room beyond a hold's count does not affect
        // comparisons.
        for (Integer n = 1; n <= N_Strategy_lastEV(h); ++n) {
            s.hands.back().push_back(hand_Strategy(h, n));
            s.weights.back().push_back(count(h, n));
            s.evs.back().push_back(lastEV(h, n));
        }
    }
    return s;
}

// Game 1 with a planted element store, each element's EV the one the
// driver gives its deal.
class ReadChart : public testing::Test {
protected:
    void SetUp() override {
        Module1::Main_Steps();
        gamekind = 1;
        ASSERT_TRUE(Module1::Set_Rule_Batch());
        Window2::k_Strategies = 50000;
        Analyze_Initialize();
        host.messages.clear();
    }
    void TearDown() override { Window2::k_Strategies = 50000; }

    // The element text is the five card numbers, each followed by a Tab, then the hand text
    // Textize_5Cards builds from D_cards. Its EV is the best one Seek_Strategy_DB finds for that
    // deal.
    void Plant(Integer h, std::vector<Integer> cards, Integer weight) {
        const Integer n = ++N_Strategy_lastEV(h);
        String text;
        for (Integer c : cards) text += Fmt::Str(c) + "\t";
        Initialize_Discards();
        // cards must hold five numbers; Initialize_Discards runs before they are placed.
        for (Integer p = 1; p <= 5; ++p) Module1::D_cards(p) = cards[static_cast<std::size_t>(p - 1)];
        Module1::Textize_5Cards();
        hand_Strategy(h, n) = text + Module1::Dealthand_long;
        count(h, n) = weight;
        Seek_Strategy_DB();
        lastEV(h, n) = C_EV(maxEVstrategy);
    }

    // Elements of holds 0, 1, 2, 31 and the spare slot 32, weights adding
    // up to a whole deck.
    void PlantDeck() {
        // The weights sum to 1000000 + 598000 + 500000 + 499956 + 1000 + 4 + 0 = 2598960, a whole
        // deck of five-card hands.
        Plant(0, {3, 17, 32, 47, 10}, 1000000);
        Plant(0, {2, 16, 31, 48, 9}, 598000);
        Plant(1, {1, 15, 29, 45, 10}, 500000);
        Plant(1, {1, 16, 30, 46, 9}, 499956);
        Plant(2, {4, 18, 33, 49, 11}, 1000);
        Plant(31, {10, 11, 12, 13, 1}, 4);
        // A weight of 0 in the spare slot must still be read back as an element.
        Plant(32, {5, 6, 7, 8, 20}, 0);
    }

    void WriteFile(const std::string& text) {
        // Binary mode writes the text byte for byte, so the CR LF cases keep their CRs.
        std::ofstream(host.folder / "Strategy_F", std::ios::binary) << text;
    }

    TestSupport::RecordingHost host;
};

TEST_F(ReadChart, BuiltChartReadsBackElementForElement) {
    PlantDeck();
    Build_Strategy(Kicker_Bonus_Driver());
    ASSERT_TRUE(host.messages.empty()) << host.messages.front();
    const std::string written = TextFiles::Read(host.folder / "Strategy_F");
    Snapshot before = Take();
    // EVs come back as the chart prints them.
    for (auto& hold : before.evs)
        for (double& ev : hold) ev = Fmt::Val(Fmt::FormatMask(ev, "#.########e+"));
    lastHit(1, 1) = 0.5;
    lastMom(1, 1) = 0.5;
    // These start nonzero to show that a read clears lastHit and lastMom to 0 and sets k_Progress
    // to −1.
    Window2::k_Progress = 7;
    ASSERT_TRUE(Read_Chart());
    EXPECT_TRUE(host.messages.empty()) << host.messages.front();
    EXPECT_EQ(Take(), before);
    EXPECT_EQ(N_Strategy_lastEV(32), 1);
    EXPECT_EQ(hand_Strategy(31, 1), "10\t11\t12\t13\t1\tTsJsQsKsAs");
    EXPECT_EQ(lastHit(1, 1), 0.0);
    EXPECT_EQ(lastMom(1, 1), 0.0);
    EXPECT_EQ(Window2::k_Progress, -1);
    // Rewriting the chart from what was read gives the same element section.
    ASSERT_TRUE(Write_Chart_Full("Strategy_F"));
    const std::string again = TextFiles::Read(host.folder / "Strategy_F");
    // Only the text from the first "---" line onward is compared, which is the element section.
    EXPECT_EQ(again.substr(again.find("\n---\n")), written.substr(written.find("\n---\n")));
}

TEST_F(ReadChart, StoreIsSizedToTheFile) {
    Window2::k_Strategies = 10;  // room for two elements per hold
    Analyze_Initialize();
    // i = 0 to 4 gives holds 1, 1, 2, 2 and 3, so each hold stays within the room for two.
    for (Integer i = 0; i < 5; ++i) Plant(1 + i / 2, {1 + i, 15 + i, 30, 45, 50}, 1);
    ASSERT_TRUE(Write_Chart_Full("Strategy_F"));
    N_Strategy_lastEV.Clear();
    Window2::k_Strategies = 10;
    ASSERT_TRUE(Read_Chart());
    EXPECT_EQ(N_Strategy_lastEV(1), 2);
    EXPECT_EQ(N_Strategy_lastEV(3), 1);
    // A file with more lines for one hold than the room still fits.
    std::string text = "header\n---\n";
    // Seven elements for hold 5 with weight 1 each. The room grows to fit them, but their weight
    // of 7 falls short of a deck, so one corrupt message is shown.
    for (Integer i = 0; i < 7; ++i)
        text += Fmt::Str(1 + i) + "\t" + Fmt::Str(15 + i) + "\t30\t45\t50\tx\t1\t5\t1.e+0\n";
    WriteFile(text + "//end\n");
    host.messages.clear();
    ASSERT_TRUE(Read_Chart());
    EXPECT_EQ(N_Strategy_lastEV(5), 7);
    EXPECT_EQ(count(5, 7), 1);
    EXPECT_EQ(hand_Strategy(5, 7), "7\t21\t30\t45\t50\tx");
    // Only that hold takes the room: the others keep the room an analysis
    // gives them.
    for (Integer h = 0; h <= 32; ++h) {
        // Every array that shares a hold's slots grows to 7 together for hold 5 and only for hold
        // 5.
        const long room = h == 5 ? 7 : 2;
        for (long ub : {count.UBound2(h), hand_Strategy.UBound2(h), lastEV.UBound2(h), lastHit.UBound2(h),
                        lastMom.UBound2(h)})
            EXPECT_EQ(ub, room) << h;
    }
    EXPECT_EQ(host.messages, std::vector<std::string>{"This Strategy File maybe Corrupt."});
}

TEST_F(ReadChart, ShortWeightSumWarnsOnceAndKeepsTheElements) {
    // The reader goes past "//end", skips the line before the next "---" and reads the element
    // after it. The weights 4 + 8 fall short of a deck, and the missing end line is reported in
    // the same single message.
    WriteFile(
        "TEST\t1\nDetail:\n---\n"
        "1\t2\t3\t4\t5\tAs2s3s4s5s\t4\t31\t1.e+1\n"
        "//end\n"
        "passed over\n"
        "---\n"
        "14\t15\t16\t17\t18\tAd2d3d4d5d\t8\t0\t1.25e+0\n");  // no end line
    ASSERT_TRUE(Read_Chart());
    EXPECT_EQ(host.messages, std::vector<std::string>{"This Strategy File maybe Corrupt."});
    EXPECT_EQ(N_Strategy_lastEV(31), 1);
    EXPECT_EQ(N_Strategy_lastEV(0), 1);
    EXPECT_EQ(lastEV(31, 1), 10.0);
    EXPECT_EQ(lastEV(0, 1), 1.25);
    EXPECT_EQ(count(0, 1), 8);
}

TEST_F(ReadChart, BadFilesLeaveTheStoreUnchanged) {
    PlantDeck();
    const Snapshot planted = Take();
    // This line carries a whole deck's weight (2598960) for hold 3, so a file holding only it is
    // read without a message.
    const std::string good = "9\t22\t35\t48\t1\t9sTdJcQhAs\t2598960\t3\t2.5e-1\n";
    struct Case {
        const char* what;
        std::string line;
    };
    const Case cases[] = {
        {"seven Tabs", "1\t2\t3\t4\t5\tAs2s3s4s5s\t4\t31"},
        {"nine Tabs", "1\t2\t3\t4\t5\tAs2s3s4s5s\t4\t31\t1.e+1\t"},
        {"hold 33", "1\t2\t3\t4\t5\tAs2s3s4s5s\t4\t33\t1.e+1"},
        {"hold -1", "1\t2\t3\t4\t5\tAs2s3s4s5s\t4\t-1\t1.e+1"},
        {"card 53", "1\t2\t3\t4\t53\tAs2s3s4sW\t4\t31\t1.e+1"},
        {"card 0", "0\t2\t3\t4\t5\tAs2s3s4s5s\t4\t31\t1.e+1"},
        {"repeated card", "1\t2\t3\t4\t1\tAs2s3s4sAs\t4\t31\t1.e+1"},
        {"weight -1", "1\t2\t3\t4\t5\tAs2s3s4s5s\t-1\t31\t1.e+1"},
        {"weight x", "1\t2\t3\t4\t5\tAs2s3s4s5s\tx\t31\t1.e+1"},
        {"weight 2.5", "1\t2\t3\t4\t5\tAs2s3s4s5s\t2.5\t31\t1.e+1"},
        {"weight past 32 bits", "1\t2\t3\t4\t5\tAs2s3s4s5s\t2147483648\t31\t1.e+1"},
        {"EV empty", "1\t2\t3\t4\t5\tAs2s3s4s5s\t4\t31\t"},
        {"EV x", "1\t2\t3\t4\t5\tAs2s3s4s5s\t4\t31\tx"},
        {"empty line", ""},
        {"second ---", "---"},
    };
    for (const Case& c : cases) {
        WriteFile("head\n---\n" + good + c.line + "\n" + good + "//end\n");
        host.messages.clear();
        Window2::k_Progress = 3;
        EXPECT_FALSE(Read_Chart()) << c.what;
        EXPECT_EQ(host.messages, std::vector<std::string>{"Strategy_F line 4 is not a strategy element line."})
            << c.what;
        EXPECT_EQ(Take(), planted) << c.what;
        // Progress is set to −1 even when the read is refused.
        EXPECT_EQ(Window2::k_Progress, -1) << c.what;
    }
    // The good line alone is read.
    WriteFile("head\n---\n" + good + "//end\n");
    host.messages.clear();
    ASSERT_TRUE(Read_Chart());
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(N_Strategy_lastEV(3), 1);
    // A read replaces the whole store: the planted hold 0 elements are gone.
    EXPECT_EQ(N_Strategy_lastEV(0), 0);
}

// The writers end a chart with "//end" and a line end. A chart cut inside
// its last line is refused at that line: the line may have lost digits
// ("2.e+1" cut to "2." would read as 2). One cut after a whole line is read
// as far as it goes with the message of a short file, even when its weights
// add up to the deck.
TEST_F(ReadChart, AChartCutShortIsRefusedOrReportedAsCorrupt) {
    const std::string element = "9\t22\t35\t48\t1\t9sTdJcQhAs\t2598960\t3\t2.e+1";
    const std::string head = "head\n---\n";
    const std::string corrupt = "This Strategy File maybe Corrupt.";
    const std::string cutLine = "Strategy_F line 3 is not a strategy element line.";
    struct Case {
        const char* what;
        std::string text;
        bool read;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"whole", head + element + "\n//end\n", true, {}},
        {"whole, CR LF", "head\r\n---\r\n" + element + "\r\n//end\r\n", true, {}},
        {"cut inside the EV", head + "9\t22\t35\t48\t1\t9sTdJcQhAs\t2598960\t3\t2.", false, {cutLine}},
        {"cut after the EV", head + element, false, {cutLine}},
        {"cut between CR and LF", head + element + "\r", false, {cutLine}},
        {"no end line", head + element + "\n", true, {corrupt}},
        {"end line cut", head + element + "\n//e", true, {corrupt}},
        {"no line end after the end line", head + element + "\n//end", true, {corrupt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Earlier cases replace the store, so each case resets and replants it before comparing.
        Analyze_Initialize();
        PlantDeck();
        const Snapshot planted = Take();
        WriteFile(c.text);
        host.messages.clear();
        EXPECT_EQ(Read_Chart(), c.read);
        EXPECT_EQ(host.messages, c.messages);
        if (c.read) {
            ASSERT_EQ(N_Strategy_lastEV(3), 1);
            // "2.e+1" reads as 20; the cut cases show why the last line must be whole.
            EXPECT_EQ(lastEV(3, 1), 20.0);
            EXPECT_EQ(N_Strategy_lastEV(0), 0);
        } else {
            EXPECT_EQ(Take(), planted);
        }
        EXPECT_EQ(Window2::k_Progress, -1);
    }
}

TEST_F(ReadChart, MissingFileIsNamedAndChangesNothing) {
    PlantDeck();
    const Snapshot planted = Take();
    std::filesystem::remove(host.folder / "Strategy_F");
    EXPECT_FALSE(Read_Chart());
    EXPECT_EQ(host.messages, std::vector<std::string>{"Strategy_F could not be read."});
    EXPECT_EQ(Take(), planted);
    // A folder standing at the file's path also cannot be read, and it gets the same message with
    // no change to the store.
    std::filesystem::create_directory(host.folder / "Strategy_F");
    host.messages.clear();
    EXPECT_FALSE(Read_Chart());
    EXPECT_EQ(host.messages, std::vector<std::string>{"Strategy_F could not be read."});
    EXPECT_EQ(Take(), planted);
}

}  // namespace
