// The hand window's use cases as values: an analysis by either method
// against brute force, its refusals, a table fill watched and cancelled, the
// layout of the list for a game, and the hand of a picked strategy row.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "counting/holds.h"
#include "platform/format.h"
#include "platform/run_control.h"
#include "rules/rule_loading.h"
#include "session/game.h"
#include "session/hand.h"
#include "session/startup.h"
#include "session/window1_hand.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"
#include "state/settings_state.h"
#include "state/strategy_state.h"
#include "support/oracle.h"
#include "support/recording_host.h"

namespace {

using Session::HandMethod;

class HandSession : public ::testing::Test {
protected:
    void SetUp() override {
        Module1::Main_Steps();
        Module1::F_Game_Busy = false;
        Module2::F_ArrayMethod = false;
        Module2::F_PowerAces = false;
        Module2::F_SetFullPayTable = false;
        Module_Count::temphandtext.clear();
        Load(1);
    }
    void TearDown() override {
        Module1::F_Game_Busy = false;
        Module2::F_ArrayMethod = false;
        Module_Count::temphandtext.clear();
        Platform::ResetRunRequests();
    }
    void Load(Integer game) {
        Module_Count::gamekind = game;
        ASSERT_TRUE(Module1::Set_Rule());
        host.messages.clear();
    }
    static std::array<Integer, 5> CurrentHand() {
        std::array<Integer, 5> cards{};
        for (Integer i = 1; i <= 5; ++i) cards[static_cast<std::size_t>(i - 1)] = Module1::D_cards(i);
        return cards;
    }

