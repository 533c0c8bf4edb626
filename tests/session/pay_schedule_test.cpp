// The wild-card rank order the pay schedule derives from the pays of the
// ranked three and four of a kind, in the plain and the full paytable layout;
// the full layout lists and keeps the pays in force.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/format.h"
#include "rules/catalogue.h"
#include "rules/game_table.h"
#include "rules/rule_loading.h"
#include "session/game.h"
#include "session/options.h"
#include "session/pay_schedule.h"
#include "state/game_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"
#include "support/recording_host.h"

namespace {

class PayRankOrder : public ::testing::Test {
protected:
    void SetUp() override { Module2::F_SetFullPayTable = false; }
    void TearDown() override { Module2::F_SetFullPayTable = false; }
    // Loads a game's rules and default pays.
    void selectGame(Integer game) {
        Module_Count::gamekind = game;
        ASSERT_TRUE(Module1::Set_Rule_Batch());
    }
    TestSupport::RecordingHost host;
};

TEST_F(PayRankOrder, WildRankOrderFollowsTheTripsPays) {
    struct Case {
        Double pays[4];
        Integer order[4];
    };
    const Case cases[] = {
        {{5, 5, 9, 5}, {3, 2, 1, 4}},
        {{4, 3, 3, 4}, {1, 4, 3, 2}},
        {{2, 2, 2, 2}, {1, 2, 3, 4}},
        {{1, 2, 3, 4}, {4, 3, 2, 1}},
    };
    for (Integer game : {21, 25, 28}) {
        selectGame(game);
        for (const Case& c : cases) {
            for (int g = 1; g <= 4; ++g) Module1::RHO(14 + g) = c.pays[g - 1];
            Window_Main::Set_RHO_Order();
            for (int g = 1; g <= 4; ++g) EXPECT_EQ(Module1::RHO_Order_3K(g), c.order[g - 1]) << game << " " << g;
        }
    }
    // Game 28 orders its quads too, from rows 8..11.
    for (const Case& c : cases) {
        for (int g = 1; g <= 4; ++g) Module1::RHO(7 + g) = c.pays[g - 1];
        Window_Main::Set_RHO_Order();
        for (int g = 1; g <= 4; ++g) EXPECT_EQ(Module1::RHO_Order_4K(g), c.order[g - 1]);
    }
}

TEST_F(PayRankOrder, WildRankOrderIsLeftAloneInOtherGames) {
    for (Integer game : {1, 14, 31}) {
        selectGame(game);
        Module1::RHO_Order_3K.Fill(7);
        Module1::RHO_Order_4K.Fill(7);
        for (int g = 1; g <= 4; ++g) Module1::RHO(14 + g) = g;
        Window_Main::Set_RHO_Order();
        EXPECT_EQ(Module1::RHO_Order_3K(1), 7);
        EXPECT_EQ(Module1::RHO_Order_4K(1), 7);
    }
}

TEST_F(PayRankOrder, FullLayoutReadsTheRankedRowsOfTheirBlock) {
    selectGame(21);
    Module2::F_SetFullPayTable = true;
    const Integer n = Module1::N_HandswithReturn;
    const Double pays[] = {5, 5, 9, 5};
    for (int g = 1; g <= 4; ++g) {
        Module1::RHO(14 + g) = 1;            // block 0: ignored
        Module1::RHO(14 + g + 2 * n) = pays[g - 1];
    }
    Window_Main::Set_RHO_Order();
    EXPECT_EQ(Module1::RHO_Order_3K(1), 3);
    // A game without jokers has only block 0 to read.
    selectGame(26);
    for (int g = 1; g <= 4; ++g) Module1::RHO(14 + g) = pays[g - 1];
    Window_Main::Set_RHO_Order();
    EXPECT_EQ(Module1::RHO_Order_3K(1), 3);
    EXPECT_EQ(Module1::RHO_Order_3K(4), 4);
}

// The full layout shows the pays in force and keeps them: block 0 lists the
// natural pays as they are, never times the joker multiplier (which no
// natural hand gets); a pay typed into any block changes that pay alone, the
// multiplier staying in force; the layout switched off again gives the plain
// rules with what was typed into block 0.
class FullLayoutPays : public ::testing::Test {
protected:
    void SetUp() override {
        Module1::Set_Hands();  // the schedule's captions
        Module2::F_SetFullPayTable = false;
    }
    void TearDown() override {
        Module2::F_SetFullPayTable = false;
        ASSERT_EQ(Session::SelectGame(1), std::nullopt);
    }
    // Every pay and multiplier a pay edit could touch.
    struct Paytable {
        Arr<Double, Module1::kMaxRow> rho, rhom;
        Arr<Double, 4> jokerMulti;
        bool operator==(const Paytable&) const = default;
    };
    static Paytable Now() { return {Module1::RHO, Module1::RHOM, Module1::J_PayMulti}; }
    static std::vector<Double> Pays() {
        std::vector<Double> pays;
        for (const Session::PayLine& line : Session::PaySchedule()) pays.push_back(line.pay);
        return pays;
    }
    TestSupport::RecordingHost host;
};

TEST_F(FullLayoutPays, EveryJokerGameListsAndKeepsThePaysInForceUnderAMultiplierOf2) {
    for (const Module1::GameMenuEntry* game : Module1::GameTable()) {
        if (game->jokers == 0) continue;
        SCOPED_TRACE(game->gamekind);
        ASSERT_EQ(Session::SetFullPaytable(false), std::nullopt);
        ASSERT_EQ(Session::SelectGame(game->gamekind), std::nullopt);
        std::array<String, 3> fields = Session::JokerMultiFields();
        fields[0] = "2";
        ASSERT_EQ(Session::StoreJokerMulti(fields), std::nullopt);
        const Integer n = Module1::N_HandswithReturn;
        const std::vector<Double> plain = Pays();
        ASSERT_EQ(plain.size(), static_cast<std::size_t>(n - 1));

        ASSERT_EQ(Session::SetFullPaytable(true), std::nullopt);
        std::vector<Double> full = Pays();
        ASSERT_EQ(full.size(), static_cast<std::size_t>((game->jokers + 1) * (n - 1)));
        for (Integer j = 1; j <= n - 1; ++j) {
            const std::size_t r = static_cast<std::size_t>(j - 1);
            EXPECT_EQ(full[r], plain[r]) << "block 0, row " << j;
            EXPECT_EQ(full[r + static_cast<std::size_t>(n - 1)], 2 * plain[r]) << "block 1, row " << j;
        }

        // One pay typed into block 0 and one into the last block: each
        // changes that pay alone.
        for (const Integer listRow : {Integer{0}, static_cast<Integer>(full.size()) - 1}) {
            const Window_Main::PayRow at = Window_Main::PayRowOf(listRow);
            Paytable expected = Now();
            expected.rho(at.index) = full[static_cast<std::size_t>(listRow)] + 1;
            ASSERT_EQ(Session::SetPay(listRow, Fmt::StrExact(expected.rho(at.index))), std::nullopt);
            EXPECT_EQ(Now(), expected) << "typed into block " << at.block << ", row " << at.row;
            full[static_cast<std::size_t>(listRow)] = expected.rho(at.index);
            EXPECT_EQ(Pays(), full);
        }
        for (Integer j = 1; j <= n; ++j) EXPECT_EQ(Module1::RHOM(j), 2) << "row " << j;

        ASSERT_EQ(Session::SetFullPaytable(false), std::nullopt);
        std::vector<Double> typed = plain;
        typed[0] += 1;
        EXPECT_EQ(Pays(), typed);
        EXPECT_EQ(Module1::J_PayMulti(1), 2);
    }
}

// Switching the full layout on changes no pay, and joker multipliers stored
// while it shows are in force: either way the joker blocks are block 0's
// pays times the multipliers then in force, the pays the plain layout prices
// with, whether the multipliers were stored before the layout went on, while
// it shows, or while it was off after pays had been typed into it.
TEST_F(FullLayoutPays, TheJokerBlocksAreThoseTheMultipliersInForceDerive) {
    // Subscribed for the test's life, whichever way it ends.
    struct Listener : Session::GameListener {
        Listener() { Session::Subscribe(this); }
        ~Listener() override { Session::Unsubscribe(this); }
        int told = 0;
        void PaytableChanged() override { ++told; }
    } listener;
    const std::array<String, 3> multipliers{"3", "-1", "0.5"};
    const auto store = [&] { ASSERT_EQ(Session::StoreJokerMulti(multipliers), std::nullopt); };
    enum class Road { StoredBefore, StoredWhileShown, StoredWhileOffAfterTyping };
    for (const Module1::GameMenuEntry* game : Module1::GameTable()) {
        if (game->jokers == 0) continue;
        for (const Road road : {Road::StoredBefore, Road::StoredWhileShown, Road::StoredWhileOffAfterTyping}) {
            SCOPED_TRACE(std::to_string(game->gamekind) + ", road " + std::to_string(static_cast<int>(road)));
            ASSERT_EQ(Session::SetFullPaytable(false), std::nullopt);
            ASSERT_EQ(Session::SelectGame(game->gamekind), std::nullopt);
            const Integer n = Module1::N_HandswithReturn;
            switch (road) {
                case Road::StoredBefore:
                    store();
                    ASSERT_EQ(Session::SetFullPaytable(true), std::nullopt);
                    break;
                case Road::StoredWhileShown:
                    ASSERT_EQ(Session::SetFullPaytable(true), std::nullopt);
                    listener.told = 0;
                    store();
                    EXPECT_EQ(listener.told, 1) << "the schedule is told to show the new pays";
                    break;
                case Road::StoredWhileOffAfterTyping:
                    ASSERT_EQ(Session::SetFullPaytable(true), std::nullopt);
                    ASSERT_EQ(Session::SetPay(static_cast<Integer>(Pays().size()) - 1, "12345"), std::nullopt);
                    ASSERT_EQ(Session::SetFullPaytable(false), std::nullopt);
                    store();
                    ASSERT_EQ(Session::SetFullPaytable(true), std::nullopt);
                    break;
            }
            const std::vector<Double> pays = Pays();
            ASSERT_EQ(pays.size(), static_cast<std::size_t>((game->jokers + 1) * (n - 1)));
            for (Integer k = 1; k <= game->jokers; ++k)
                for (Integer j = 1; j <= n - 1; ++j)
                    EXPECT_EQ(pays[static_cast<std::size_t>(k * (n - 1) + j - 1)], Module1::RHO(j) * Module1::J_PayMulti(k))
                        << "block " << k << ", row " << j;
            EXPECT_EQ(Module1::J_PayMulti(1), 3.0);
            // A press that fails stores nothing and leaves the blocks; so
            // does one that changes no multiplier, whatever was typed.
            listener.told = 0;
            EXPECT_TRUE(Session::StoreJokerMulti({"2", "x", "2"}).has_value());
            EXPECT_EQ(Pays(), pays);
            const Integer last = static_cast<Integer>(pays.size()) - 1;
            ASSERT_EQ(Session::SetPay(last, "4321"), std::nullopt);
            ASSERT_EQ(Session::StoreJokerMulti(Session::JokerMultiFields()), std::nullopt);
            EXPECT_EQ(Session::PayOf(last), 4321.0);
            EXPECT_EQ(listener.told, 0);
        }
    }
}

}  // namespace
