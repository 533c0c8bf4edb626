// The quick strategy: reading the quick file's elements through the checked
// element-line reader, valuing them again with a deal driver, the list by
// kept-cards label and the quick chart text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/analysis_setup.h"
#include "analysis/chart_reader.h"
#include "analysis/quick_build.h"
#include "analysis/strategy_build.h"
#include "counting/dead_cards.h"
#include "counting/holds.h"
#include "platform/format.h"
#include "rules/cards.h"
#include "rules/catalogue.h"
#include "rules/rule_loading.h"
#include "session/routes.h"
#include "session/startup.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/results.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"
#include "state/totals.h"
#include "state/window_state.h"
#include "support/recording_host.h"
#include "text_files.h"

namespace {

using namespace Module_Count;

// A made-up driver: the best hold is the card numbers' sum modulo 32, its EV
// the sum / 100, and every deal ends in row 1 with probability 1/4 and in
// the last row with 3/4 (both exact in binary). onValue runs after each deal.
struct FakeDriver {
    // Build_Quick must call Start once per build, however many elements it values.
    static inline int starts = 0;
    static inline int values = 0;
    // Runs after each valuation; the stop tests use it to raise F_Quick_Stop in the middle of a
    // build.
    static inline void (*onValue)() = nullptr;
    static void Start() { ++starts; }
    // Example: cards 1 to 5 sum to 15, so the best hold is 15 with an EV of 0.15. The two row
    // additions sum to 1 per deal, so the totals the tests expect are the planted weights split
    // 1/4 and 3/4.
    static void Value() {
        ++values;
        Integer sum = 0;
        for (Integer p = 1; p <= 5; ++p) sum += Module1::D_cards(p);
        const Integer best = sum % 32;
        // Every hold is reset on each deal so that nothing carries over from the previous one.
        for (Integer h = 0; h <= 31; ++h) C_EV(h) = -1;
        C_EV(best) = sum / 100.0;
        maxEVstrategy = best;
        F_Count(1) = F_Count(1) + 0.25;
        F_Count(Module1::N_HandswithReturn) = F_Count(Module1::N_HandswithReturn) + 0.75;
        if (onValue) onValue();
    }
};
void FakeAccumulated() {}  // FakeDriver::Value adds to F_Count itself
// The three parts are taken in the order start, value and accumulate.
constexpr DealDriver kFake = {FakeDriver::Start, FakeDriver::Value, FakeAccumulated};

// Also leaves the cards in Module1::D_cards. Example: {1, 2, 3, 4, 5} gives
// "1\t2\t3\t4\t5\tAs2s3s4s5s".
String DealText(std::vector<Integer> cards) {
    String text;
    for (Integer c : cards) text += Fmt::Str(c) + "\t";
    for (Integer p = 1; p <= 5; ++p) Module1::D_cards(p) = cards[static_cast<std::size_t>(p - 1)];
    Module1::Textize_5Cards();
    return text + Module1::Dealthand_long;
}

// With the fake driver this equals the sum of the weights of the elements valued.
double SumOfTotals() {
    double sum = 0;
    for (Integer r = 1; r <= Module1::N_HandswithReturn; ++r) sum += Total_Count(r);
    return sum;
}

// Game 1 with an empty element store and an empty list.
class QuickBuild : public testing::Test {
protected:
    void SetUp() override {
        Module1::Main_Steps();
        gamekind = 1;
        ASSERT_TRUE(Module1::Set_Rule_Batch());
        Window2::k_Strategies = 50000;
        Analyze_Initialize();
        F_Quick_Stop = false;
        FakeDriver::starts = 0;
        FakeDriver::values = 0;
        FakeDriver::onValue = nullptr;
        host.messages.clear();
    }
    void TearDown() override {
        F_Quick_Stop = false;
        FakeDriver::onValue = nullptr;
        Window2::k_Strategies = 50000;
    }

