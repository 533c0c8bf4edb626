// The use cases the main window, the shell and the dialogs reach the engine
// by: selecting a game and what its listeners hear, the default pays, pay
// edits and scaling with their refusals, the option dialogs' stores, and the
// diagnostics window's typed hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/format.h"
#include "rules/rule_events.h"
#include "rules/rule_loading.h"
#include "rules/rule_options.h"
#include "session/diagnostics.h"
#include "session/game.h"
#include "session/options.h"
#include "session/pay_schedule.h"
#include "state/game_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"
#include "state/settings_state.h"
#include "support/recording_host.h"

namespace {

// Writes down what it hears, one line per announcement.
class Recorder final : public Session::GameListener {
public:
    void GameChecked(Integer game) override { heard.push_back("checked " + std::to_string(game)); }
    // JokerMulti left empty counts as off, and " xb kept" is added when xb tests false.
    void OptionItemsEnabled(const Session::OptionItems& items) override {
        heard.push_back(std::string("items joker ") + (items.JokerMulti.value_or(false) ? "on" : "off") +
                        (items.xb ? "" : " xb kept"));
    }
    void GameLabel(const String& name) override { heard.push_back("label " + name); }
    void PaytableChanged() override { heard.push_back("paytable"); }
    std::vector<std::string> heard;
};

class GameSession : public ::testing::Test {
protected:
    // Loads game 1's rules and clears the busy and full-pay-table flags, so each test starts
    // outside any run.
    void SetUp() override {
        Module1::F_Game_Busy = false;
        Module2::F_SetFullPayTable = false;
        Module_Count::gamekind = 1;
        ASSERT_TRUE(Module1::Set_Rule_Batch());
    }
    void TearDown() override {
        Module1::F_Game_Busy = false;
        Module2::F_SetFullPayTable = false;
    }
    TestSupport::RecordingHost host;
};

TEST_F(GameSession, SelectingAGameLoadsItAndTellsTheListenersInOrder) {
    Recorder recorder;
    Session::Subscribe(&recorder);
    Session::SelectGame(14);
    // The name is read after the load, because the label announcement carries the newly loaded
    // game's name.
    const String name = Module1::Rule_Name;
    Session::Unsubscribe(&recorder);

    // Selecting a game makes four announcements, always in this order: checked, option items,
    // label, paytable.
    EXPECT_EQ(recorder.heard,
              (std::vector<std::string>{"checked 14", "items joker on xb kept", "label " + name, "paytable"}));
    EXPECT_EQ(Session::CurrentGame(), 14);
    EXPECT_EQ(Session::LoadedGame(), 14);
    EXPECT_EQ(Session::GameName(), name);
    EXPECT_EQ(Session::GameJokers(), 1);
    // Once the last listener unsubscribes, no rule listener is left.
    EXPECT_EQ(Module1::CurrentRuleListener(), nullptr) << "the last listener gone, the rule loads go nowhere";
}

TEST_F(GameSession, AnUnknownGameKeepsTheGameInForce) {
    Session::SelectGame(14);
    Recorder recorder;
    Session::Subscribe(&recorder);
    // An unknown game loads nothing, yet listeners still hear a paytable change.
    Session::SelectGame(999);
    Session::Unsubscribe(&recorder);
    EXPECT_EQ(Session::CurrentGame(), 14);
    EXPECT_EQ(Session::LoadedGame(), 14);
    EXPECT_EQ(recorder.heard, std::vector<std::string>{"paytable"});
}

TEST_F(GameSession, AListenerGoneBeforeItsTurnIsNotTold) {
    Recorder second;
    struct Leaver final : Session::GameListener {
        Session::GameListener* other = nullptr;
        // Removes the other listener while an announcement is being made.
        void PaytableChanged() override { Session::Unsubscribe(other); }
    } first;
    first.other = &second;
    Session::Subscribe(&first);
    Session::Subscribe(&second);
    // The first listener removes the second during this announcement, so the second is skipped
    // rather than called after it was removed.
    Session::RestoreDefaultPays();
    Session::Unsubscribe(&first);
    EXPECT_TRUE(second.heard.empty());
}

TEST_F(GameSession, DefaultPaysComeBackWithoutARuleLoad) {
    Session::SelectGame(43);
    const Double pay = Module1::RHO(1);
    const Integer loads = Module1::RulesLoaded;
    // The pay is changed so that the restore below can be seen.
    Module1::RHO(1) = pay + 7;
    Recorder recorder;
    Session::Subscribe(&recorder);
    Session::RestoreDefaultPays();
    Session::Unsubscribe(&recorder);
    EXPECT_EQ(Module1::RHO(1), pay);
    // The pays are restored without a rule load, so the load count stays the same.
    EXPECT_EQ(Module1::RulesLoaded, loads) << "the menus stay as they are";
    EXPECT_EQ(recorder.heard, std::vector<std::string>{"paytable"});
}

TEST_F(GameSession, OptionItemsFollowTheGame) {
    struct Case {
        Integer game;
        Session::OptionItems items;
    };
    // Six option items per game; game 14 sets only the first two and leaves the rest empty.
    const Case cases[] = {
        {1, {false, false, false, false, false, false}},
        {12, {false, false, true, false, false, false}},
        {45, {false, false, false, true, true, false}},
        {14, {true, true, std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
    };
    for (const Case& c : cases) {
        Session::SelectGame(c.game);
        EXPECT_EQ(Session::OptionItemsOfGame(), c.items) << c.game;
    }
}

TEST_F(GameSession, ATypedPayIsStoredInItsRowAlone) {
    const std::vector<Session::PayLine> before = Session::PaySchedule();
    ASSERT_GE(before.size(), 3u);
    // Surrounding spaces are trimmed; a nullopt result means the pay was accepted.
    EXPECT_EQ(Session::SetPay(1, " 12.5 "), std::nullopt);
    const std::vector<Session::PayLine> after = Session::PaySchedule();
    for (std::size_t r = 0; r < after.size(); ++r) {
        EXPECT_EQ(after[r].hand, before[r].hand);
        EXPECT_EQ(after[r].pay, r == 1 ? 12.5 : before[r].pay) << r;
        // Each row's text is the exact formatting of its pay.
        EXPECT_EQ(after[r].payText, Fmt::StrExact(after[r].pay)) << r;
    }
    // Puts row 1 back so later tests see the default pay.
    Session::RestorePay(1, before[1].pay);
    EXPECT_EQ(Session::PayOf(1), before[1].pay);
}

TEST_F(GameSession, APayThatIsNoNumberOrTooLargeIsRefusedAndNothingStored) {
    const Double pay = Session::PayOf(0);
    // Refused: empty text, a non-number, a comma-grouped number, an overflow, and 2e9, which is
    // above the limit that 1e9 still meets; these refusals carry no beep.
    for (const String text : {"", "abc", "1,000", "1e999", "2e9"}) {
        const Session::Refusal refusal{String("Invalid value for a pay: ") + text, false};
        EXPECT_EQ(Session::PayRefusal(text), refusal) << text;
        EXPECT_EQ(Session::SetPay(0, text), refusal) << text;
        EXPECT_EQ(Session::PayOf(0), pay) << text;
    }
    EXPECT_EQ(Session::PayRefusal("1e9"), std::nullopt);
}

TEST_F(GameSession, ScalingMultipliesEveryPayOrRefusesThemAll) {
    const std::vector<Session::PayLine> before = Session::PaySchedule();
    // Scaling up multiplies every pay by 10, and each returned text is the plain formatting of the
    // new pay.
    const Session::ScaledPays up = Session::ScalePays(true);
    ASSERT_EQ(up.refusal, std::nullopt);
    ASSERT_EQ(up.texts.size(), before.size());
    for (std::size_t r = 0; r < before.size(); ++r) {
        EXPECT_EQ(Session::PayOf(static_cast<Integer>(r)), before[r].pay * 10) << r;
        EXPECT_EQ(up.texts[r], Fmt::Str(before[r].pay * 10)) << r;
    }

    // A pay at the limit cannot be ten times larger: nothing is scaled.
    ASSERT_EQ(Session::SetPay(2, "1e9"), std::nullopt);
    const Double first = Session::PayOf(0);
    const Session::ScaledPays refused = Session::ScalePays(true);
    ASSERT_TRUE(refused.refusal);
    // 1e9 × 10 = 1e10 goes past the limit, so the whole scaling is refused and every pay, row 0
    // included, stays as it was.
    EXPECT_EQ(refused.refusal->text, "Invalid value for a pay: " + Fmt::Str(1e10));
    EXPECT_TRUE(refused.texts.empty());
    EXPECT_EQ(Session::PayOf(0), first);
    EXPECT_EQ(Session::PayOf(2), 1e9);
}

TEST_F(GameSession, OptionStoresRefuseWhileAnAnalysisRunsAndNameTheFailingField) {
    Session::SelectGame(51);  // a qualified-quads game
    Module_Count::qualifiedquads(1) = 1;
    Module_Count::qualifiedquads(2) = 8;
    Module_Count::qualifiedquads(3) = 7;

    // While the busy flag is set, every option store is refused with the same message and stores
    // nothing.
    Module1::F_Game_Busy = true;
    const Session::Refusal busy{"A game analysis is running. Change the options when it has ended.", false};
    EXPECT_EQ(Session::OptionChangeRefusal(), busy);
    EXPECT_EQ(Session::StoreQualifiedQuads({"2", "3", "4"}), busy);
    EXPECT_EQ(Session::QualifiedQuadsFields(), (std::array<String, 3>{"1", "8", "7"}));
    Module1::F_Game_Busy = false;
    EXPECT_EQ(Session::OptionChangeRefusal(), std::nullopt);

    // A rank in range is stored although a later field fails; the highest
    // failing field is named, with the beep.
    EXPECT_EQ(Session::StoreQualifiedQuads({"0", "5", "14"}), (Session::Refusal{"Invalid value in 3th field.", true}));
    EXPECT_EQ(Session::QualifiedQuadsFields(), (std::array<String, 3>{"1", "5", "7"}));
    EXPECT_EQ(Session::StoreQualifiedQuads({"13", "12", "11"}), std::nullopt);
    EXPECT_EQ(Session::QualifiedQuadsFields(), (std::array<String, 3>{"13", "12", "11"}));

    // 14 is out of range for the high-pair rank, while 9 is stored.
    EXPECT_EQ(Session::StoreHighPair("14"), (Session::Refusal{"Invalid value in 1th field.", true}));
    EXPECT_EQ(Session::StoreHighPair("9"), std::nullopt);
    EXPECT_EQ(Session::HighPairField(), "9");
    // A store only returns its refusal; it neither shows a message nor beeps.
    EXPECT_TRUE(host.messages.empty()) << "the window shows the refusal, not the store";
    EXPECT_EQ(host.beeps, 0);
}

TEST_F(GameSession, ATypedHandIsFiveDistinctCardsOfTheDeck) {
    struct Case {
        Integer game;
        std::array<String, 5> texts;
        Integer failingField;  // 0: taken
    };
    // Cards are checked field by field: duplicates, 0, unreadable text and jokers beyond what the
    // game's deck holds are refused, and 53 is accepted only in game 14's one-joker deck.
    const Case cases[] = {
        {1, {"5", "1", "52", "20", "33"}, 0},
        {1, {"5", "1", "5", "20", "33"}, 3},   // a card twice
        {1, {"0", "1", "2", "3", "4"}, 1},
        {1, {"1", "2", "3", "4", "53"}, 5},    // a joker in a deck without one
        {14, {"1", "2", "3", "4", "53"}, 0},
        {14, {"1", "2", "3", "54", "53"}, 4},  // the second joker of a one-joker deck
        {1, {"1", "2", "x", "4", "5"}, 3},
    };
    for (const Case& c : cases) {
        Session::SelectGame(c.game);
        const Session::TypedHand typed = Session::ReadTypedHand(c.texts);
        if (c.failingField == 0) {
            EXPECT_EQ(typed.refusal, std::nullopt) << c.game << " " << c.texts[0];
            for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(typed.cards[i], Fmt::ValInt(c.texts[i]));
        } else {
            EXPECT_EQ(typed.refusal, (Session::Refusal{Module1::InvalidFieldMessage(c.failingField), true}))
                << c.game << " " << c.failingField;
        }
    }
    // Setting the hand and reading it back gives the same cards in the same order.
    Session::SetCurrentHandCards({9, 3, 40, 1, 22});
    EXPECT_EQ(Session::CurrentHandCards(), (std::array<Integer, 5>{9, 3, 40, 1, 22}));
}

}  // namespace
