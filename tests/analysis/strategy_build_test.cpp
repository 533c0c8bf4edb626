// Ordering of the strategy list and the strategy build over a planted store
// of strategy elements, valued by the real kicker-bonus driver of game 1.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/analysis_setup.h"
#include "analysis/game_analysis.h"
#include "analysis/strategy_build.h"
#include "counting/dead_cards.h"
#include "counting/kicker_counter.h"
#include "platform/format.h"
#include "platform/run_control.h"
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

std::vector<Integer> SortedOrder(const std::vector<double>& evs, Integer jokers = 0) {
    Window2::k_Strategies = 50000;
    elem_EV.Redim(Window2::k_Strategies);
    for (std::size_t i = 0; i < evs.size(); ++i) elem_EV(static_cast<long>(i + 1)) = evs[i];
    totalstrategycount = static_cast<Integer>(evs.size());
    totalstrategycount_J = 0;
    Module1::N_Jokers = jokers;
    Sort_Strategy();
    Module1::N_Jokers = 0;
    std::vector<Integer> order;
    for (Integer r = 1; r <= totalstrategycount; ++r) order.push_back(sortlabels(r));
    return order;
}

TEST(SortStrategy, ExchangeOrderOnStrictlySmallerEVs) {
    struct Case {
        std::vector<double> evs;
        std::vector<Integer> order;
    };
    const Case cases[] = {
        {{0.1, 0.2, 0.3}, {3, 2, 1}},
        {{0.4, 0.4, 0.9}, {3, 2, 1}},  // the later of two equal EVs ranks first
        {{0.5, 0.2, 0.5, 0.9}, {4, 3, 1, 2}},
        {{0.7, 0.7, 0.7}, {1, 2, 3}},
        {{0.9, 0.5, 0.1}, {1, 2, 3}},
        {{2.5}, {1}},
        {{}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(SortedOrder(c.evs), c.order) << testing::PrintToString(c.evs);
    EXPECT_EQ(sortlabels.UBound(), 50000);
}

TEST(SortStrategy, JokerListOrderedApartInOneJokerGamesOnly) {
    Window2::k_Strategies = 50001;
    elem_EV.Redim(50001);
    elem_EV_J.Redim(25000);
    totalstrategycount = 2;
    elem_EV(1) = 0.1;
    elem_EV(2) = 0.2;
    totalstrategycount_J = 3;
    elem_EV_J(1) = 0.5;
    elem_EV_J(2) = 0.2;
    elem_EV_J(3) = 0.5;
    Module1::N_Jokers = 1;
    Sort_Strategy();
    EXPECT_EQ(sortlabels.UBound(), 50001);
    EXPECT_EQ(sortlabels_J.UBound(), 25000);  // Int(0.5 x 50001)
    EXPECT_EQ(sortlabels(1), 2);
    EXPECT_EQ(sortlabels(2), 1);
    EXPECT_EQ((std::vector<Integer>{sortlabels_J(1), sortlabels_J(2), sortlabels_J(3)}),
              (std::vector<Integer>{1, 3, 2}));
    // Two jokers: the joker list is only resized.
    Module1::N_Jokers = 2;
    Sort_Strategy();
    EXPECT_EQ(sortlabels_J(1), 0);
    Module1::N_Jokers = 0;
    Window2::k_Strategies = 50000;
}

TEST(SortStrategy, AbortUnwindsAtACheckPoint) {
    TestSupport::RecordingHost host;
    std::vector<double> evs(2000);
    for (std::size_t i = 0; i < evs.size(); ++i) evs[i] = static_cast<double>(i);
    Platform::RequestAbort();
    EXPECT_THROW(SortedOrder(evs), Platform::AnalysisAborted);
    Platform::ResetRunRequests();
    Module1::N_Jokers = 0;
}

// Game 1 (9/6 Jacks or Better) with a planted element store: each element's
// stored EV is the one the driver gives its deal, unless a test changes it.
class PlantedBuild : public testing::Test {
protected:
    void SetUp() override {
        Module1::Main_Steps();
        gamekind = 1;
        ASSERT_TRUE(Module1::Set_Rule_Batch());
        Window2::k_Strategies = 50000;
        Analyze_Initialize();
        // The planted store stands for a chart run of game 1, which records
        // what its totals were counted for (not an earlier test's joker run).
        Record_Totals(false);
        host.messages.clear();
    }

    // Card numbers: (suit - 1) x 13 + rank, suits s, d, c, h.
    void Plant(Integer h, std::vector<Integer> cards, Integer weight) {
        const Integer n = ++N_Strategy_lastEV(h);
        String text;
        for (Integer c : cards) text += Fmt::Str(c) + "\t";
        hand_Strategy(h, n) = text + "long text";
        count(h, n) = weight;
        Initialize_Discards();
        for (Integer p = 1; p <= 5; ++p) Module1::D_cards(p) = cards[static_cast<std::size_t>(p - 1)];
        Seek_Strategy_DB();
        lastEV(h, n) = C_EV(maxEVstrategy);
    }

    TestSupport::RecordingHost host;
};

TEST_F(PlantedBuild, HoldsZeroToThirtyOneInOrderAndHoldZeroNeverListed) {
    // 3, 2, 0 ... 0, 1 elements for holds 0, 1, 2, ..., 30, 31.
    Plant(0, {3, 17, 32, 47, 10}, 11);        // 3s 4d 6c 8h Ts
    Plant(0, {2, 16, 31, 48, 9}, 12);         // 2s 3d 5c 9h 9s
    Plant(0, {4, 18, 33, 49, 11}, 13);
    Plant(1, {1, 15, 29, 45, 10}, 21);        // As 2d 3c 6h Ts
    Plant(1, {1, 16, 30, 46, 9}, 22);
    Plant(31, {10, 11, 12, 13, 1}, 4);        // Ts Js Qs Ks As
    Build_Strategy(Kicker_Bonus_Driver());
    EXPECT_EQ(totalanalyzehand, 6);
    EXPECT_EQ(handcount, 6);
    ASSERT_EQ(totalstrategycount, 3);
    EXPECT_EQ(totalstrategycount_J, 0);
    EXPECT_EQ(elem_count(1), 21);
    EXPECT_EQ(elem_count(2), 22);
    EXPECT_EQ(elem_count(3), 4);
    EXPECT_EQ(elem_EV(1), lastEV(1, 1));
    EXPECT_EQ(elem_EV(3), Module1::RHO(1));  // the dealt royal flush
    EXPECT_EQ(elem_Strategy(3), "TsJsQsKsAs\tTJQKA");
    EXPECT_EQ(sortlabels(1), 3);
    EXPECT_EQ(Window2::k_Progress, -1);
    EXPECT_EQ(Window2::Get_t_Progress(), "Sorting Strategy...");
    EXPECT_TRUE(host.messages.empty()) << host.messages.front();
    EXPECT_TRUE(std::filesystem::exists(host.folder / "Strategy_F"));
    const auto chart = TextFiles::Lines(TextFiles::Read(host.folder / "Elem_Strategy"));
    ASSERT_FALSE(chart.empty());
    EXPECT_EQ(chart.back(), "//end");
    // Highest EV first: the royal opens the list.
    EXPECT_EQ(chart[chart.size() - 5], "---");
    EXPECT_EQ(chart[chart.size() - 4].substr(0, 17), "TsJsQsKsAs\tTJQKA\t");
}

TEST_F(PlantedBuild, KeptPatternAndLabelFollowTheBestHold) {
    // As Kd 7c 7h 2s, filed under hold 1 whatever its best hold: the pattern
    // and label follow the hold the driver finds, the two sevens.
    Plant(1, {1, 26, 33, 46, 2}, 9);
    Build_Strategy(Kicker_Bonus_Driver());
    ASSERT_EQ(totalstrategycount, 1);
    EXPECT_EQ(elem_Strategy(1), "AsKd7c7h2s\t--77-");
    EXPECT_EQ(elem_predrawhand(1), Predrawhand);
    EXPECT_FALSE(Predrawhand.empty());
}

TEST_F(PlantedBuild, ListStopsAtStrategiesButEveryElementIsValued) {
    Window2::k_Strategies = 10;
    Analyze_Initialize();  // two elements per hold, ten entries
    for (Integer i = 0; i < 12; ++i) Plant(1 + i / 2, {1 + i, 15 + i, 30, 45, 50}, 1 + i);
    Build_Strategy(Kicker_Bonus_Driver());
    EXPECT_EQ(handcount, 12);
    EXPECT_EQ(totalstrategycount, 10);
    // Entries in hold order: the first ten elements, hold 6's two make none.
    for (Integer e = 1; e <= 10; ++e) EXPECT_EQ(elem_count(e), e);
    Window2::k_Strategies = 50000;
}

TEST_F(PlantedBuild, MismatchShowsTheFirstThenOneCount) {
    Plant(2, {1, 15, 29, 45, 10}, 1);
    Plant(2, {1, 16, 30, 46, 9}, 1);
    Plant(3, {3, 17, 32, 47, 10}, 1);
    Plant(4, {4, 18, 33, 49, 11}, 1);
    const double stored = lastEV(2, 2);
    lastEV(2, 2) = std::nextafter(stored, 10.0);  // one bit away still differs
    lastEV(3, 1) += 0.5;
    lastEV(4, 1) += 0.25;
    Build_Strategy(Kicker_Bonus_Driver());
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0],
              "2 2 lastEV:" + Fmt::Str(std::nextafter(stored, 10.0)) + " C_EV:" + Fmt::Str(stored));
    EXPECT_EQ(host.messages[1], "2 more elements differ from their stored EV.");
    // The entry keeps the stored EV.
    EXPECT_EQ(elem_EV(2), std::nextafter(stored, 10.0));
    EXPECT_EQ(totalstrategycount, 4);
}

TEST_F(PlantedBuild, NoElementsStillWritesBothFiles) {
    Build_Strategy(Kicker_Bonus_Driver());
    EXPECT_EQ(totalstrategycount, 0);
    EXPECT_EQ(Window2::k_Progress, -1);
    EXPECT_TRUE(std::filesystem::exists(host.folder / "Strategy_F"));
    const auto chart = TextFiles::Lines(TextFiles::Read(host.folder / "Elem_Strategy"));
    ASSERT_GE(chart.size(), 2u);
    EXPECT_EQ(chart[chart.size() - 2], "---");
    EXPECT_EQ(chart.back(), "//end");
}

TEST_F(PlantedBuild, AbortedBuildWritesNoFile) {
    Plant(1, {1, 15, 29, 45, 10}, 1);
    Platform::RequestAbort();
    EXPECT_THROW(Build_Strategy(Kicker_Bonus_Driver()), Platform::AnalysisAborted);
    Platform::ResetRunRequests();
    EXPECT_FALSE(std::filesystem::exists(host.folder / "Strategy_F"));
    EXPECT_FALSE(std::filesystem::exists(host.folder / "Elem_Strategy"));
}

}  // namespace