    // Incrementing first makes n the new element's 1-based index; its hit and moment are left
    // unset.
    void Plant(Integer h, std::vector<Integer> cards, Integer weight, double ev = 0) {
        const Integer n = ++N_Strategy_lastEV(h);
        hand_Strategy(h, n) = DealText(std::move(cards));
        count(h, n) = weight;
        lastEV(h, n) = ev;
    }
    // Element i of a run of distinct deals (cards i%48+1 .. +4, sum 5 x
    // (i%48) + 15).
    void PlantRun(Integer h, Integer elements, Integer weight) {
        // Cards wrap after 48 elements: element 48 has the same cards as element 0.
        for (Integer i = 0; i < elements; ++i) {
            const Integer b = i % 48 + 1;
            Plant(h, {b, b + 1, b + 2, b + 3, b + 4}, weight);
        }
    }
    // Written in binary so that "\r\n" line ends reach the reader unchanged.
    void WriteQuick(const std::string& text, const std::string& name = "Strategy_Q") {
        std::ofstream(host.folder / name, std::ios::binary) << text;
    }

    TestSupport::RecordingHost host;
};

// ---- reader ----

TEST_F(QuickBuild, ReaderFilesAnElementLine) {
    // Fields: five card numbers, the deal text, weight 4, hold 26 and an EV in exponent form,
    // which is read as 25.
    WriteQuick("header\n---\n1\t14\t27\t40\t2\tAsAdAcAh2s\t4\t26\t2.5e+1\n//end\n");
    ASSERT_TRUE(Read_Quick("Strategy_Q"));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(N_Strategy_lastEV(26), 1);
    EXPECT_EQ(hand_Strategy(26, 1), "1\t14\t27\t40\t2\tAsAdAcAh2s");
    EXPECT_EQ(count(26, 1), 4);
    EXPECT_EQ(lastEV(26, 1), 25.0);
    for (Integer h = 0; h <= 31; ++h)
        EXPECT_EQ(N_Strategy_lastEV(h), h == 26 ? 1 : 0) << h;
}

TEST_F(QuickBuild, ReaderSectionsOpenAtDashesAndCloseAtSlashes) {
    struct Case {
        const char* text;
        std::vector<String> hold26;  // deal texts filed under hold 26, in order
    };
    const String a = "1\t14\t27\t40\t2\tAsAdAcAh2s";
    const String b = "3\t4\t5\t6\t7\t3s4s5s6s7s";
    // In order: two sections, each closed by a line starting "//", with the line between them
    // skipped; four dashes also open a section and "//x" closes it; an empty section; element
    // lines with no opening line are ignored; CRLF ends are accepted without a closing line.
    const Case cases[] = {
        {"---\n1\t14\t27\t40\t2\tAsAdAcAh2s\t4\t26\t25\n//end\nx\n---\n3\t4\t5\t6\t7\t3s4s5s6s7s\t1\t26\t2\n//end\n",
         {a, b}},
        {"----\n1\t14\t27\t40\t2\tAsAdAcAh2s\t4\t26\t25\n//x\n3\t4\t5\t6\t7\tnot read\n", {a}},
        {"---\n//end\n", {}},
        {"no section\n1\t14\t27\t40\t2\tAsAdAcAh2s\t4\t26\t25\n", {}},
        {"---\r\n1\t14\t27\t40\t2\tAsAdAcAh2s\t4\t26\t25\r\n", {a}},  // no closing line
    };
    for (const Case& c : cases) {
        Analyze_Initialize();
        WriteQuick(c.text);
        // The read succeeds even when it files nothing.
        ASSERT_TRUE(Read_Quick("Strategy_Q")) << c.text;
        std::vector<String> got;
        for (Integer n = 1; n <= N_Strategy_lastEV(26); ++n) got.push_back(hand_Strategy(26, n));
        EXPECT_EQ(got, c.hold26) << c.text;
    }
}

TEST_F(QuickBuild, ReaderRefusesAMissingOrBadFileAndKeepsTheStore) {
    Plant(2, {1, 2, 3, 4, 5}, 9, 1.5);
    struct Case {
        const char* text;  // nullptr: no file
        const char* message;
    };
    // The bad lines in order: four cards before the text, the joker card 53, hold 33, outside 0 to
    // 31, and an EV that is not a number.
    const Case cases[] = {
        {nullptr, "Strategy_Q could not be read."},
        {"---\n1\t2\t3\t4\t5\tx\t1\t2\t0.5\n1\t2\t3\t4\tx\t1\t2\t0.5\n//end\n", "Strategy_Q line 3 is not a strategy element line."},
        {"---\n53\t2\t3\t4\t5\tx\t1\t2\t0.5\n", "Strategy_Q line 2 is not a strategy element line."},  // the joker card
        {"---\n1\t2\t3\t4\t5\tx\t1\t33\t0.5\n", "Strategy_Q line 2 is not a strategy element line."},
        {"---\n1\t2\t3\t4\t5\tx\t1\t2\tEV\n", "Strategy_Q line 2 is not a strategy element line."},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(host.folder / "Strategy_Q");
        if (c.text) WriteQuick(c.text);
        host.messages.clear();
        EXPECT_FALSE(Read_Quick("Strategy_Q"));
        EXPECT_EQ(host.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(N_Strategy_lastEV(2), 1);
        EXPECT_EQ(hand_Strategy(2, 1), "1\t2\t3\t4\t5\tAs2s3s4s5s");
        EXPECT_EQ(count(2, 1), 9);
        EXPECT_EQ(lastEV(2, 1), 1.5);
    }
}

// The quick file makes no check of its end: one cut after a whole line is
// read as far as it goes, silently. A line cut inside, which may have lost
// digits, refuses the file at that line.
TEST_F(QuickBuild, ReaderRefusesALineCutShort) {
    const std::string element = "1\t14\t27\t40\t2\tAsAdAcAh2s\t4\t26\t2.5e+1";
    struct Case {
        const char* what;
        std::string text;
        bool read;
    };
    // A last line with no line end counts as cut, even when its EV is complete; a line end after
    // it, or a closing line, makes the file readable.
    const Case cases[] = {
        {"cut inside the EV", "---\n" + element.substr(0, element.size() - 3), false},
        {"cut after the EV", "---\n" + element, false},
        {"no end line", "---\n" + element + "\n", true},
        {"no line end after the end line", "---\n" + element + "\n//end", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Analyze_Initialize();
        Plant(2, {1, 2, 3, 4, 5}, 9, 1.5);
        WriteQuick(c.text);
        host.messages.clear();
        EXPECT_EQ(Read_Quick("Strategy_Q"), c.read);
        if (c.read) {
            EXPECT_TRUE(host.messages.empty());
            ASSERT_EQ(N_Strategy_lastEV(26), 1);
            EXPECT_EQ(lastEV(26, 1), 25.0);
            // An accepted file replaces the holds, so the element planted in hold 2 is gone.
            EXPECT_EQ(N_Strategy_lastEV(2), 0);
        } else {
            EXPECT_EQ(host.messages, std::vector<std::string>{"Strategy_Q line 2 is not a strategy element line."});
            EXPECT_EQ(N_Strategy_lastEV(2), 1);
            EXPECT_EQ(N_Strategy_lastEV(26), 0);
        }
    }
}

// The arrays sized to -1 leave the store unsized, so the reader must size both the store and the
// list itself.
TEST_F(QuickBuild, ReaderReplacesHolds0To31AndMakesRoom) {
    Plant(2, {1, 2, 3, 4, 5}, 9);
    Plant(32, {6, 7, 8, 9, 10}, 3);
    // A store never sized and a list smaller than the quick list's cap.
    count.Redim(-1, -1);
    hand_Strategy.Redim(-1, -1);
    lastEV.Redim(-1, -1);
    lastHit.Redim(-1, -1);
    lastMom.Redim(-1, -1);
    elem_EV.Redim(10);
    elem_Strategy.Redim(10);
    elem_predrawhand.Redim(10);
    elem_count.Redim(10);
    std::string text = "---\n";
    // Five elements in hold 7 with weights 0 to 4, so the fifth one has weight 4.
    for (int i = 0; i < 5; ++i) text += "1\t2\t3\t4\t5\tAs2s3s4s5s\t" + std::to_string(i) + "\t7\t0.5\n";
    // A line naming hold 32: the file is still accepted, and hold 32 keeps only the element
    // planted there.
    text += "6\t7\t8\t9\t10\t6s7s8s9sTs\t1\t32\t0.5\n";
    WriteQuick(text);
    ASSERT_TRUE(Read_Quick("Strategy_Q"));
    EXPECT_EQ(N_Strategy_lastEV(2), 0);
    EXPECT_EQ(N_Strategy_lastEV(7), 5);
    EXPECT_EQ(count(7, 5), 4);
    EXPECT_GE(count.UBound2(7), 5);
    EXPECT_EQ(N_Strategy_lastEV(32), 1);  // hold 32 is not filed into
    EXPECT_GE(elem_EV.UBound(), kQuickListCap);
    EXPECT_GE(elem_Strategy.UBound(), kQuickListCap);
    EXPECT_GE(elem_predrawhand.UBound(), kQuickListCap);
}

// ---- build ----

// A game-1 chart written by the strategy build, stored as the quick file and
// built again: the whole deck in the totals, every EV that of the hand
// window's driver.
TEST_F(QuickBuild, GameOneChartBuildsAgainToTheWholeDeck) {
    // The weights sum to the whole deck: 1,000,000 + 598,000 + 500,000 + 499,956 + 1,000 + 3 + 1 =
    // 2,598,960.
    Plant(0, {3, 17, 32, 47, 10}, 1000000);
    Plant(0, {2, 16, 31, 48, 9}, 598000);
    Plant(1, {1, 15, 29, 45, 10}, 500000);
    Plant(1, {1, 16, 30, 46, 9}, 499956);
    Plant(2, {4, 18, 33, 49, 11}, 1000);
    Plant(26, {1, 14, 27, 40, 2}, 3);
    Plant(31, {10, 11, 12, 13, 1}, 1);
    // Each element gets the route's EV, so the chart the strategy build writes carries real
    // values.
    for (Integer h = 0; h <= 31; ++h)
        for (Integer n = 1; n <= N_Strategy_lastEV(h); ++n) {
            ASSERT_TRUE(Read_Deal(hand_Strategy(h, n)));
            Initialize_Discards();
            Session::RouteFor(1).hand();
            lastEV(h, n) = C_EV(maxEVstrategy);
        }
    const Session::Route& route = Session::RouteFor(1);
    Build_Strategy(*route.strategy);
    ASSERT_TRUE(host.messages.empty()) << host.messages.front();
    std::filesystem::copy_file(host.folder / "Strategy_F", host.folder / "Strategy_Q");
    Analyze_Initialize();
    ASSERT_TRUE(Read_Quick("Strategy_Q"));
    // Preset totals show that Build_Quick starts them from zero rather than adding to them.
    for (Integer r = 1; r <= Module1::N_HandswithReturn; ++r) Total_Count(r) = 99;
    Build_Quick(*route.strategy);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_NEAR(SumOfTotals(), 2598960.0, 1e-6);
    EXPECT_EQ(handcount, 7);
    EXPECT_EQ(totalanalyzehand, 7);
    // Seven elements less the two in hold 0, which are never listed.
    EXPECT_EQ(totalstrategycount, 5);
    for (Integer h = 0; h <= 31; ++h)
        for (Integer n = 1; n <= N_Strategy_lastEV(h); ++n) {
            const double quick = lastEV(h, n);
            ASSERT_TRUE(Read_Deal(hand_Strategy(h, n)));
            Initialize_Discards();
            route.hand();
            EXPECT_EQ(quick, C_EV(maxEVstrategy)) << h << " " << n;
        }
    // The list in rank order, each entry the best hold of its deal.
    for (Integer j = 1; j < totalstrategycount; ++j) EXPECT_GE(elem_EV(sortlabels(j)), elem_EV(sortlabels(j + 1)));
    // Cards 10, 11, 12, 13 and 1, filed under hold 31, rank first with every card kept.
    EXPECT_EQ(elem_Strategy(sortlabels(1)), "TsJsQsKsAs\tTJQKA");
}

// Eligible counts the elements of holds 1 to 31 against the list's cap of 3000; the hold 0 element
// adds to the totals and to handcount only.
TEST_F(QuickBuild, ListTakesAtMostThreeThousandEntriesAndTotalsTakeEveryElement) {
    struct Case {
        Integer eligible;
        Integer entries;
    };
    for (const Case c : {Case{2999, 2999}, Case{3000, 3000}, Case{3001, 3000}}) {
        Analyze_Initialize();
        Plant(0, {1, 2, 3, 4, 5}, 100);  // valued and counted, never listed
        PlantRun(5, c.eligible - 1, 1);
        Plant(5, {20, 21, 22, 23, 40}, 1000);  // the last eligible element
        ASSERT_TRUE(Read_Deal(hand_Strategy(5, 1)));
        Build_Quick(kFake);
        // Example: with 3001 eligible elements, 100 + 3000 + 1000 = 4100, so Total_Count(1) is
        // 1025.
        const double weights = 100 + (c.eligible - 1) + 1000;
        EXPECT_EQ(totalstrategycount, c.entries) << c.eligible;
        EXPECT_EQ(handcount, c.eligible + 1);
        EXPECT_EQ(totalanalyzehand, c.eligible + 1);
        EXPECT_EQ(FakeDriver::starts, 1);
        FakeDriver::starts = 0;
        EXPECT_EQ(Total_Count(1), 0.25 * weights) << c.eligible;
        EXPECT_EQ(Total_Count(Module1::N_HandswithReturn), 0.75 * weights);
        EXPECT_EQ(SumOfTotals(), weights);
        // Cards 20, 21, 22, 23 and 40 sum to 126, giving 1.26; with 3001 eligible elements this
        // one is past the cap yet still revalued.
        EXPECT_EQ(lastEV(5, c.eligible), (20 + 21 + 22 + 23 + 40) / 100.0);  // replaced even when not listed
        EXPECT_EQ(lastEV(0, 1), 15 / 100.0);
    }
}

// Both elements are in hold 0: they count in the totals (10 + 20), but nothing is listed.
TEST_F(QuickBuild, HoldZeroAloneGivesTotalsAndNoList) {
    Plant(0, {1, 2, 3, 4, 5}, 10);
    Plant(0, {6, 7, 8, 9, 10}, 20);
    Build_Quick(kFake);
    EXPECT_EQ(totalstrategycount, 0);
    EXPECT_EQ(SumOfTotals(), 30.0);
    EXPECT_TRUE(Quick_Listed().empty());
}

// Each entry takes the best hold the driver gives, not the hold it is filed under, and an entry of
// weight 0 is still listed.
TEST_F(QuickBuild, EntriesFollowTheRecomputedBestHold) {
    // Filed under hold 3: cards summing to 64 (best hold 0) and a weight of
    // 0; filed under hold 4: cards summing to 65 (best hold 1, the first card).
    Plant(3, {1, 2, 3, 18, 40}, 0);
    Plant(4, {1, 2, 4, 18, 40}, 6);
    Build_Quick(kFake);
    ASSERT_EQ(totalstrategycount, 2);
    // Sum 64 gives best hold 0, so no card is kept in the mask.
    EXPECT_EQ(elem_Strategy(1), "As2s3s5dAh\t-----");
    EXPECT_EQ(elem_EV(1), 0.64);
    EXPECT_EQ(elem_Strategy(2), "As2s4s5dAh\tA----");
    EXPECT_EQ(SumOfTotals(), 6.0);  // the weight-0 entry adds nothing
    // Entry 2 has an EV of 0.65, above 0.64, so it ranks first.
    EXPECT_EQ(sortlabels(1), 2);
}

// Twelve elements are valued hold by hold, so the sixth is the second of hold 2; raising the stop
// during it lets that element finish with its totals.
TEST_F(QuickBuild, StopCompletesTheElementInHandAndSkipsTheOrder) {
    PlantRun(1, 4, 1);
    PlantRun(2, 4, 10);
    PlantRun(3, 4, 100);
    // Cancel while the 6th element, (2, 2), is being valued.
    FakeDriver::onValue = [] {
        if (FakeDriver::values == 6) F_Quick_Stop = true;
    };
    // A reversed order planted beforehand shows whether the build sorted the list.
    sortlabels.Redim(10);
    for (Integer j = 1; j <= 10; ++j) sortlabels(j) = 11 - j;
    const double before = lastEV(2, 3);
    Build_Quick(kFake);
    EXPECT_EQ(handcount, 6);
    // Still the count of all twelve elements, not of those valued before the stop.
    EXPECT_EQ(totalanalyzehand, 12);
    EXPECT_EQ(totalstrategycount, 6);
    EXPECT_EQ(SumOfTotals(), 4 * 1 + 2 * 10);  // (2, 2) with its totals
    EXPECT_EQ(lastEV(2, 2), (2 + 3 + 4 + 5 + 6) / 100.0);
    // The third element of hold 2 is never valued and keeps its planted EV of 0.
    EXPECT_EQ(lastEV(2, 3), before);
    for (Integer j = 1; j <= 10; ++j) EXPECT_EQ(sortlabels(j), 11 - j);  // not ordered
    EXPECT_TRUE(F_Quick_Stop);  // the window clears it
}

// With the stop set before the build, only the first element, (4, 1) with weight 2, is valued.
TEST_F(QuickBuild, StopAlreadySetLetsOneElementThrough) {
    PlantRun(4, 3, 2);
    PlantRun(9, 3, 2);
    F_Quick_Stop = true;
    Build_Quick(kFake);
    EXPECT_EQ(handcount, 1);
    EXPECT_EQ(FakeDriver::values, 1);
    EXPECT_EQ(totalstrategycount, 1);
    EXPECT_EQ(SumOfTotals(), 2.0);
}

// Totals preset to 5 end at 0 even though nothing is valued.
TEST_F(QuickBuild, NoElementsBuildsNothing) {
    for (Integer r = 1; r <= Module1::N_HandswithReturn; ++r) Total_Count(r) = 5;
    Build_Quick(kFake);
    EXPECT_EQ(handcount, 0);
    EXPECT_EQ(totalstrategycount, 0);
    EXPECT_EQ(SumOfTotals(), 0.0);
    EXPECT_EQ(FakeDriver::values, 0);
}

// ---- listing and text ----

TEST_F(QuickBuild, ListingTakesTheFirstEntryOfEachLabel) {
    struct Entry {
        const char* label;
        double ev;
    };
    struct Case {
        std::vector<Entry> ranked;  // entries in rank order
        std::vector<Integer> listed;
    };
    // The third case lists "Flush" and "Straight" but skips "PAIR", so labels are compared without
    // regard to case; a repeated label is skipped even when its EV is higher than that of a new
    // one.
    const Case cases[] = {
        {{{"Pair", 0.9}, {"Pair", 0.5}}, {1}},
        {{{"Pair", 0.9}, {"Two Pair", 0.9}}, {1, 2}},  // a new label with the previous EV
        {{{"Pair", 0.9}, {"Flush", 0.7}, {"PAIR", 0.7}, {"Flush", 0.1}, {"Straight", 0.1}}, {1, 2, 5}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        const Integer n = static_cast<Integer>(c.ranked.size());
        elem_EV.Redim(kQuickListCap);
        elem_Strategy.Redim(kQuickListCap);
        elem_predrawhand.Redim(kQuickListCap);
        sortlabels.Redim(50000);
        // Entry e is filed at n + 1 - e, so the ranking is not the filed order.
        for (Integer e = 1; e <= n; ++e) {
            const Entry& x = c.ranked[static_cast<std::size_t>(e - 1)];
            elem_predrawhand(n + 1 - e) = x.label;
            elem_EV(n + 1 - e) = x.ev;
            sortlabels(e) = n + 1 - e;
        }
        totalstrategycount = n;
        std::vector<Integer> expected;
        // Quick_Listed returns filed indexes in rank order, so rank e maps back to n + 1 - e.
        for (Integer e : c.listed) expected.push_back(n + 1 - e);
        EXPECT_EQ(Quick_Listed(), expected) << n;
    }
}

TEST_F(QuickBuild, ListingStaysWithinTheOrder) {
    elem_EV.Redim(kQuickListCap);
    elem_Strategy.Redim(kQuickListCap);
    elem_predrawhand.Redim(kQuickListCap);
    sortlabels.Redim(2);
    sortlabels(1) = 2;
    sortlabels(2) = 1;
    elem_predrawhand(1) = "A";
    elem_predrawhand(2) = "B";
    // The listing stops at the end of sortlabels, here after 2 entries.
    totalstrategycount = 3000;  // more than the order holds
    EXPECT_EQ(Quick_Listed(), (std::vector<Integer>{2, 1}));
}

// The text holds the rule name, a header, one line per paytable row with the name HS(RH(row)) and
// payoff RHO(row), then "---" and each listed entry's strategy, label and EV, every line ending in
// "\r"; payoffs print without trailing zeros.
TEST_F(QuickBuild, ChartTextGolden) {
    Module1::Rule_Name = "Quick Test";
    Module1::N_HandswithReturn = 3;
    Module1::RH(1) = 1;
    Module1::RH(2) = 2;
    Module1::RH(3) = 0;
    Module1::HS(1) = "Royal Flush";
    Module1::HS(2) = "Jacks or Better";
    Module1::HS(0) = "Nothing";
    Module1::RHO(1) = 800;
    Module1::RHO(2) = 1.5;
    Module1::RHO(3) = 0;
    elem_EV.Redim(kQuickListCap);
    elem_Strategy.Redim(kQuickListCap);
    elem_predrawhand.Redim(kQuickListCap);
    elem_Strategy(1) = "TsJsQsKsAs\tTJQKA";
    elem_predrawhand(1) = "RF";
    elem_EV(1) = 800;
    elem_Strategy(2) = "2s3d7h9cKd\t----K";
    elem_predrawhand(2) = "Single King";
    elem_EV(2) = 0.4375;
    EXPECT_EQ(Quick_Chart_Text({1, 2}),
              "Quick Test\r"
              "Hand Rank\tPayoff\r"
              "Royal Flush\t800\r"
              "Jacks or Better\t1.5\r"
              "Nothing\t0\r"
              "---\r"
              "TsJsQsKsAs\tTJQKA\tRF\t800\r"
              "2s3d7h9cKd\t----K\tSingle King\t0.4375\r");
    // An empty list still writes the paytable and the separator.
    EXPECT_EQ(Quick_Chart_Text({}),
              "Quick Test\rHand Rank\tPayoff\rRoyal Flush\t800\rJacks or Better\t1.5\rNothing\t0\r---\r");
}

}  // namespace
