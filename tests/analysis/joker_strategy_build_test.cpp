// The strategy build of the one-joker games over planted element stores,
// valued by the games' own drivers: the two lists, their caps, the kept
// patterns and labels, the progress and the files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "analysis/analysis_setup.h"
#include "analysis/chart_files.h"
#include "analysis/game_analysis.h"
#include "analysis/strategy_build.h"
#include "counting/dead_cards.h"
#include "counting/hold_core.h"
#include "counting/holds.h"
#include "counting/labels.h"
#include "joker/joker_driver.h"
#include "platform/format.h"
#include "rules/catalogue.h"
#include "rules/chart_header.h"
#include "rules/rule_loading.h"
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

std::string g_statusSeen;

class JokerBuild : public testing::Test {
protected:
    void Load(Integer game) {
        Module1::Main_Steps();
        gamekind = game;
        ASSERT_TRUE(Module1::Set_Rule_Batch());
        Window2::k_Strategies = 50000;
        Window2::F_AllowBackgroundJobs = false;
        Analyze_Initialize_J();
        Record_Totals(false);  // as the chart run that collects the elements
        host.messages.clear();
    }
    void SetUp() override { Load(14); }
    void TearDown() override {
        Window2::k_Strategies = 50000;
        Window2::F_AllowBackgroundJobs = true;
    }

    // Values the deal with the driver and files it as an element of its best
    // hold (natural or joker by the deal), with the EV the driver gives it;
    // false when the best hold keeps nothing and `skipHold0`.
    bool Plant(const std::vector<Integer>& cards, Integer weight, const DealDriver& driver, bool skipHold0 = false) {
        Initialize_Discards();
        for (Integer p = 1; p <= 5; ++p) Module1::D_cards(p) = cards[static_cast<std::size_t>(p - 1)];
        driver.Value();
        const Integer h = maxEVstrategy;
        if (skipHold0 && h == 0) return false;
        const bool joker = std::find(cards.begin(), cards.end(), 53) != cards.end();
        auto& n = joker ? N_Strategy_lastEV_J : N_Strategy_lastEV;
        const Integer i = ++n(h);
        String text;
        for (Integer c : cards) text += Fmt::Str(c) + "\t";
        (joker ? hand_Strategy_J : hand_Strategy)(h, i) = text + "long text";
        (joker ? count_J : count)(h, i) = weight;
        (joker ? lastEV_J : lastEV)(h, i) = C_EV(h);
        return true;
    }

    TestSupport::RecordingHost host;
};

// Planted stores of 4,200 natural and 1,200 joker elements of holds 1..31
// (and some of hold 0): the lists stop at their caps, every element is
// replayed and counted in the progress.
TEST_F(JokerBuild, ListsStopAtTheirCapsAndEveryElementIsReplayed) {
    std::mt19937 rng(3131);
    std::vector<Integer> deck(52);
    for (Integer c = 1; c <= 52; ++c) deck[static_cast<std::size_t>(c - 1)] = c;
    Integer natural = 0, joker = 0, weight = 0;
    while (natural < 4200 || joker < 1200) {
        std::shuffle(deck.begin(), deck.end(), rng);
        std::vector<Integer> cards(deck.begin(), deck.begin() + 5);
        const bool withJoker = natural >= 4200 || (joker < 1200 && weight % 4 == 0);
        if (withJoker) cards[4] = 53;
        if (!Plant(cards, ++weight, Joker_Wild_Driver(), true)) continue;
        ++(withJoker ? joker : natural);
    }
    ASSERT_TRUE(Plant({2, 16, 31, 45, 9}, 1, Joker_Wild_Driver()));  // 2s 3d 5c 6h 9s: maybe hold 0
    Integer all = 0;
    for (Integer h = 0; h <= 31; ++h) all += N_Strategy_lastEV(h) + N_Strategy_lastEV_J(h);

    const struct {
        Integer strategies, naturalEntries, jokerEntries;
    } kCases[] = {{50000, 4000, 1000}, {1500, 1500, 750}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.strategies);
        Window2::k_Strategies = c.strategies;
        host.messages.clear();
        host.pausePolls = 0;
        Build_Strategy_JW(Joker_Wild_Driver());
        EXPECT_EQ(host.messages, std::vector<std::string>{});
        EXPECT_EQ(totalstrategycount, c.naturalEntries);
        EXPECT_EQ(totalstrategycount_J, c.jokerEntries);
        EXPECT_EQ(totalanalyzehand, all);
        EXPECT_EQ(handcount, all);  // the progress ends at 100
        EXPECT_EQ(host.pausePolls, all);
        EXPECT_EQ(Window2::k_Progress, -1);
        EXPECT_EQ(Window2::Get_t_Progress(), "Strategy lists cut: " + Fmt::Str(c.naturalEntries) + " natural, " +
                                                 Fmt::Str(c.jokerEntries) + " joker entries.");
        // The entries in hold order, each with its element's weight and EV.
        Integer e = 0;
        for (Integer h = 1; h <= 31 && e < c.jokerEntries; ++h)
            for (Integer i = 1; i <= N_Strategy_lastEV_J(h) && e < c.jokerEntries; ++i) {
                ++e;
                ASSERT_EQ(elem_count_J(e), count_J(h, i)) << e;
                ASSERT_EQ(elem_EV_J(e), lastEV_J(h, i)) << e;
            }
        // Both lists sorted by EV.
        for (Integer r = 1; r < totalstrategycount; ++r) ASSERT_GE(elem_EV(sortlabels(r)), elem_EV(sortlabels(r + 1)));
        for (Integer r = 1; r < totalstrategycount_J; ++r)
            ASSERT_GE(elem_EV_J(sortlabels_J(r)), elem_EV_J(sortlabels_J(r + 1)));
    }
}

