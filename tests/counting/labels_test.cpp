/*
 * Checks the text labels that name a hold before the draw. Predraw_Description covers natural-card
 * games, loaded by game number. Predraw_Description_JW covers one wild card, either a joker or a
 * natural position marked wild, under four flags. Each case deals a hand with Deal, which fills D,
 * E and XJoker. It then calls Label, which selects the hold with MaxEVstgy_2_holdcard, seeds
 * Predrawhand with stale text and runs the describer, and compares the resulting text. The fixture
 * saves and restores RH, InvRH and N_Jokers around every test and requires the recording host to
 * stay silent. Seeded random sweeps then demand a non-empty label for every hold, the kept ranks
 * packed into ND, and a "Dealt " label only where five natural cards, or four beside the wild one,
 * are kept.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "counting/holds.h"
#include "counting/labels.h"
#include "rules/cards.h"
#include "rules/catalogue.h"
#include "state/deal_state.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/strategy_state.h"
#include "support/natural_games.h"
#include "support/recording_host.h"

namespace {

// Kept positions as written in a case ("134") -> hold pattern index.
int HoldOf(const std::string& kept) {
    // Each position digit sets bit (digit - 1). For example, "134" sets bits 0, 2 and 3, giving
    // mask 13 and pattern 19; the empty text gives mask 0, which is pattern 0, the redraw.
    std::uint8_t mask = 0;
    for (char c : kept) mask |= static_cast<std::uint8_t>(1u << (c - '1'));
    return Holds::PatternOfMask(mask);
}

// Deals the long hand text as the evaluators leave it: ranks and suits in D
// and E; the joker, and the position `wild` when given, marked in XJoker.
bool Deal(const std::string& text, int wild = 0) {
    // If the parser rejects the text, Deal returns false and the caller's ASSERT_TRUE stops the
    // case before any label is read.
    if (!Module1::Inv_Textize_5Cards(text)) return false;
    // The sweeps below make this same call after setting D_cards directly, and then read the ranks
    // from D.
    Module1::Textize_5Cards();
    // A position whose E is 5, or the position `wild`, gets 1; every other position gets 0, so a
    // flag from an earlier deal never carries over. The default wild of 0 matches no position.
    for (int p = 1; p <= 5; ++p) Module_Count::XJoker(p) = Module_Count::E(p) == 5 || p == wild ? 1 : 0;
    return true;
}

// Labels the hold that keeps the positions `kept`, starting from a stale label.
std::string Label(const std::string& kept, bool oneWild) {
    // The hold is chosen the same way the strategy code chooses one, so the describer reads the
    // kept flags that MaxEVstgy_2_holdcard leaves behind.
    Module_Count::MaxEVstgy_2_holdcard(HoldOf(kept));
    // Starting from stale text proves the describer writes its label every time. A label that was
    // never written would leave this sentence, and the comparison would fail.
    Module_Count::Predrawhand = "label of an earlier hold";
    // Natural-card games use the plain describer; the one-wild cases pass true to get the wild
    // describer.
    if (oneWild) Module_Count::Predraw_Description_JW();
    else Module_Count::Predraw_Description();
    return Module_Count::Predrawhand;
}

// The tests overwrite shared global state (the paytable maps, the joker count, the game flags), so
// each test restores what it saved on the way out.
class KeptCardsLabels : public ::testing::Test {
protected:
    // Set_Hands is called once, before the suite's first test, rather than before each test.
    static void SetUpTestSuite() { Module1::Set_Hands(); }

    // RH and InvRH are saved because PerKickerGamesNameThePayingRowsHand writes single entries
    // into them.
    void SetUp() override {
        savedRH_ = Module1::RH;
        savedInvRH_ = Module1::InvRH;
        savedJokers_ = Module1::N_Jokers;
        // N_Jokers is restored from savedJokers_ in TearDown, so other suites see their own joker
        // count again.
        Module1::N_Jokers = 1;  // lets a deal text hold a joker
    }
    void TearDown() override {
        Module1::RH = savedRH_;
        Module1::InvRH = savedInvRH_;
        Module1::N_Jokers = savedJokers_;
        // The streamed front() is evaluated only when the expectation fails, that is, only when at
        // least one message was recorded, so it never reads an empty list.
        EXPECT_TRUE(host_.messages.empty()) << host_.messages.front();
    }

    // This host collects the messages sent while a test runs; TearDown requires the list to stay
    // empty.
    TestSupport::RecordingHost host_;

private:
    // decltype keeps the saved copies the same type as the globals, so assigning them back in
    // TearDown restores every entry.
    decltype(Module1::RH) savedRH_;
    decltype(Module1::InvRH) savedInvRH_;
    Integer savedJokers_ = 0;
};

// ---------------------------------------------------------------------------
// Natural cards: game, deal, kept positions -> label. A high pair of -1
// keeps the game's own.

struct NaturalCase {
    // The game number passed to LoadNaturalGame, which sets the game's flags and its own HighPair.
    int game;
    const char* deal;
    // Kept positions as digits, in the form HoldOf reads; an empty text means the redraw.
    const char* kept;
    const char* label;
    // A value of 0 or more overrides the game's high-pair rank after loading; the game 43 cases
    // use 1 and 0.
    int highPair = -1;
};

void RunNatural(const std::vector<NaturalCase>& cases) {
    for (const NaturalCase& c : cases) {
        // The trace names the game, deal and hold, so a failing label points straight to its case.
        SCOPED_TRACE(std::string("game ") + std::to_string(c.game) + " " + c.deal + " keep " + c.kept);
        ASSERT_TRUE(TestSupport::LoadNaturalGame(c.game));
        // The override must come after LoadNaturalGame, which would otherwise replace it with the
        // game's own value.
        if (c.highPair >= 0) Module1::HighPair = c.highPair;
        ASSERT_TRUE(Deal(c.deal));
        EXPECT_EQ(Label(c.kept, false), c.label);
    }
}

// Keeping nothing gives "Redraw". A single card is named by its rank, except that 5 through 9
// share one name.
TEST_F(KeptCardsLabels, NothingOrOneCard) {
    RunNatural({
        {1, "7s2d9cJhKs", "", "Redraw"},
        {1, "7s2d9cJhKs", "1", "Single 5-9"},
        {1, "7s2d9cJhKs", "2", "Single Deuce"},
        {1, "7s2d9cJhKs", "4", "Single Jack"},
        {1, "7s2d9cJhKs", "5", "Single King"},
        {1, "AsTd3c4hQs", "1", "Single Ace"},
        {1, "AsTd3c4hQs", "2", "Single Ten"},
        {1, "AsTd3c4hQs", "3", "Single Three"},
        {1, "AsTd3c4hQs", "4", "Single Four"},
        {1, "AsTd3c4hQs", "5", "Single Queen"},
    });
}

// The "Hi" suffix counts the kept cards of the game's paying rank or better. For example, J9s
// gives "1Hi" in game 1 (jacks or better) but nothing in games 2 and 41.
TEST_F(KeptCardsLabels, TwoSuitedCards) {
    RunNatural({
        // high-card suffix: Jacks or Better counts a jack, Kings or Better
        // only a king, Aces or Better nothing
        {1, "Js9s2d5c7h", "12", "2SF 1gap 1Hi"},
        {2, "Js9s2d5c7h", "12", "2SF 1gap"},
        {41, "Js9s2d5c7h", "12", "2SF 1gap"},
        {2, "Ks9s2d5c7h", "12", "2SF 3gaps 1Hi"},
        {1, "7sQs2d5c9h", "12", "2FL 1Hi"},
        {2, "7sQs2d5c9h", "12", "2FL"},
        {1, "4s5s9dJcKh", "12", "2SF Open"},
        {1, "2s5s9dJcKh", "12", "2SF 2gaps"},
        // low cards
        {1, "2s3s9dJcKh", "12", "2SF 2gaps (23s,24s)"},
        {1, "2s4s9dJcKh", "12", "2SF 2gaps (23s,24s)"},
        {1, "3s4s9dJcKh", "12", "2SF 1gap (34s)"},
        // wheel draws only where the wheel straight flush is a hand
        {9, "4s5s9dJcKh", "12", "2WSF Open (45s)"},
        {9, "3s5s9dJcKh", "12", "2WSF 1gap (35s)"},
        {9, "2s5s9dJcKh", "12", "2WSF 2gaps (25s)"},
        {8, "2s3s9dJcKh", "12", "2SF 2gaps (23s,24s)"},
        // ace and a second card
        {1, "As3s2d5c9h", "12", "2SF 3gaps 1Hi (A3s)"},
        {1, "As7s2d5c9h", "12", "2FL 1Hi (AXs)"},
        {1, "AsTs2d5c9h", "12", "2RF 3gaps 1Hi (ATs)"},
        {1, "AsQs2d5c9h", "12", "2RF 3gaps 2Hi (AJs,AQs,AKs)"},
        {2, "AsQs2d5c9h", "12", "2RF 3gaps 1Hi (AJs,AQs)"},
        {1, "AsKs2d5c9h", "12", "2RF 3gaps 2Hi (AJs,AQs,AKs)"},
        {2, "AsKs2d5c9h", "12", "2RF 3gaps 2Hi (AKs)"},
        // two royal cards
        {1, "TsJs2d5c9h", "12", "2RF Open 1Hi (TJs)"},
        {2, "TsJs2d5c9h", "12", "2RF Open (TJs)"},
        {1, "TsQs2d5c9h", "12", "2RF 1gap 1Hi (TQs)"},
        {2, "TsQs2d5c9h", "12", "2RF 1gap (TQs,JQs)"},
        {1, "JsKs2d5c9h", "12", "2RF 2gaps 2Hi (JKs,QKs)"},
        {2, "JsKs2d5c9h", "12", "2RF 2gaps 1Hi (TKs,JKs,QKs)"},
        {1, "Qs2dKs5c9h", "13", "2RF 2gaps 2Hi (JKs,QKs)"},
    });
}

// The unsuited labels follow the same gap and "Hi" scheme without the suit letter. Two cards four
// or more ranks apart fall into "4gaps+".
TEST_F(KeptCardsLabels, TwoUnsuitedCards) {
    RunNatural({
        {1, "Js9d2d5c7h", "12", "2ST 1gap 1Hi"},
        {41, "Js9d2d5c7h", "12", "2ST 1gap 1Hi"},
        {1, "6s7d2c9hKs", "12", "2ST Open"},
        {1, "8sJd2c5c9h", "12", "2ST 2gaps 1Hi"},
        {1, "5s9d2cJcKh", "12", "2ST 3gaps"},
        {1, "5sKd2c8c9h", "12", "4gaps+ 1Hi"},
        {2, "5sQd2c8c9h", "12", "4gaps+"},
        {1, "2s3d9cJhKs", "12", "2ST 2gaps (23)"},
        {1, "2d4s9dJcKh", "12", "2ST 2gaps(24)"},
        {1, "3s4d9cJhKs", "12", "2ST 1gap (34)"},
        {1, "As7d2c5c9h", "12", "Ace with Kicker (AX)"},
        {1, "As5d2c8c9h", "12", "2ST 3gaps 1Hi (A5)"},
        {1, "AsTd2c5c9h", "12", "2ST 3gaps 1Hi (AT)"},
        {2, "AsJd2c5c9h", "12", "2ST 3gaps 1Hi (AJ,AQ)"},
        {1, "AsKd2c5c9h", "12", "2ST 3gaps 2Hi (AJ,AQ,AK)"},
        {2, "AsKd2c5c9h", "12", "2ST 3gaps 2Hi (AK)"},
        {1, "TsJd2c5c9h", "12", "2ST Open 1Hi (TJ)"},
        {2, "TsJd2c5c9h", "12", "2ST Open (TJ)"},
        {1, "TsKd2c5c9h", "12", "2ST 2gaps 1Hi (TK)"},
        {2, "TsKd2c5c9h", "12", "2ST 2gaps 1Hi (TK,JK,QK)"},
        {1, "JsQd2c5c9h", "12", "2ST 1gap 2Hi (JQ)"},
        {2, "JsQd2c5c9h", "12", "2ST 1gap (TQ,JQ)"},
    });
}

// Pair names follow each game's paying ranks. For example, queens are "Pair 2s thru Queens" in
// game 2 but "Pair 5s thru Queens" in game 6.
TEST_F(KeptCardsLabels, OnePairByGame) {
    RunNatural({
        {1, "7s7d2c5cKh", "12", "Pair 2s thru Tens"},
        {1, "AsAd2c5c9h", "12", "Pair Jacks,Queens,Kings or Aces"},
        {1, "JsJd2c5c9h", "12", "Pair Jacks,Queens,Kings or Aces"},
        {3, "7s7d2c5cKh", "12", "Pair 5s thru Tens"},
        {3, "QsQd2c5c9h", "12", "Pair Jacks thru Kings"},
        {3, "3s3d2c5c9h", "12", "Pair 2s thru 4s"},
        {3, "AsAd2c5c9h", "12", "Pair Aces"},
        {2, "KsKd2c5c9h", "12", "Pair Kings or Aces"},
        {2, "QsQd2c5c9h", "12", "Pair 2s thru Queens"},
        {6, "QsQd2c5c9h", "12", "Pair 5s thru Queens"},
        {6, "KsKd2c5c9h", "12", "Pair Kings"},
        {6, "3s3d2c5c9h", "12", "Pair 2s thru 4s"},
        {6, "AsAd2c5c9h", "12", "Pair Aces"},
        {41, "AsAd2c5c9h", "12", "Pair Aces"},
        {41, "KsKd2c5c9h", "12", "Pair 2s thru Kings"},
        // no paying-pair flag: the high-pair rank decides
        {43, "TsTd2c5c9h", "12", "Pair Xs or Better"},
        {43, "9s9d2c5cKh", "12", "One Pair"},
        {43, "AsAd2c5c9h", "12", "Pair Aces"},
        {43, "KsKd2c5c9h", "12", "One Pair", 1},
        {43, "TsTd2c5c9h", "12", "One Pair", 0},
        {57, "QsQd2c5c9h", "12", "Pair Xs or Better"},
        {57, "JsJd2c5c9h", "12", "One Pair"},
        // qualified ranks X, Y, Z of games 51-53
        {52, "8s8d2c5c9h", "12", "One Pair"},
        {52, "9s9d2c5cKh", "12", "Pair Xs or Ys"},
        {52, "6s6d2c5c9h", "12", "Pair Xs or Ys"},
        {52, "7s7d2c5c9h", "12", "Pair Zs"},
        {52, "3s3d2c5c9h", "12", "Pair 2s thru 4s"},
        {52, "AsAd2c5c9h", "12", "Pair Aces"},
        {51, "8s8d2c5c9h", "12", "Pair Xs or Ys"},
        {51, "QsQd2c5c9h", "12", "Pair Jacks thru Kings"},
        {51, "AsAd2c5c9h", "12", "Pair Aces"},
    });
}

// Three suited cards get the same gap and "Hi" scheme. An ace with two royal cards lists the royal
// draws it can make, and that list changes with the game's paying rank.
TEST_F(KeptCardsLabels, ThreeSuitedCards) {
    RunNatural({
        {1, "5s6s7s2dKc", "123", "3SF Open"},
        {1, "8s9sJs2dKc", "123", "3SF 1gap 1Hi"},
        {1, "9sJsKs2d5c", "123", "3SF 2gaps 2Hi"},
        {2, "9sJsKs2d5c", "123", "3SF 2gaps 1Hi"},
        {1, "2s7s9s3dKc", "123", "3FL"},
        {1, "As6s9s2dKc", "123", "3FL 1Hi"},
        {2, "As6sQs2dKc", "123", "3FL 1Hi"},
        {2, "As6sKs2dQc", "123", "3FL 2Hi"},
        {1, "As6sKs2dQc", "123", "3FL 2Hi"},
        {1, "AsTsJs2dKc", "123", "3RF 2gaps 2Hi (ATJs,ATQs,ATKs)"},
        {2, "AsTsJs2dKc", "123", "3RF 2gaps 1Hi (ATJs,ATQs,AJQs)"},
        {1, "AsQsKs2d5c", "123", "3RF 2gaps 3Hi (AJQs,AJKs,AQKs)"},
        {2, "AsQsKs2d5c", "123", "3RF 2gaps 2Hi (ATKs,AJKs,AQKs)"},
        {9, "As2s4s9dKc", "123", "3WSF 2gaps 1Hi"},
        {8, "As2s4s9dKc", "123", "3SF 2gaps 1Hi"},
        {2, "As2s4s9dKc", "123", "3SF 2gaps 1Hi"},
        {9, "2s3s5s9dKc", "123", "3WSF 1gap"},
        {1, "2s3s5s9dKc", "123", "3SF 1gap"},
        {9, "3s4s5s9dKc", "123", "3WSF Open"},
        {1, "3s4s5s9dKc", "123", "3SF Open"},
        {1, "TsJsQs2d5c", "123", "3RF Open (TJQs)"},
        {1, "TsJsKs2d5c", "123", "3RF 1gap 2Hi (TJKs,TQKs)"},
        {2, "TsJsKs2d5c", "123", "3RF 1gap 1Hi (TJKs,TQKs,JQKs)"},
        {1, "JsQsKs2d5c", "123", "3RF 1gap 3Hi (JQKs)"},
        {2, "JsQsKs2d5c", "123", "3RF 1gap 1Hi (TJKs,TQKs,JQKs)"},
    });
}

// Equal ranks among three kept cards are named by the game's bonus ranks. The last case keeps a
// pair and an odd card, which becomes "Pair and Kicker" rather than trips.
TEST_F(KeptCardsLabels, ThreeCardsWithEqualRanks) {
    RunNatural({
        {1, "7s7d7c2hKs", "123", "Three of a Kind"},
        {3, "7s7d7c2hKs", "123", "Three of a Kind except Bonus quads"},
        {3, "AsAdAc2hKs", "123", "Three Aces"},
        {3, "3s3d3c2hKs", "123", "Three 2s thru 4s"},
        {3, "KsKdKc2h5s", "123", "Three Jacks thru Kings"},
        {8, "7s7d7c2hKs", "123", "Three of a Kind except Bonus quads"},
        {53, "9s9d9c2hKs", "123", "Three Xs or Ys"},
        {53, "7s7d7c2hKs", "123", "Three Zs"},
        {53, "8s8d8c2hKs", "123", "Three of a Kind except Bonus quads"},
        {51, "AsAdAc2hKs", "123", "Three Xs or Ys"},  // X is the ace
        {54, "AsAdAc2hKs", "123", "Three Aces"},     // X, Y, Z count in 51-53 only
        {1, "7s7d2c9hKs", "123", "Pair and Kicker"},
    });
}

// Ranks spread too far for a three-card straight fall into "3gaps+"; in these cases an ace or king
// still adds "1Hi" in both games.
TEST_F(KeptCardsLabels, ThreeUnsuitedCards) {
    RunNatural({
        {1, "5s6d7c2hKs", "123", "3ST Open"},
        {1, "8s9dJc2hKs", "123", "3ST 1gap 1Hi"},
        {1, "9sJdQc2hKs", "123", "3ST 1gap 2Hi"},
        {2, "9sJdKc2hQs", "123", "3ST 2gaps 1Hi"},
        {1, "As2d4c9hKs", "123", "3ST 2gaps 1Hi"},
        {1, "2s3d5c9hKs", "123", "3ST 1gap"},
        {1, "JsQdKc2h5s", "123", "3ST 1gap 3Hi (JQK)"},
        {2, "JsQdKc2h5s", "123", "3ST 1gap 1Hi"},
        {1, "As7dKc2h5s", "123", "3gaps+ 1Hi"},
        {2, "As7dKc2h5s", "123", "3gaps+ 1Hi"},
        {2, "As7dQc2h5s", "123", "3gaps+"},
    });
}

// Four to a flush counts its paying cards. For example, with As3s6sKs, game 1 counts the ace and
// king ("2Hi"), and so does game 2.
TEST_F(KeptCardsLabels, FourSuitedCards) {
    RunNatural({
        {1, "5s6s7s8s2d", "1234", "4SF Open"},
        {9, "2s3s4s5s9d", "1234", "4WSF Open"},
        {1, "2s3s4s5s9d", "1234", "4SF Open"},
        {9, "2s3s4s6s9d", "1234", "4SF 1gap"},
        {9, "As2s3s5s9d", "1234", "4WSF 1gap"},
        {1, "As2s3s5s9d", "1234", "4SF 1gap 1Hi"},
        {2, "AsTsJsQs9d", "1234", "4RF 1gap 1Hi (ATJQs)"},
        {2, "AsTsJsKs9d", "1234", "4RF 1gap 2Hi (ATJKs,ATQKs,AJQKs)"},
        {1, "AsTsJsQs9d", "1234", "4RF 1gap 3Hi (ATJQs,ATJKs,ATQKs)"},
        {1, "AsJsQsKs9d", "1234", "4RF 1gap 4Hi (AJQKs)"},
        {2, "AsJsQsKs9d", "1234", "4RF 1gap 2Hi (ATJKs,ATQKs,AJQKs)"},
        {1, "TsJsQsKs9d", "1234", "4RF Open (TJQKs)"},
        {2, "TsJsQsKs9d", "1234", "4RF Open (TJQKs)"},
        {1, "2s5s8sJs9d", "1234", "4FL 1Hi"},
        {1, "As3s6s9s2d", "1234", "4FL 1Hi"},
        {1, "As3s6sJs2d", "1234", "4FL 2Hi"},
        {1, "As3sJsQs2d", "1234", "4FL 3Hi"},
        {2, "As3s6sQs2d", "1234", "4FL 1Hi"},
        {2, "As3s6sKs2d", "1234", "4FL 2Hi"},
        {1, "8s9sJsQs2d", "1234", "4SF 1gap 2Hi"},
        {1, "9sJsQsKs2d", "1234", "4SF 1gap 3Hi"},
        {2, "9sJsQsKs2d", "1234", "4SF 1gap 1Hi"},
        {2, "3s6s8sKs2d", "1234", "4FL 1Hi"},
        {2, "3s6s8sQs2d", "1234", "4FL"},
    });
}

// Four kept cards holding equal ranks are named as quads, as trips with a kicker, or as two pair.
// "w/JB" appears only where game 8 separates two pair with jacks or better.
TEST_F(KeptCardsLabels, FourCardsWithEqualRanks) {
    RunNatural({
        {1, "7s7d7c7h2s", "1234", "Four of a Kind"},
        {3, "7s7d7c7h2s", "1234", "Four of a Kind except Bonus quads"},
        {3, "AsAdAcAh2s", "1234", "Four Aces"},
        {3, "3s3d3c3h2s", "1234", "Four 2s thru 4s"},
        {3, "JsJdJcJh2s", "1234", "Four Jacks thru Kings"},
        {52, "6s6d6c6h2s", "1234", "Four Xs or Ys"},
        {52, "7s7d7c7h2s", "1234", "Four Zs"},
        {51, "AsAdAcAh2s", "1234", "Four Xs or Ys"},
        // three of a kind and a kicker; the trips' rank is the second lowest
        {3, "7s7d7cKh2s", "1234", "Three of a Kind with kicker"},
        {4, "AsAdAc5h2s", "1234", "Three Aces with Kicker"},
        {4, "7s7d7cKh2s", "1234", "Three of a Kind with kicker"},
        {4, "2sKsKdKc5h", "1234", "Three Jacks thru Kings with Kicker"},
        {5, "3s3d3c9h2s", "1234", "Three 2s thru 4s with Kicker"},
        {53, "KsKdKc2h5s", "1234", "Three Jacks thru Kings with Kicker"},
        // two pair
        {8, "2s2dKcKh5s", "1234", "Two Pair w/JB"},
        {8, "AsAd2c2h5s", "1234", "Two Pair w/JB"},
        {8, "2s2d3c3h5s", "1234", "Two Pair"},
        {1, "2s2dKcKh5s", "1234", "Two Pair"},
        {1, "7s7d2c9hKs", "1234", "Pair and 2 cards"},
    });
}

// Four unsuited cards spread too far become "2gaps+". In game 2 that text keeps its "(9JQK)" tail
// whatever the dealt ranks are.
TEST_F(KeptCardsLabels, FourUnsuitedCards) {
    RunNatural({
        {1, "5s6d7c8h2s", "1234", "4ST Open"},
        {1, "7s8d9cJh2s", "1234", "4ST 1gap 1Hi"},
        {1, "8s9dJcQh2s", "1234", "4ST 1gap 2Hi"},
        {1, "9sJdQcKh2s", "1234", "4ST 1gap 3Hi (9JQK)"},
        {1, "2s5d8cKh3s", "1234", "2gaps+ 1Hi"},
        {2, "2s5d8cKh3s", "1234", "2gaps+ 1Hi (9JQK)"},  // the fragment stands whatever the ranks
        {1, "As4d7cTh2s", "1234", "2gaps+"},
        {1, "As2d3c4h9s", "1234", "4ST 1gap 1Hi"},
        {2, "AsTdJcQh2s", "1234", "4ST 1gap 1Hi (ATJQ)"},
        {2, "AsTdJcKh2s", "1234", "4ST 1gap 2Hi (ATJK,ATQK,AJQK)"},
        {1, "AsTdQcKh2s", "1234", "4ST 1gap 3Hi (ATJQ,ATJK,ATQK)"},
        {1, "AsJdQcKh2s", "1234", "4ST 1gap 4Hi (AJQK)"},
        {2, "AsJdQcKh2s", "1234", "4ST 1gap 2Hi (ATJK,ATQK,AJQK)"},
        {1, "TsJdQcKh2s", "1234", "4ST Open 3Hi (TJQK)"},
        {2, "TsJdQcKh2s", "1234", "4ST Open 1Hi (TJQK)"},
    });
}

// All five kept: the dealt hand's name from its hand id.
struct DealtCase {
    // Game loaded before the deal, as in the natural cases.
    int game;
    const char* deal;
    // The hand id written into HRank; the label is looked up from it, not from the cards.
    Integer hrank;
    const char* label;
};

// Every case keeps all five cards. In the power-card games, the hundreds of the id give the
// power-card count in the suffix: 211 gives "(2PA)" and 11 gives "(PA)".
TEST_F(KeptCardsLabels, DealtHandsByHandId) {
    const DealtCase cases[] = {
        {1, "2s3d4c5h6s", 4, "Dealt  Straight"},
        {1, "2s5s7s9sJs", 5, "Dealt Flush"},
        {1, "JsJd2c5h9s", 11, "Dealt Jacks or Better"},
        {3, "AsAdAcAh9s", 18, "Dealt Four Aces"},
        // power-card games: the count of power cards follows, no digit for none
        {12, "JsJd2c5h9s", 211, "Dealt Jacks or Better (2PA)"},
        {12, "JsJd2c5h9s", 11, "Dealt Jacks or Better (PA)"},
        {12, "2s3d4c5h6s", 4, "Dealt  Straight (PA)"},
        {13, "2s3d4c5h6s", 104, "Dealt  Straight (1PA)"},
        {45, "2s5s7s9sJs", 105, "Dealt Flush (1PA)"},
        {58, "2s5s7s9sJs", 205, "Dealt Flush (2PA)"},
        // an id outside the catalogue has no name
        {1, "2s3d4c5h6s", 401, "Dealt "},
        {1, "2s3d4c5h6s", -1, "Dealt "},
    };
    for (const DealtCase& c : cases) {
        SCOPED_TRACE(std::string("game ") + std::to_string(c.game) + " hand id " + std::to_string(c.hrank));
        ASSERT_TRUE(TestSupport::LoadNaturalGame(c.game));
        ASSERT_TRUE(Deal(c.deal));
        // HRank is set after Deal, so the label reads the id of the case rather than anything the
        // deal might leave.
        Module1::HRank = c.hrank;
        EXPECT_EQ(Label("12345", false), c.label);
    }
}

// Per-kicker games reach the name through two maps. InvRH turns the hand id into a paytable row,
// and RH turns that row back into the id whose name is printed.
TEST_F(KeptCardsLabels, PerKickerGamesNameThePayingRowsHand) {
    // Four aces with a king: per-kicker id 13 x 1 + 87 + 13 = 113, whose own
    // catalogue entry is another hand; the label names the row's hand.
    ASSERT_TRUE(TestSupport::LoadNaturalGame(60));
    ASSERT_TRUE(Deal("AsAdAcAhKs"));
    Module1::HRank = 113;
    // Row 6 is mapped to catalogue id 31, whose name is the expected label; pointing RH(6) at 4
    // instead turns the same deal into "Dealt  Straight".
    Module1::InvRH(113) = 6;
    Module1::RH(6) = 31;
    EXPECT_EQ(Label("12345", false), "Dealt Four As w/high kicker");
    Module1::RH(6) = 4;
    EXPECT_EQ(Label("12345", false), "Dealt  Straight");

    // Game 91 pays each per-kicker id on a row of its own: four kings with a
    // queen, 13 x 13 + 87 + 12 = 268, the highest per-kicker id.
    ASSERT_TRUE(TestSupport::LoadNaturalGame(91));
    ASSERT_TRUE(Deal("KsKdKcKhQs"));
    Module1::HRank = 268;
    // Id 268 is mapped to row 159, and RH(159) = 79 gives the name.
    Module1::InvRH(268) = 159;
    Module1::RH(159) = 79;
    EXPECT_EQ(Label("12345", false), "Dealt 4 Kings");
    // Ids outside the catalogue or the paytable map have no name.
    Module1::RH(159) = 268;
    EXPECT_EQ(Label("12345", false), "Dealt ");
    // Ids beyond the paytable map, whether an id too large or a row beyond the table, must also
    // end at the bare prefix without failing.
    Module1::HRank = 401;  // beyond the paytable map
    EXPECT_EQ(Label("12345", false), "Dealt ");
    Module1::HRank = 50;
    Module1::InvRH(50) = 700;  // a row beyond the paytable
    EXPECT_EQ(Label("12345", false), "Dealt ");
}

// Keeping positions 1, 3 and 4 of KsTdAcQh2s writes their ranks 13, 1 and 12 into ND(1) to ND(3),
// in position order with the ace as 1. The 99 markers in ND(4) and ND(5) must survive untouched.
TEST_F(KeptCardsLabels, KeptRanksInPositionOrder) {
    ASSERT_TRUE(TestSupport::LoadNaturalGame(1));
    ASSERT_TRUE(Deal("KsTdAcQh2s"));
    Module_Count::ND(4) = 99;
    Module_Count::ND(5) = 99;
    Label("134", false);
    EXPECT_EQ(Module_Count::ND(1), 13);
    EXPECT_EQ(Module_Count::ND(2), 1);
    EXPECT_EQ(Module_Count::ND(3), 12);
    EXPECT_EQ(Module_Count::ND(4), 99);
    EXPECT_EQ(Module_Count::ND(5), 99);
}

// ---------------------------------------------------------------------------
// One wild card: flags, deal (a joker, or the position marked wild), kept
// positions -> label.

enum WildFlags : unsigned { kNone = 0, kKB = 1, kThreeJA = 2, kBQ = 4, kR3K = 8 };

// One-wild case: the flags for SetWildFlags, the deal text, the kept digits and the expected
// label.
struct WildCase {
    unsigned flags;
    const char* deal;
    const char* kept;
    const char* label;
    // Hand id for the "Dealt" labels; 0 in every other case.
    Integer hrank = 0;
    // With 0, only a joker in the text is wild; a position number makes that natural card wild as
    // well.
    int wild = 0;  // a natural card's position marked wild (wild-rank games)
};

// Each bit switches one flag and clears it when unset, so a case never inherits the flags of the
// case before it. The sweep walks all 16 combinations.
void SetWildFlags(unsigned flags) {
    Module1::F_KingsorBetter = (flags & kKB) != 0;
    Module1::F_ThreeJA = (flags & kThreeJA) != 0;
    Module1::F_BonusQuads = (flags & kBQ) != 0;
    Module1::F_Ranked3K = (flags & kR3K) != 0;
}

void RunWild(const std::vector<WildCase>& cases) {
    // Flags and parameters the one-wild labels must not read.
    Module1::F_JacksorBetter = true;
    Module1::F_WheelSF = true;
    Module1::F_HighKicker = true;
    Module1::HighPair = 11;
    Module_Count::gamekind = 12;
    for (const WildCase& c : cases) {
        SCOPED_TRACE(std::string(c.deal) + " keep " + c.kept + " flags " + std::to_string(c.flags));
        SetWildFlags(c.flags);
        ASSERT_TRUE(Deal(c.deal, c.wild));
        // HRank is written on every case, so its default of 0 replaces whatever id the previous
        // case left.
        Module1::HRank = c.hrank;
        EXPECT_EQ(Label(c.kept, true), c.label);
    }
}

// Keeping the joker alone or nothing both give "Wild Only". When the wild card is thrown away the
// label still counts it, so keeping only 7s gives "Wild + 5-9".
TEST_F(KeptCardsLabels, WildWithNoneOrOneNaturalCard) {
    RunWild({
        {kNone, "W 7s2d9cKh", "1", "Wild Only"},
        {kNone, "W 7s2d9cKh", "", "Wild Only"},
        {kNone, "W 7s2d9cKh", "12", "Wild + 5-9"},
        {kNone, "W 7s2d9cKh", "2", "Wild + 5-9"},  // the wild card thrown away
        {kNone, "W Ts2d9cKh", "12", "Wild + Ten"},
        {kNone, "W 7s2d9cKh", "13", "Wild + Deuce"},
        {kNone, "W 7s2d9cKh", "15", "Wild + King"},
        {kNone, "AsW 3d4cJh", "12", "Wild + Ace"},
        {kNone, "AsW 3d4cJh", "23", "Wild + Three"},
        {kNone, "AsW 3d4cJh", "24", "Wild + Four"},
        {kNone, "AsW 3d4cJh", "25", "Wild + Jack"},
        {kNone, "QsW 3d4cJh", "12", "Wild + Queen"},
    });
}

// With two natural cards the wild card joins the draw. kKB alone adds "Hi" suffixes: W AsKs gives
// "3RF 3gaps 2Hi" with it and no suffix without it.
TEST_F(KeptCardsLabels, WildWithTwoNaturalCards) {
    RunWild({
        {kNone, "W 2s3s9dKh", "123", "3SF 2gaps (W + 23s)"},
        {kNone, "W 2s4s9dKh", "123", "3SF 2gaps (W + 24s)"},
        {kNone, "W 3s4s9dKh", "123", "3SF 1gap (W + 34s)"},
        {kNone, "W 4s5s9dKh", "123", "3SF Open"},
        {kNone, "W 6s7s9dKh", "123", "3SF Open"},
        {kNone, "W 5s7s9dKh", "123", "3SF 1gap"},
        {kNone, "W 5s8s9dKh", "123", "3SF 2gaps"},
        {kNone, "W 9sKs2d5h", "123", "3SF 3gaps"},
        {kNone, "W 8sKs2d5h", "123", "3FL"},
        {kNone, "W As4s9dKh", "123", "3SF 3gaps (W + A4s)"},
        {kNone, "W As7s9dKh", "123", "3FL (W + AXs)"},
        {kNone, "W AsTs9dKh", "123", "3RF 3gaps (W + ATs)"},
        {kNone, "W AsJs9dKh", "123", "3RF 3gaps (W + AJs)"},
        {kKB, "W AsKs2d5h", "123", "3RF 3gaps 2Hi (W + AKs)"},
        {kNone, "W AsKs2d5h", "123", "3RF 3gaps (W + AKs)"},
        {kNone, "W TsJs2d5h", "123", "3RF Open (W + TJs)"},
        {kKB, "W TsQs2d5h", "123", "3RF 1gap (W + TQs,JQs)"},
        {kNone, "W TsQs2d5h", "123", "3RF 1gap (W + TQs)"},
        {kNone, "W JsQs2d5h", "123", "3RF 1gap (W + JQs)"},
        {kKB, "W TsKs2d5h", "123", "3RF 2gaps 1Hi (W + TKs,JKs,QKs)"},
        {kNone, "W TsKs2d5h", "123", "3RF 2gaps (W + TKs)"},
        {kKB, "W QsKs2d5h", "123", "3RF 2gaps 1Hi (W + TKs,JKs,QKs)"},
        {kNone, "W QsKs2d5h", "123", "3RF 2gaps (W + JKs,QKs)"},
        // unsuited: the ace counts low
        {kNone, "W AsKd2d5h", "123", "4gaps+ (1w)"},
        {kNone, "W 6s7d2c9h", "123", "3ST Open (1w)"},
        {kNone, "W 6s8d2c9h", "123", "3ST 1gap (1w)"},
        {kNone, "W 5s8d2c9h", "123", "3ST 2gaps (1w)"},
        {kNone, "W 5s9d2cKh", "123", "3ST 3gaps (1w)"},
        // a pair
        {kNone, "W 7s7d2cKh", "123", "Three of a Kind (1w)"},
        {kBQ, "W 7s7d2cKh", "123", "Three 5s thru Tens (1w)"},
        {kBQ | kThreeJA, "W 7s7d2cKh", "123", "Three 5s thru Tens (1w)"},
        {kR3K, "W 7s7d2cKh", "123", "Three of a Kind (1w)"},
        {kThreeJA, "W 7s7d2cKh", "123", "Three 2s thru Tens (1w)"},
        {kThreeJA, "W KsKd2c5h", "123", "Three J's thru Aces (1w)"},
        {kThreeJA, "W AsAd2c5h", "123", "Three J's thru Aces (1w)"},
        {kBQ, "W AsAd2c5h", "123", "Three Aces (1w)"},
        {kBQ, "W 3s3d2c5h", "123", "Three 2s thru 4s (1w)"},
        {kBQ, "W JsJd2c5h", "123", "Three Js thru Ks (1w)"},
    });
}

// With three natural cards, kKB again adds the "Hi" suffix. The ranks of any kept trips pick the
// quads name under kBQ or kR3K.
TEST_F(KeptCardsLabels, WildWithThreeNaturalCards) {
    RunWild({
        // suited
        {kNone, "W 2s3s4s9d", "1234", "4SF 1gap (1w)"},
        {kNone, "W As2s3s9d", "1234", "4SF 2gaps (1w)"},
        {kKB, "W As2s3s9d", "1234", "4SF 2gaps 1Hi (1w)"},
        {kKB, "W AsTsJs9d", "1234", "4RF 2gaps 1Hi (W + ATJs,ATQs,AJQs)"},
        {kKB, "W AsTsKs9d", "1234", "4RF 2gaps 2Hi (W + ATKs,AJKs,AQKs)"},
        {kKB, "W AsQsKs9d", "1234", "4RF 2gaps 2Hi (W + ATKs,AJKs,AQKs)"},
        {kNone, "W AsTsJs9d", "1234", "4RF 2gaps (W + ATJs,ATQs,ATKs)"},
        {kNone, "W AsJsQs9d", "1234", "4RF 2gaps (W + AJQs,AJKs,AQKs)"},
        {kNone, "W TsJsQs9d", "1234", "4RF Open (W + TJQs)"},
        {kKB, "W TsJsKs9d", "1234", "4RF 1gap 1Hi (W + TJKs,TQKs,JQKs)"},
        {kNone, "W TsJsKs9d", "1234", "4RF 1gap (W + TJKs,TQKs)"},
        {kKB, "W JsQsKs9d", "1234", "4RF 1gap 1Hi (W + TJKs,TQKs,JQKs)"},
        {kNone, "W JsQsKs9d", "1234", "4RF 1gap (W + JQKs)"},
        {kNone, "W 5s6s7s9d", "1234", "4SF Open (1w)"},
        {kNone, "W 5s6s8s9d", "1234", "4SF 1gap (1w)"},
        {kKB, "W As5sKs9d", "1234", "4FL (1w) 2Hi"},
        {kNone, "W As5sKs9d", "1234", "4FL (1w)"},
        {kKB, "W 9sJsKs2d", "1234", "4SF 2gaps (1w) 1Hi"},
        {kNone, "W 9sJsKs2d", "1234", "4SF 2gaps (1w)"},
        {kKB, "W As6s8s9d", "1234", "4FL (1w) 1Hi"},
        // three of a kind, a pair
        {kNone, "W 5s5d5cKh", "1234", "Four of a Kind (1w)"},
        {kBQ, "W 5s5d5cKh", "1234", "Four 5s thru Tens (1w)"},
        {kR3K, "W 5s5d5cKh", "1234", "Four 5s thru Tens (1w)"},
        {kThreeJA, "W 5s5d5cKh", "1234", "Four of a Kind (1w)"},
        {kBQ, "W AsAdAcKh", "1234", "Four Aces (1w)"},
        {kR3K, "W 3s3d3cKh", "1234", "Four 2s thru 4s (1w)"},
        {kBQ, "W QsQdQc2h", "1234", "Four Jacks thru Kings (1w)"},
        {kNone, "W 7s7d2cKh", "1234", "W + pair + Kicker"},
        // unsuited
        {kNone, "W As2d4c9h", "1234", "4ST 2gaps 1Hi (1w)"},
        {kNone, "W 2s3d5c9h", "1234", "4ST 1gap (1w)"},
        {kKB, "W JsQdKc2h", "1234", "4ST 1gap 1Hi (1w)"},
        {kNone, "W JsQdKc2h", "1234", "4ST 1gap 1Hi (W + JQK)"},
        {kNone, "W AsJdQc2h", "1234", "4ST 2gaps (1w)"},
        {kNone, "W AsTdQc2h", "1234", "4ST 2gaps (1w)"},
        {kKB, "W AsJdKc2h", "1234", "4ST 2gaps (1w) 1Hi"},
        {kNone, "W 5s6d7c2h", "1234", "4ST open (1w)"},
        {kNone, "W 5s6d8c2h", "1234", "4ST 1gap (1w)"},
        {kNone, "W 5s7d9c2h", "1234", "4ST 2gaps (1w)"},
        {kKB, "W 9sJdKc2h", "1234", "4ST 2gaps (1w) 1Hi"},
        {kNone, "W 2s7d9cKh", "1234", "3gaps+ (1w)"},
        {kKB, "W 2s7dKc9h", "1234", "3gaps+ (1w) 1Hi"},
        {kNone, "W As6dTc2h", "1234", "3gaps+ (1w)"},
    });
}

// Two cases show that the id and the hold do not change the label. Ids 5 and 105 name the same
// flush, and hold "2345" still keeps four naturals. Five natural cards with no wild position
// produce an empty label.
TEST_F(KeptCardsLabels, WildWithFourOrFiveNaturalCards) {
    RunWild({
        {kNone, "W 2s3d4c5h", "12345", "Dealt  Straight (1w)", 4},
        {kNone, "W 2s5s8sJs", "12345", "Dealt Flush (1w)", 5},
        {kNone, "W 2s5s8sJs", "12345", "Dealt Flush (1w)", 105},  // the array method adds 100 a joker
        {kNone, "W 2s5s8sJs", "2345", "Dealt Flush (1w)", 5},     // the wild card thrown away
        // no position wild: five natural cards get no label
        {kNone, "2s3d4c5h9s", "12345", ""},
    });
}

// A natural card marked wild is treated like the joker wherever it sits. Keeping KsQs without the
// wild 2h at position 3 gives the same label as keeping it.
TEST_F(KeptCardsLabels, WildRankCardsAreSkippedWherever) {
    RunWild({
        {kNone, "2sKsQs5d8c", "123", "3RF 2gaps (W + JKs,QKs)", 0, 1},
        {kNone, "KsQs2h5d8c", "123", "3RF 2gaps (W + JKs,QKs)", 0, 3},
        {kNone, "KsQs2h5d8c", "12", "3RF 2gaps (W + JKs,QKs)", 0, 3},
        {kNone, "7s7d2h7c8c", "1234", "Four of a Kind (1w)", 0, 3},
    });
}

// ---------------------------------------------------------------------------
// Sweeps: every hold of seeded random deals gets a label, in every game of
// natural cards and under every combination of the one-wild flags.

std::vector<int> RandomDeal(std::mt19937& rng, int deckSize) {
    // Card numbers run from 1 to deckSize. Shuffling and keeping the first five gives five
    // distinct cards.
    std::vector<int> deck(static_cast<std::size_t>(deckSize));
    for (int i = 0; i < deckSize; ++i) deck[static_cast<std::size_t>(i)] = i + 1;
    std::shuffle(deck.begin(), deck.end(), rng);
    deck.resize(5);
    return deck;
}

// The sweep runs every natural game, 300 deals each, across all 32 holds.
TEST_F(KeptCardsLabels, SweepNaturalGames) {
    for (const TestSupport::NaturalGame& g : TestSupport::NaturalGames()) {
        ASSERT_TRUE(TestSupport::LoadNaturalGame(g.game));
        // The rng is seeded with the game number, so a failing deal can be repeated exactly.
        std::mt19937 rng(static_cast<unsigned>(g.game));
        // The range reaches below 0 and beyond 400, so ids outside the catalogue and the paytable
        // map are drawn as well.
        std::uniform_int_distribution<int> anyId(-5, 420);
        for (int n = 0; n < 300; ++n) {
            const std::vector<int> cards = RandomDeal(rng, 52);
            for (int p = 1; p <= 5; ++p) Module1::D_cards(p) = cards[static_cast<std::size_t>(p - 1)];
            Module1::Textize_5Cards();
            Module1::HRank = anyId(rng);
            for (int h = 0; h <= 31; ++h) {
                Module_Count::MaxEVstgy_2_holdcard(h);
                // The label is cleared first, so a describer that writes nothing fails the
                // non-empty check instead of passing on the previous hold's text.
                Module_Count::Predrawhand = "";
                ASSERT_NO_THROW(Module_Count::Predraw_Description());
                ASSERT_FALSE(Module_Count::Predrawhand.empty())
                    << "game " << g.game << " " << Module1::Dealthand_long << " hold " << h;
                int k = 0;
                for (int p = 1; p <= 5; ++p) {
                    if (Holds::Keeps(h, p)) {
                        // ND is packed from index 1 with the kept cards' ranks in position order,
                        // whatever positions are kept.
                        ASSERT_EQ(Module_Count::ND(++k), Module_Count::D(p));
                    }
                }
                // A "Dealt " label is required for hold 31, and only for hold 31.
                ASSERT_EQ(Module_Count::Predrawhand.starts_with("Dealt "), h == 31) << Module_Count::Predrawhand;
            }
        }
    }
}

TEST_F(KeptCardsLabels, SweepOneWildCard) {
    // Seeded once for all flag combinations, so the whole sequence of deals is fixed and can be
    // repeated.
    std::mt19937 rng(2024);
    std::uniform_int_distribution<int> anyId(-5, 420);
    std::uniform_int_distribution<int> anyPosition(1, 5);
    // All 16 combinations of the four wild flags are swept, 300 deals each.
    for (unsigned flags = 0; flags < 16; ++flags) {
        SetWildFlags(flags);
        for (int n = 0; n < 300; ++n) {
            // Half the deals hold the joker, the others mark a natural card wild.
            const bool joker = n % 2 == 0;
            std::vector<int> cards = RandomDeal(rng, 52);
            int wild = anyPosition(rng);
            if (joker) cards[static_cast<std::size_t>(wild - 1)] = 53;
            for (int p = 1; p <= 5; ++p) Module1::D_cards(p) = cards[static_cast<std::size_t>(p - 1)];
            Module1::Textize_5Cards();
            // XJoker is set directly here, since the Deal helper is not used; exactly one position
            // is wild in every deal.
            for (int p = 1; p <= 5; ++p) Module_Count::XJoker(p) = p == wild ? 1 : 0;
            Module1::HRank = anyId(rng);
            for (int h = 0; h <= 31; ++h) {
                Module_Count::MaxEVstgy_2_holdcard(h);
                ASSERT_NO_THROW(Module_Count::Predraw_Description_JW());
                ASSERT_FALSE(Module_Count::Predrawhand.empty())
                    << "flags " << flags << " " << Module1::Dealthand_long << " hold " << h;
                // A hold counts as a dealt hand when it keeps four natural cards besides the wild
                // one. For example, hold 30 ("2345") qualifies with position 1 wild but not with
                // position 2 wild.
                const bool keepsFourNaturals = Holds::CardsKept(h) - (Holds::Keeps(h, wild) ? 1 : 0) == 4;
                ASSERT_EQ(Module_Count::Predrawhand.starts_with("Dealt "), keepsFourNaturals)
                    << Module_Count::Predrawhand;
            }
        }
    }
}

}  // namespace