    TestSupport::RecordingHost host;
};

// Ks As Kd Qs Js: the holds keeping two cards or more are counted by brute
// force in the order the method takes the cards (the ordinary method as
// given, the array method ascending). A hand made current while the fill's
// watch runs (a button behind the dialog) does not change what is valued.
TEST_F(HandSession, EitherMethodValuesTheGivenHandAsBruteForceCountsIt) {
    const std::array<Integer, 5> given = {13, 1, 26, 12, 11};
    std::array<Integer, 5> ascending = given;
    std::sort(ascending.begin(), ascending.end());
    for (HandMethod method : {HandMethod::Ordinary, HandMethod::Array}) {
        SCOPED_TRACE(method == HandMethod::Array ? "array" : "ordinary");
        Module2::F_AlreadyFillArray = false;
        for (Integer i = 1; i <= 5; ++i) Module1::D_cards(i) = 40 + i;  // another hand current before
        int watched = 0;
        const Session::HandResult result = Session::AnalyzeHand(given, method, [&](Session::ArrayTableFill& fill) {
            ++watched;
            while (!fill.Done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            for (Integer i = 1; i <= 5; ++i) Module1::D_cards(i) = 40 + i;
        });
        EXPECT_EQ(watched, method == HandMethod::Array ? 1 : 0);
        EXPECT_EQ(host.messages, std::vector<std::string>{});
        ASSERT_TRUE(result.valued);
        EXPECT_FALSE(result.refusal);
        EXPECT_EQ(result.gameName, Module1::Rule_Name);
        const std::array<Integer, 5> order = method == HandMethod::Array ? ascending : given;
        EXPECT_EQ(CurrentHand(), order);
        String list;
        for (Integer c : order) list += (list.empty() ? "" : ",") + Fmt::Str(c);
        EXPECT_TRUE(result.dealt.ends_with(") " + list)) << result.dealt;
        EXPECT_FALSE(result.strategy.empty());

        const TestSupport::GameEvaluator evaluator = TestSupport::EvaluatorOfGame(1);
        const Integer n = Module1::N_HandswithReturn;
        ASSERT_EQ(result.rows.size(), 32u);
        std::set<Integer> holds;
        Double previous = 1e300;
        for (const Session::HandRow& row : result.rows) {
            SCOPED_TRACE(row.holdText);
            holds.insert(row.hold);
            // The hold text keeps the cards of the pattern's positions.
            ASSERT_EQ(row.holdText.size(), 6u);
            for (int p = 1; p <= 5; ++p)
                EXPECT_EQ(row.holdText[static_cast<std::size_t>(p - 1)] != '-', Holds::Keeps(row.hold, p)) << p;
            EXPECT_EQ(row.holdText.back(), ' ');
            EXPECT_EQ(row.Cells().size(), 4 + row.counts.size());
            EXPECT_EQ(row.Cells()[1], row.ev);
            ASSERT_EQ(row.counts.size(), static_cast<std::size_t>(n));
            EXPECT_LE(Fmt::Val(row.ev), previous);
            previous = Fmt::Val(row.ev);
            if (Holds::CardsKept(row.hold) < 2) continue;
            const TestSupport::DrawCounts o = TestSupport::CountDraws(row.hold, evaluator);
            EXPECT_EQ(Fmt::Val(row.draws), static_cast<Double>(o.draws));
            Double pays = 0, hits = 0;
            for (Integer j = 1; j <= n; ++j) {
                EXPECT_EQ(row.counts[static_cast<std::size_t>(j - 1)], Fmt::Str(o.byRow(j))) << "row " << j;
                pays += Module1::RHO(j) * static_cast<Double>(o.byRow(j));
                if (j < n) hits += static_cast<Double>(o.byRow(j));
            }
            const Double ev = pays / static_cast<Double>(o.draws);
            EXPECT_NEAR(Fmt::Val(row.ev), ev, std::max(1e-5, ev * 1e-6));
            EXPECT_NEAR(Fmt::Val(row.hit), hits / static_cast<Double>(o.draws), 1e-5);
        }
        EXPECT_EQ(holds.size(), 32u);
    }
}

// A game the ordinary method has no driver for, and a deck of two jokers:
// the refusal comes back to be shown, nothing is valued or shown here.
TEST_F(HandSession, TheOrdinaryMethodRefusesGamesItDoesNotServe) {
    const struct {
        Integer game;
        std::array<Integer, 5> cards;
    } cases[] = {{25, {1, 2, 3, 4, 5}}, {21, {1, 2, 3, 53, 54}}, {37, {1, 2, 3, 4, 5}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        Load(c.game);
        const Session::HandResult result = Session::AnalyzeHand(c.cards, HandMethod::Ordinary);
        EXPECT_FALSE(result.valued);
        ASSERT_TRUE(result.refusal);
        EXPECT_EQ(*result.refusal, (Session::Refusal{"Not Support: " + std::to_string(c.game), false}));
        EXPECT_TRUE(result.gameName.empty());
        EXPECT_TRUE(result.rows.empty());
        EXPECT_EQ(host.messages, std::vector<std::string>{});
    }
}

// Cancel: nothing valued, no refusal (the window clears its list), the
// tables stale for the next analysis and no abort left for the next run.
TEST_F(HandSession, ACancelledFillValuesNothingAndLeavesTheTablesStale) {
    Module2::F_AlreadyFillArray = false;
    ASSERT_TRUE(Session::ArrayTablesNeedFill());
    const Session::HandResult result =
        Session::AnalyzeHand({1, 2, 3, 4, 5}, HandMethod::Array, [](Session::ArrayTableFill& fill) {
            fill.Cancel();
            while (!fill.Done()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
    EXPECT_FALSE(result.valued);
    EXPECT_FALSE(result.refusal);
    EXPECT_TRUE(result.rows.empty());
    EXPECT_TRUE(Session::ArrayTablesNeedFill());
    EXPECT_FALSE(Platform::AbortRequested());
    EXPECT_EQ(host.messages, std::vector<std::string>{});
}

// A fill left unwatched is waited for; one dropped unfinished is cancelled
// and waited for.
TEST_F(HandSession, AFillIsWaitedForWhenNobodyWatchesAndStoppedWhenDropped) {
    Module2::F_AlreadyFillArray = false;
    { Session::ArrayTableFill dropped; }
    EXPECT_TRUE(Session::ArrayTablesNeedFill());
    EXPECT_FALSE(Platform::AbortRequested());
    ASSERT_TRUE(Session::PrepareArrayTables());
    EXPECT_FALSE(Session::ArrayTablesNeedFill());
    // Filled: no fill to watch, the tables are kept.
    int watched = 0;
    EXPECT_TRUE(Session::PrepareArrayTables([&](Session::ArrayTableFill&) { ++watched; }));
    EXPECT_EQ(watched, 0);
}

TEST_F(HandSession, TheLayoutFollowsTheGameInForce) {
    for (Integer game : {1, 14, 21, 91}) {
        SCOPED_TRACE(game);
        Load(game);
        const Session::HandLayout layout = Session::HandLayoutOfGame();
        EXPECT_EQ(layout.game, game);
        EXPECT_EQ(layout.gameName, Module1::Rule_Name);
        EXPECT_EQ(layout.jokers, Module1::N_Jokers);
        EXPECT_EQ(layout.headings, Window1::ColumnHeadings());
    }
    EXPECT_EQ(Session::HandLayoutOfGame().jokers, 0);
    Load(21);
    EXPECT_EQ(Session::HandLayoutOfGame().jokers, 2);
}

TEST_F(HandSession, ARandomDealIsTheCurrentHandInDrawOrder) {
    Load(28);  // three jokers
    for (std::uint64_t seed : {3u, 4u, 5u}) {
        Platform::SeedRandom(seed);
        const std::array<Integer, 5> cards = Session::DealRandomHand();
        EXPECT_EQ(CurrentHand(), cards);
        Platform::SeedRandom(seed);
        EXPECT_EQ(Session::DealRandomHand(), cards);
        std::array<Integer, 5> sorted = cards;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
        EXPECT_GE(sorted.front(), 1);
        EXPECT_LE(sorted.back(), 55);
    }
}

// The hand of a picked row: its cards in the row's order and the game
// window's method, or what refuses it.
TEST_F(HandSession, APickedRowGivesItsHandOrWhatRefusesIt) {
    struct Case {
        const char* name;
        Integer game;
        String text;
        bool running, arrayMethod;
        bool ready;
        std::array<Integer, 5> cards;
        std::optional<Session::Refusal> refusal, noRoad;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"none picked", 1, "", false, false, false, {}, {}, {}, {}},
        {"ordinary", 1, "7h2sAsKd7c", false, false, true, {46, 2, 1, 26, 33}, {}, {}, {}},
        {"array", 1, "7h2sAsKd7c", false, true, true, {46, 2, 1, 26, 33}, {}, {}, {}},
        {"joker", 14, "W 2c7d9hKh", false, false, true, {53, 28, 20, 48, 52}, {}, {}, {}},
        {"during a run", 1, "7h2sAsKd7c", true, false, false, {}, Session::Refusal{"", true}, {}, {}},
        {"not a hand", 1, "7h2sAsKd", false, false, false, {}, {}, {}, {"Error in Inv_Textize_5Cards :7h2sAsKd"}},
        {"two jokers ordinary", 21, "W W AsKsQs", false, false, true, {53, 54, 1, 13, 12}, {},
         Session::Refusal{"Jokers=2, Error in Analyze_thishand", false}, {}},
        {"two jokers array", 21, "W W AsKsQs", false, true, true, {53, 54, 1, 13, 12}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.game);
        Session::PickStrategyRow(c.text);
        Module1::F_Game_Busy = c.running;
        Module2::F_ArrayMethod = c.arrayMethod;
        const Session::PickedHand picked = Session::PickedRowHand();
        Module1::F_Game_Busy = false;
        EXPECT_EQ(picked.ready, c.ready);
        EXPECT_EQ(picked.refusal, c.refusal);
        EXPECT_EQ(picked.noRoad, c.noRoad);
        EXPECT_EQ(host.messages, c.messages);
        EXPECT_EQ(Session::PickedStrategyRow(), c.text);  // not used up
        if (!c.ready) continue;
        EXPECT_EQ(picked.cards, c.cards);
        EXPECT_EQ(CurrentHand(), c.cards);
        EXPECT_EQ(picked.method, c.arrayMethod ? HandMethod::Array : HandMethod::Ordinary);
    }
}

// A refusal that is the beep alone shows no message.
TEST_F(HandSession, ABeepAloneShowsNoMessage) {
    Session::Show(Session::Refusal{"", true});
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    Session::Show(Session::Refusal{"Not Support: 25", false});
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(host.messages, std::vector<std::string>{"Not Support: 25"});
}

}  // namespace