// A deal of four naturals and the joker whose best hold in game 14 keeps
// the joker alone. (3 5 7 9 W, of any suits, keeps the nine as well.)
std::vector<Integer> JokerAloneDeal() {
    std::mt19937 rng(53);
    std::vector<Integer> deck(52);
    for (Integer c = 1; c <= 52; ++c) deck[static_cast<std::size_t>(c - 1)] = c;
    for (int tries = 0; tries < 20000; ++tries) {
        std::shuffle(deck.begin(), deck.end(), rng);
        std::vector<Integer> cards(deck.begin(), deck.begin() + 4);
        std::sort(cards.begin(), cards.end());
        cards.push_back(53);
        Initialize_Discards();
        for (Integer p = 1; p <= 5; ++p) Module1::D_cards(p) = cards[static_cast<std::size_t>(p - 1)];
        Seek_Strategy_JW();
        if (maxEVstrategy == 5) return cards;
    }
    return {};
}

// The kept pattern reads "W" for the joker; a joker element's label comes
// from the one-joker labeller.
TEST_F(JokerBuild, KeptPatternsAndLabels) {
    const std::vector<Integer> jokerAlone = JokerAloneDeal();
    ASSERT_FALSE(jokerAlone.empty());
    const struct {
        std::vector<Integer> cards;
        const char* pattern;
    } kCases[] = {
        {jokerAlone, "----W"},            // keeping the joker alone
        {{3, 24, 33, 50, 9}, "-J-J-"},    // 3s Jd 7c Jh 9s: the jacks
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.pattern);
        Load(14);
        ASSERT_TRUE(Plant(c.cards, 5, Joker_Wild_Driver()));
        Build_Strategy_JW(Joker_Wild_Driver());
        const bool joker = c.cards[4] == 53;
        ASSERT_EQ(joker ? totalstrategycount_J : totalstrategycount, 1);
        const String entry = joker ? elem_Strategy_J(1) : elem_Strategy(1);
        EXPECT_EQ(entry.substr(entry.find('\t') + 1), c.pattern);
        // The label the pass's labeller gives the replayed deal.
        Initialize_Discards();
        for (Integer p = 1; p <= 5; ++p) Module1::D_cards(p) = c.cards[static_cast<std::size_t>(p - 1)];
        Seek_Strategy_JW();
        MaxEVstgy_2_holdcard(maxEVstrategy);
        if (joker)
            Predraw_Description_JW();
        else
            Predraw_Description();
        EXPECT_EQ(joker ? elem_predrawhand_J(1) : elem_predrawhand(1), Predrawhand);
        EXPECT_FALSE(Predrawhand.empty());
        EXPECT_EQ(host.messages, std::vector<std::string>{});
    }
}

// "Strategy_F" is the chart the run wrote as "Strategy_F0"; "Elem_Strategy"
// holds the natural list, "---" and the joker list; both read back; the
// status line reads "Building Strategy..." while the elements are replayed.
TEST_F(JokerBuild, FilesAndStatus) {
    Load(15);
    Module1::Set_Hands();
    for (const std::vector<Integer>& cards :
         {std::vector<Integer>{1, 14, 27, 40, 10}, {7, 20, 33, 53, 2}, {10, 11, 12, 13, 53}, {2, 16, 30, 44, 50}})
        ASSERT_TRUE(Plant(cards, 4, Joker_Deluxe_Driver()));
    ASSERT_TRUE(Write_Chart_Full("Strategy_F0"));
    g_statusSeen.clear();
    const DealDriver watching = {Joker_Deluxe_Driver().Start,
                                 [] {
                                     g_statusSeen = Window2::Get_t_Progress();
                                     Joker_Deluxe_Driver().Holds();
                                 },
                                 Joker_Deluxe_Driver().Accumulate};
    Build_Strategy_JW(watching);
    EXPECT_EQ(g_statusSeen, "Building Strategy...");
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    EXPECT_EQ(TextFiles::Read(host.folder / "Strategy_F"), TextFiles::Read(host.folder / "Strategy_F0"));
    const auto lines = TextFiles::Lines(TextFiles::Read(host.folder / "Elem_Strategy"));
    const long separators = std::count(lines.begin(), lines.end(), "---");
    EXPECT_EQ(separators, 2);
    const auto jokerStart = std::find(std::find(lines.begin(), lines.end(), "---") + 1, lines.end(), "---");
    ASSERT_NE(jokerStart, lines.end());
    EXPECT_EQ(lines.end() - jokerStart - 2, totalstrategycount_J);  // the joker entries, then "//end"
    for (const char* name : {"Strategy_F", "Elem_Strategy"}) {
        SCOPED_TRACE(name);
        gamekind = 1;
        ASSERT_TRUE(Module1::Set_Rule_Batch());
        ASSERT_TRUE(Module1::ImportChartHeader(host.folder / name));
        EXPECT_EQ(gamekind, 15);
    }
}

}  // namespace
