// Hand ids of the wild-card evaluators, hand by hand, under the rules of the
// games that use them (loaded through the rule loader), with the pays, rank
// orders and flags changed where a case says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "rules/cards.h"
#include "rules/evaluators_wild.h"
#include "rules/rule_loading.h"
#include "state/deal_state.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/rule_maps.h"
#include "support/oracle.h"
#include "support/recording_host.h"

namespace {

using namespace TestSupport;
using Tweak = void (*)();

// Loading goes through the rule loader, so every flag, pay and order returns to the game's
// defaults. An ASSERT here returns from Load only.
void Load(int game) {
    Module_Count::gamekind = game;
    ASSERT_TRUE(Module1::Set_Rule_Batch()) << game;
}

// The pay of the row that pays hand id `id`.
void SetPay(Integer id, Double pay) { Module1::RHO(Module1::InvRH(id)) = pay; }
// Rank-group orders, first preference first.
void SetOrder(Arr<Integer, 4>& order, std::array<Integer, 4> groups) {
    // order is indexed from 1, so groups[0] becomes order(1), the first preference.
    for (int k = 1; k <= 4; ++k) order(k) = groups[static_cast<std::size_t>(k - 1)];
}
// For example, SetOrder3K(3, 4, 1, 2) makes group 3 the first preference for ranked three of a
// kind.
void SetOrder3K(Integer a, Integer b, Integer c, Integer d) { SetOrder(Module1::RHO_Order_3K, {a, b, c, d}); }
// The same for four of a kind with three wild cards, read through RHO_Order_4K.
void SetOrder4K(Integer a, Integer b, Integer c, Integer d) { SetOrder(Module1::RHO_Order_4K, {a, b, c, d}); }

// A case loads its game, runs its tweak, reads the hand text and classifies it. It then compares
// HRank and, when asked, the deuce and joker counts.
struct Case {
    int game;          // loaded with its default pays and orders
    const char* hand;  // long hand text; "W " is a joker (53, 54, 55 from the left)
    Integer id;
    Tweak tweak = nullptr;           // run after loading
    Integer deuces = -1;             // HN_Deuces to expect (-1: not checked)
    Integer jokers = -1;             // HN_Jokers to expect
    // When set, this is run in place of the game's evaluator, for example Description_DB_BFL on
    // games 21 and 28.
    void (*member)() = nullptr;      // another member than the game's own
};

class WildEvaluators : public ::testing::Test {
protected:
    // Cases run in order on shared globals. Each one reloads its game, which is why a tweak from
    // one case never carries into the next.
    void Check(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            Load(c.game);
            // The tweak runs after loading, so it overrides the defaults the load just set.
            if (c.tweak) c.tweak();
            // A hand text that fails to parse stops the whole list, since later cases would only
            // add noise.
            ASSERT_TRUE(Module1::Inv_Textize_5Cards(c.hand)) << c.hand;
            if (c.member)
                c.member();
            else
                EvaluatorOfGame(c.game).classify();
            const std::string what = std::string("game ") + std::to_string(c.game) + " " + c.hand;
            EXPECT_EQ(Module1::HRank, c.id) << what;
            // -1 leaves the count unchecked, because some members never write HN_Deuces.
            if (c.deuces >= 0) {
                EXPECT_EQ(Module1::HN_Deuces, c.deuces) << what;
            }
            if (c.jokers >= 0) {
                EXPECT_EQ(Module1::HN_Jokers, c.jokers) << what;
            }
        }
        // The message is streamed only when the check fails, so front() is reached only when the
        // vector is not empty.
        EXPECT_TRUE(host.messages.empty()) << host.messages.front();
    }
    RecordingHost host;
};

// ---- jokers ----

TEST_F(WildEvaluators, JokerRoyalsStraightsAndFlushes) {
    // Captureless lambdas convert to the plain Tweak function pointer.
    const Tweak noJokerRoyal = [] { Module1::F_JokerRoyal = false; };
    const Tweak noFlags = [] { Module1::F_JokerAnything = false; };
    // A natural royal stays 10 in every setting. A royal made with the joker is 13 by default and
    // falls back to 10 when F_JokerRoyal is off. With F_JokerAnything off, a joker with no pattern
    // pays 0 unless the four natural cards are suited (5). With F_KingsorBetter set, a king or ace
    // beside the joker gives 16 or 17 before the joker-alone 12.
    Check({
        {14, "AsTsJsQsKs", 10},                {14, "AsTsJsQsKs", 10, noJokerRoyal},
        {14, "AsTsJsQsW ", 13, nullptr, -1, 1}, {14, "AsTsJsQsW ", 10, noJokerRoyal},
        {14, "ThJhQhKhW ", 13},                {14, "ThJhQhKhW ", 10, noJokerRoyal},
        {14, "Ac2c3c4cW ", 8},                 {14, "Ad2c3c5cW ", 4},
        {14, "2d3c4c7cW ", 0, noFlags},        {14, "2c3c4c7cW ", 5, noFlags},
        {14, "9c3s7d8hW ", 12},                {18, "3s7d8c9hW ", 0},
        // A king or ace beside the joker comes before the joker alone.
        {14, "W Ad3c9h4s", 16, [] { Module1::F_KingsorBetter = true; }},
        {18, "3s7d8cKhW ", 16},                {17, "3s7d8cAhW ", 17},
        // A king beside the joker is looked at before the flush, which wins.
        {18, "3h7h8hKhW ", 5},                 {14, "9sJdQcKhW ", 4},
        // Games 21-23 and 28 (the Parts' examples of their paytables).
        {22, "W As9d6c3h", 17},                {22, "W Ks9d6c3h", 0},
        {23, "W Ks9d6c3h", 16},                {21, "W Ks9d6c3h", 12},
        {28, "W Ks9d6c3h", 12},
    });
}

TEST_F(WildEvaluators, JokerPairsTripsQuadsAndFives) {
    // With a joker, game 16 splits a pair plus joker by rank: aces 43, threes 44, sevens 45, kings
    // 46, where game 14 gives 3. Five of a kind is split the same way, 50 to 53, where game 14
    // gives 9. Game 28 with F_BonusQuads off gives 9 as well.
    Check({
        {16, "7s7dW 2c9h", 45},  {14, "7s7dW 2c9h", 3}, {16, "AsAdW 2c9h", 43}, {16, "KsKdW 2c9h", 46},
        {16, "3s3dW 2c9h", 44},  {14, "7s7d2c2dW ", 6}, {15, "AsAdAcW 5h", 18}, {14, "AsAdAcW 5h", 7},
        {15, "4s4d4cW 5h", 26},  {15, "5s5d5cW 9h", 27}, {15, "KsKdKcKhW ", 51}, {14, "KsKdKcKhW ", 9},
        {15, "4s4d4c4hW ", 53},  {15, "5s5d5c5hW ", 52}, {15, "AsAdAcAhW ", 50}, {14, "KsKd2c5d9s", 1},
        {21, "KsKdW W 5h", 29},  {21, "4s4dW W 5h", 26}, {21, "4s4d4cW W ", 53}, {21, "TsTdTcW W ", 52},
        {28, "4s4dW W W ", 53, nullptr, -1, 3},
        {28, "4s4dW W W ", 9, [] { Module1::F_BonusQuads = false; }},
        {28, "AsAdW W W ", 50}, {28, "QsQdW W W ", 51},
    });
}

TEST_F(WildEvaluators, NaturalFourOfAKindByKicker) {
    const Tweak high = [] { Module1::F_HighKicker = true; };
    const Tweak low = [] { Module1::F_LowKicker = true; };
    const Tweak both = [] { Module1::F_HighKicker = Module1::F_LowKicker = true; };
    // F_HighKicker makes four aces with a king 31 and four kings with an ace 30. F_LowKicker makes
    // four aces with a deuce 33 and four threes with an ace 32. Without the flag that applies, the
    // hand keeps its plain four-of-a-kind id, 18, 29 or 26. Sevens take 27 whatever the kicker,
    // and game 14 gives 7 to all of these.
    Check({
        {15, "AsAdAcAhKs", 31, high}, {15, "AsAdAcAhKs", 18},      {15, "AsAdAcAh2s", 33, low},
        {15, "AsAdAcAh2s", 18, high}, {15, "KsKdKcKhAs", 30, high}, {15, "KsKdKcKh9s", 29, high},
        {15, "3s3d3c3hAs", 32, low},  {15, "3s3d3c3h5s", 26, low},  {15, "7s7d7c7hAs", 27, both},
        {15, "7s7d7c7h2s", 27, both}, {14, "AsAdAcAhKs", 7, both},
    });
}

// Two jokers with three natural cards of different ranks make three of a
// kind of the group the rank order prefers among the groups present.
TEST_F(WildEvaluators, TwoJokersTripsFollowTheRankOrder) {
    // The first entry in RHO_Order_3K whose group is present decides the id. With the default
    // order, 2-9-K gives 46; putting group 3 first gives 45, and group 4 first gives 44. With
    // F_Ranked3K off the hand stays 3. Two jokers also fill straights and flushes: 5-7-9 suited is
    // a straight flush (8), 5-7-T suited only a flush (5), and 5-7-9 unsuited a straight (4).
    Check({
        {21, "2d9cKhW W ", 46},
        {21, "2d9cKhW W ", 45, [] { SetOrder3K(3, 4, 1, 2); }},
        {21, "2d9cKhW W ", 44, [] { SetOrder3K(4, 1, 2, 3); }},
        {21, "Ac7d9hW W ", 43},
        {21, "Ac7d9hW W ", 45, [] { SetOrder3K(3, 1, 2, 4); }},
        // An entry that names no group is passed over; with none the hand stays 3.
        {21, "2d9cKhW W ", 45, [] { SetOrder3K(0, 3, 9, 2); }},
        {21, "2d9cKhW W ", 3, [] { SetOrder3K(0, 0, 0, 0); }},
        {21, "2d9cKhW W ", 3, [] { Module1::F_Ranked3K = false; }},
        {21, "5s7s9sW W ", 8},  {21, "5s7sTsW W ", 5},  {21, "5s7d9sW W ", 4},  {21, "JdQdKdW W ", 13},
        {21, "JdQdKdW W ", 10, [] { Module1::F_JokerRoyal = false; }},
        {21, "AhThKhW W ", 13}, {21, "Ac3c5cW W ", 8},  {21, "Ac3d5cW W ", 4},  {21, "Ac3c6cW W ", 5},
    });
}

// Three jokers with two natural cards of different ranks: four of a kind of
// the group RHO_Order_4K prefers, or the straight flush or royal when it pays
// at least as much.
TEST_F(WildEvaluators, ThreeJokersWeighFourOfAKindAgainstStraightFlush) {
    // With 9 and K suited, the three jokers can make a straight flush (8) or four of a kind.
    // Raising the four-of-a-kind row to 31 makes it win, while 30 does not. Where no straight is
    // possible, as with 2 and 9, four of a kind stays whatever the straight flush pays. A-5 makes
    // the wheel straight flush, while A-6 can only make four aces (18). RHO_Order_4K picks the
    // rank group.
    Check({
        {28, "9sKsW W W ", 8},
        {28, "9sKsW W W ", 29, [] { SetPay(29, 31); }},
        {28, "9sKsW W W ", 8, [] { SetPay(29, 30); }},
        {28, "9sKsW W W ", 27, [] { SetOrder4K(3, 1, 2, 4); SetPay(27, 31); }},
        {28, "9sKsW W W ", 8, [] { SetOrder4K(3, 1, 2, 4); SetPay(29, 31); }},
        {28, "9sKsW W W ", 8, [] { Module1::F_BonusQuads = false; }},
        {28, "QhKhW W W ", 13, [] { SetPay(13, 6); }},
        {28, "QhKhW W W ", 29, [] { SetPay(13, 5); }},
        {28, "AhKhW W W ", 13},
        {28, "Ah5hW W W ", 8},
        {28, "Ah6hW W W ", 18},
        {28, "2c9dW W W ", 27, [] { SetPay(8, 1000); }},
        {28, "2c9dW W W ", 26, [] { SetOrder4K(4, 3, 2, 1); }},
    });
}

// ---- bonus flushes (game 19) ----

TEST_F(WildEvaluators, BonusFlushes) {
    // The joker alone pays only when F_JacksorBetter is set and F_JokerAnything is cleared, and
    // then it needs a jack or better beside it.
    const Tweak jacksOnly = [] {
        Module1::F_JokerAnything = false;
        Module1::F_JacksorBetter = true;
    };
    // In game 19 some flushes take 89 or 98 instead of the plain flush 5. For example, a diamond
    // flush with the joker is 89, an ace-high spade flush is 98, and a jack- or king-high heart
    // flush stays 5. A lone joker with a king is 12 by default, 0 with F_JokerAnything off, and 11
    // under jacksOnly, while a ten under jacksOnly gives 0.
    Check({
        {19, "2d5d8dTdW ", 89}, {19, "As4s7s9sW ", 98}, {19, "Ad4d7d9dW ", 89}, {19, "Qs9s6s2sW ", 5},
        {19, "3h4h5h7hW ", 8},  {19, "As2s3s4sW ", 8},  {19, "As2s3s4s5s", 8},  {19, "Ah3h6h9hTh", 89},
        {19, "Jh3h6h9hTh", 5},  {19, "As2s6s8s9s", 98}, {19, "As3s6s8s9s", 98}, {19, "Ah3h6h8h9h", 89},
        {19, "Kh3h6h8h9h", 5},  {19, "Ac2d3h5sW ", 4},  {19, "Ac2c3c5cW ", 8},  {19, "TcJcQcKcW ", 13},
        {19, "TcJcQcKcW ", 10, [] { Module1::F_JokerRoyal = false; }},
        {19, "AcJcQcKcW ", 13}, {19, "AcTcJcQcKc", 10}, {19, "9sJdQcKhW ", 4},  {19, "9sJsQsKsW ", 8},
        {19, "KsKd5c5hW ", 6},  {19, "KsKdW 5c2h", 46}, {19, "5s5d5cW 9h", 27}, {19, "KsKdKcKhW ", 51},
        {19, "KsKd5c2h9d", 1},  {19, "W Kd7c4h2s", 12},
        {19, "W Kd7c4h2s", 0, [] { Module1::F_JokerAnything = false; }},
        {19, "W Kd7c4h2s", 11, jacksOnly}, {19, "W Td7c4h2s", 0, jacksOnly},
        // Game 21 has game 19's flags and two jokers: no bonus flush with two.
        {21, "2s5s8sW W ", 5, nullptr, -1, 2, Module1::Description_DB_BFL},
        {21, "Ac7d9hW W ", 43, nullptr, -1, -1, Module1::Description_DB_BFL},
        {21, "Ac7d9hW W ", 45, [] { SetOrder3K(3, 1, 2, 4); }, -1, -1, Module1::Description_DB_BFL},
        // Three jokers without a straight flush keep their four of a kind,
        // whatever it pays (game 28 has three jokers).
        {28, "2c9dW W W ", 27, [] { SetPay(27, 0); }, -1, 3, Module1::Description_DB_BFL},
        {28, "2c9dW W W ", 27, [] { SetPay(27, -1); }},
    });
}

// ---- two named wild cards (games 25 and 26) ----

TEST_F(WildEvaluators, NamedWildCards) {
    // In game 25 the jacks of spades and hearts are wild and are counted in HN_Deuces, while a
    // joker counts nowhere. A royal that holds its own suit's jack is natural (10), and one
    // completed by the other jack is 13. In game 26 the cases read the sevens of diamonds and
    // hearts as wild: 7d with A-T-J-Q of diamonds is 13, and two of them with three aces is 50.
    Check({
        {25, "AsTsJsQsKs", 10, nullptr, 1, 0}, {25, "AhThJhQhKh", 10}, {25, "AhThQhKhJs", 13},
        {25, "AdTdJsQdKd", 13},                {25, "AdKdQdJdTd", 10, nullptr, 0, 0},
        {25, "JsJhAsKsQs", 13, nullptr, 2},    {26, "7dAdTdJdQd", 13},  {26, "AdKdQdJdTd", 10},
        {26, "7d7h7s7cKd", 27},                {26, "7s7c7dKdKh", 6},   {26, "7s7cKsKd2h", 2},
        {25, "JdJcJs5h9c", 46, nullptr, 1},    {25, "JdJcJsJh4s", 29},
        {25, "JsJh2c7dKh", 46},                {25, "JsJh2c7dKh", 45, [] { SetOrder3K(3, 1, 2, 4); }},
        {25, "JsJhAc7dKh", 43},                {26, "7d7h5s6s9s", 8},   {26, "7d7h5s6s9c", 4},
        {26, "7d7hAs2s6s", 5},                 {26, "7dAs2s3s5s", 8},   {26, "7dAcKdQhTh", 4},
        {25, "Js2c5d9hKc", 0},                 {25, "2c2d5d9hKc", 1},   {25, "AcAdAhAsJs", 50},
        {25, "AcAdAhJsJh", 50},                {26, "7d7hAcAdAh", 50},  {26, "7dAcAdAhAs", 50},
        {26, "7d7hKcKd4s", 29},                {25, "JsKcKd2s9h", 46},  {25, "KcKd2s9h5c", 1},
        {25, "Js4c8dQh2s", 0},                 {25, "KcKd2s2h5c", 2},   {25, "7d7h5s6s9s", 1},
        {25, "7s7d7c7hKs", 27},                {26, "7s7d7c7hKs", 27},  {25, "QsQdQcJs5h", 29},
        {26, "7sAdAcAh5h", 43},
    });
}

// ---- wild rank, sevens groups (games 33, 35, 38) ----

TEST_F(WildEvaluators, SevensWildFourWildCards) {
    // Four wild sevens are split by the fifth card: ace 67, king 68, deuce to four 69, any other
    // 59. Game 35 splits four deuces in the same way. In game 38, three sevens and the joker are a
    // royal (13) with an ace or ten. A nine or a three gives five of a kind, 52 or 53. Raising row
    // 50 to 20 turns the ace hand into 50 but leaves the king hand a royal.
    Check({
        {33, "7s7d7c7hAs", 67, nullptr, 4, 0}, {33, "7s7d7c7hKd", 68}, {33, "7s7d7c7h4c", 69},
        {33, "7s7d7c7h2h", 69},                {33, "7s7d7c7h5h", 59}, {33, "7s7d7c7h9h", 59},
        {33, "7s7d7c7h9h", 59, [] { Module1::F_QuadsDetail = false; }},
        {35, "2s2d2c2h3s", 69},                {35, "2s2d2c2h5s", 59}, {35, "2s2d2c2hAs", 67},
        {35, "2s2d2c2hQs", 68},
        {38, "7s7d7cW As", 13, nullptr, 3, 1}, {38, "7s7d7cW Ts", 13}, {38, "7s7d7cW 9h", 52},
        {38, "7s7d7cW 3h", 53},                {38, "7s7d7cW 9h", 52, [] { SetPay(52, 1); }},
        {38, "7s7d7cW As", 50, [] { SetPay(50, 20); }},
        {38, "7s7d7cW Ks", 13, [] { SetPay(50, 20); }},
        {38, "7s7d7cW As", 13, [] { SetPay(50, 10); }},
        {38, "7s7d7c7hW ", 60, nullptr, 4, 1},
    });
}

TEST_F(WildEvaluators, SevensWildOtherHands) {
    // One wild card with a natural four of a kind gives 81 to 84, for example a seven with four
    // aces is 81 and with four threes is 84. Below those, a wild card fills straights, flushes and
    // full houses: 7-8-8-T-T is 6, and two sevens with three eights is five of a kind (52).
    Check({
        {33, "7s7d7c9s4d", 27}, {33, "7s7d7c9hKs", 29}, {33, "7s7d7c9hKh", 8},  {33, "7s7d7cQhKh", 13},
        {33, "7s7d7cAh5h", 8},  {33, "7s7d7cAh6h", 18}, {33, "7sAsAdAcAh", 81}, {33, "7s3s3d3c3h", 84},
        {35, "2s3s3d3c3h", 84}, {35, "2s5s5d5c5h", 83}, {38, "W KsKdKcKh", 82, nullptr, 0, 1},
        {33, "7sAd3c9hQs", 0},  {33, "AsAd3s4s5s", 1},  {33, "7sTsJsQsKs", 13}, {33, "7s7dAsTsKs", 13},
        {33, "7s2s3s4s5s", 8},  {33, "7sAs2s3s4s", 8},  {33, "7s7d8s9dTd", 4},  {33, "7s8d8sTdTh", 6},
        {33, "7s7d8s8dTd", 27}, {33, "7s7d8s8d8h", 52}, {33, "AsKsQsJsTs", 10}, {33, "9sKsQsJsTs", 8},
        {33, "As2d3s4s5s", 4},  {33, "AsAdAcAh3s", 18}, {33, "KsKdKcKhAs", 29}, {33, "7sKsKdKc5h", 29},
        {35, "2s4s4d4c5h", 26}, {35, "2s5s5d5c6h", 27}, {38, "W 7s5s5d9c", 27}, {38, "W 7s7d5s5d", 52},
        {33, "7s7dKsKdKc", 51}, {33, "7s7d9s9d9c", 52}, {33, "7s7d4s4d4c", 53},
    });
}

TEST_F(WildEvaluators, SevensWildNaturalFourOfAKindByKicker) {
    // Game 35 sets F_LowKicker: with F_HighKicker too both flags are set.
    const Tweak high = [] { Module1::F_HighKicker = true; };
    // In game 35 four kings are 30 with a nine and 48 with an ace or a four. With F_HighKicker
    // added, the nine gives 48 instead of 30. In game 33 with F_HighKicker alone, four kings with
    // a nine are 48 and with an ace 30.
    Check({
        {35, "AsAdAcAh3s", 33}, {35, "AsAdAcAhKs", 31}, {35, "5s5d5c5hAs", 42}, {35, "5s5d5c5hKs", 41},
        {35, "KsKdKcKhAs", 48}, {35, "KsKdKcKh4s", 48}, {35, "KsKdKcKh9s", 30}, {35, "3s3d3c3hAs", 32},
        {35, "3s3d3c3hKs", 47},
        {33, "AsAdAcAh9s", 33, high}, {33, "AsAdAcAhKs", 31, high}, {33, "5s5d5c5hAs", 41, high},
        {33, "3s3d3c3hQs", 47, high}, {33, "KsKdKcKh9s", 48, high}, {33, "KsKdKcKhAs", 30, high},
        {35, "AsAdAcAh9s", 31, high}, {35, "KsKdKcKh9s", 48, high}, {35, "KsKdKcKh3s", 48, high},
    });
}

TEST_F(WildEvaluators, SevensWildFlagsNoGameSets) {
    const Tweak noBonus = [] { Module1::F_BonusQuads = false; };
    const Tweak jacks = [] { Module1::F_JacksorBetter = true; };
    // Flags that no game sets, applied to the sevens-wild member: F_BonusQuads off folds the split
    // four of a kind into 66 or 7. F_JacksorBetter pays a lone wild card beside an ace (11) but
    // not beside only low cards (0). F_Ranked3K splits three of a kind by rank, and with F_ThreeJA
    // added a queen gives 35 and a six falls back to 3.
    Check({
        {33, "7s7d7c9s4d", 66, noBonus},
        {38, "7s7dW 9s4d", 7, noBonus, 2, 1},
        {33, "7s7d7c9sKs", 8, noBonus},
        {33, "7sAd3c9h4s", 11, jacks},
        {33, "7s2d3c9h4s", 0, jacks},
        {33, "7sAd3c9h4s", 12, [] { Module1::F_JokerAnything = true; }},
        // No king or ace is looked at before the other readings: the joker alone stays.
        {33, "7sAd3c9h4s", 12, [] { Module1::F_KingsorBetter = Module1::F_JokerAnything = true; }},
        {33, "7sAd3c9h4s", 16, [] { Module1::F_KingsorBetter = true; }},
        {33, "7s7dAs9d4c", 43, [] { Module1::F_Ranked3K = true; }},
        {33, "7s7dKs9d4c", 46, [] { Module1::F_Ranked3K = true; }},
        {33, "7s7d6s9d4c", 45, [] { Module1::F_Ranked3K = true; }},
        {33, "7s7dQs9d4c", 35, [] { Module1::F_Ranked3K = Module1::F_ThreeJA = true; }},
        {33, "7s7d6s9d4c", 3, [] { Module1::F_Ranked3K = Module1::F_ThreeJA = true; }},
    });
}

// ---- wild rank, deuces groups (games 31, 32, 37) ----

TEST_F(WildEvaluators, DeucesWild) {
    // In game 31 four deuces with a king are 59, and natural four of a kind is 7 or 9. Game 32
    // splits natural and wild four of a kind by rank and kicker, and a deuce with a natural four
    // of a kind gives 83 or 84. Four deuces stay in the 59 to 69 ids even when the royal pays
    // 5000.
    Check({
        {31, "2s2d2c2hKs", 59, nullptr, 4, 0}, {31, "2sKhQhJhTh", 13}, {31, "AhKhQhJhTh", 10},
        {31, "2s5d9cJhKh", 0, nullptr, 1, 0},  {31, "2s9c9h9s9d", 9},  {31, "9s9d9c9hKs", 7},
        {31, "2s2d2c7h8h", 8},                 {31, "2s2d2c7h8d", 7},  {31, "2s2d2c9s9d", 9},
        {32, "5s5d5c5hKs", 47},                {32, "6s6d6c6h3s", 41}, {32, "AsAdAcAhKs", 31},
        {32, "KsKdKcKh3s", 30},                {32, "2s5d5c5hKs", 26}, {32, "2s6d6c6hKs", 27},
        {32, "2s2d5c5hKs", 26},                {32, "2s2d6c6hKs", 27}, {32, "2s2d2cAh6h", 18},
        {32, "2s2d2c9s4d", 27},                {32, "2s2d2c9hKh", 8},  {32, "2s2d2cAh5h", 8},
        {32, "2s2d2cAhKh", 13},                {32, "2s2d2cThKh", 13}, {32, "2s5s5d5c5h", 84},
        {32, "2s6s6d6c6h", 83},                {32, "2s2d5c5h5s", 53}, {32, "2s2d2c5h5s", 53},
        {32, "2s2d2c6h6s", 52},                {32, "2s2d2c2hAs", 67}, {32, "2s2d2c2h5s", 69},
        {32, "2s2d2c2h8s", 59},                {32, "2s2d2c2hQs", 68},
        // Four deuces are never the royal, whatever it pays.
        {32, "2s2d2c2hAs", 67, [] { SetPay(13, 5000); }},
        {31, "2s2d2c2hAs", 59, [] { SetPay(13, 5000); }},
    });
}

// Three deuces, the joker and a king are a royal (13) at the default royal pay and at 9. At 8,
// five kings (51) win instead. With an eight, no royal is possible, so the hand stays five of a
// kind (52) whatever the royal pays. Four deuces and the joker give 60.
TEST_F(WildEvaluators, DeucesWildPlusJoker) {
    Check({
        {37, "W 2s2d2cKh", 13, nullptr, 3, 1},
        {37, "W 2s2d2cKh", 13, [] { SetPay(13, 9); }},
        {37, "W 2s2d2cKh", 51, [] { SetPay(13, 8); }},
        {37, "W 2s2d2cAh", 50, [] { SetPay(13, 8); }},
        {37, "W 2s2d2c8h", 52},
        {37, "W 2s2d2c8h", 52, [] { SetPay(13, 5000); }},
        {37, "W 2s2d2c5h", 53, [] { SetPay(13, 5000); }},
        {37, "W 2s2d2c2h", 60, nullptr, 4, 1},
        {37, "W AsAdAcAh", 81},
        {37, "W 2sAdAcAh", 50},
        {37, "W 7h8h9hJh", 8},
        {37, "W 3s9dJcKh", 0},
        {37, "W 2s2dKhKs", 51},
        {37, "W 2s2d5h9s", 27},
        {37, "W 2s2d5h9d", 7, [] { Module1::F_BonusQuads = Module1::F_4KwThreeDecues = false; }},
    });
}

// ---- three deuces paid apart (games 34, 39) ----

TEST_F(WildEvaluators, ThreeDeuces) {
    // Three deuces are paid apart in game 34. They give 90 when a straight flush is still open, 91
    // for a royal draw, 66 otherwise, and 92 to 95 with a natural pair by rank. With
    // F_4KwThreeDecues off, these fall back to the royal 13 or four of a kind 7. In game 39 three
    // deuces, the joker and a king are 91 when row 95 pays 29 and 95 when it pays 30.
    Check({
        {34, "2s2d2c7h9h", 90}, {34, "2s2d2c7h9s", 66}, {34, "2s2d2cAh5h", 90}, {34, "2s2d2cAh6h", 66},
        {34, "2s2d2cAhKh", 91}, {34, "2s2d2cThKh", 91}, {34, "2s2d2c9hKh", 90}, {34, "2s2d2c7h7s", 94},
        {34, "2s2d2c3h3s", 93}, {34, "2s2d2cAhAs", 92}, {34, "2s2d2cQhQs", 95}, {34, "2s2d2c2h8s", 59},
        {34, "2s2dKhKsKd", 51}, {34, "2s2d9h9sKd", 27}, {34, "2sQsQhQdQc", 82}, {34, "2s2d2c2hAs", 67},
        {34, "2s2d2cAhKh", 13, [] { Module1::F_4KwThreeDecues = false; }},
        {34, "2s2d2c7h9s", 7, [] { Module1::F_4KwThreeDecues = false; }},
        {34, "2s2d2cAhKh", 10, [] { Module1::F_JokerRoyal = false; }},
        {39, "2s2dW 7h9h", 8, nullptr, 2, 1},
        {39, "2s2dW Kh4s", 7, nullptr, 2, 1},
        {39, "2s2dW KhKs", 51},
        {39, "2s2d2cW Kh", 91, nullptr, 3, 1},
        {39, "2s2d2cW Kh", 91, [] { SetPay(95, 29); }},
        {39, "2s2d2cW Kh", 95, [] { SetPay(95, 30); }},
        {39, "2s2d2cW Ah", 91}, {39, "2s2d2cW Th", 91},
        {39, "2s2d2cW 8h", 94, [] { SetPay(91, 5000); }},
        {39, "2s2d2cW 4h", 93},
        {39, "2s2d2c2hKh", 68, [] { SetPay(91, 5000); }},
        {39, "2s2d2c2hW ", 60},
    });
}

// ---- any three wild cards paid apart (game 40) ----

TEST_F(WildEvaluators, ThreeWilds) {
    // In game 40 any three wild cards are paid apart. Four deuces and the joker give 60. Three
    // deuces, the joker and an ace are 40, and 22 only when row 22 pays 31 rather than 30. With an
    // eight or six they give 24, with a four 25. F_JokerRoyal off turns the royal back into 10,
    // and F_BonusQuads off turns four of a kind into 9 or 7.
    Check({
        {40, "2s2d2c2hW ", 60, nullptr, 4, 1}, {40, "2s2d2c2hAs", 67}, {40, "2s2d2c2hKs", 68},
        {40, "2s2d2c2h4s", 69},                {40, "2s2d2c2h7s", 59},
        {40, "2s2d2c2hAs", 67, [] { SetPay(13, 5000); SetPay(40, 5000); }},
        {40, "2s2d2cW Ah", 40, nullptr, 3, 1},
        {40, "2s2d2cW Ah", 22, [] { SetPay(22, 31); }},
        {40, "2s2d2cW Ah", 40, [] { SetPay(22, 30); }},
        {40, "2s2d2cW Kh", 40},                {40, "2s2d2cW 8h", 24}, {40, "2s2d2cW 6h", 24},
        {40, "2s2d2cW 4h", 25},                {40, "2s2d2cW Th", 40},
        {40, "2s2d2cW 8h", 24, [] { SetPay(40, 5000); }},
        {40, "2s2d2cW Kh", 10, [] { Module1::F_JokerRoyal = false; }},
        {40, "2s2d2cW 8h", 9, [] { Module1::F_BonusQuads = false; }},
        {40, "2s2dW QhQs", 95},                {40, "2s2dW 9sKs", 90}, {40, "2s2dW TsKs", 91},
        {40, "2s2dW AsKs", 91},                {40, "2s2dW 5c9h", 66}, {40, "2s2d2c5c9h", 66},
        {40, "2s2d2c5c5h", 93},                {40, "2s2dW 7c7h", 94}, {40, "2s2dW AcAh", 92},
        {40, "2s2dW 5c9h", 66, [] { Module1::F_4KwThreeDecues = false; }},
        {40, "2s2dW TsKs", 10, [] { Module1::F_JokerRoyal = false; }},
        {40, "W As3s4s5s", 8},                 {40, "W Ac3d4s5h", 4},  {40, "2sW Ac3d5h", 4},
        {40, "2sTcJcQcKc", 13},                {40, "TsJsQsKsAs", 10},
        {40, "TsJsQsKsAs", 10, [] { Module1::F_JokerRoyal = false; }},
        {40, "2s5d9c4hKh", 0},
        {40, "2s5d9c4hKh", 12, [] { Module1::F_JokerAnything = true; }},
        {40, "2s5d9c4hKh", 11, [] { Module1::F_JacksorBetter = true; }},
        {40, "QsQh3c5d9h", 1},
        {40, "QsQh3c5d9h", 11, [] { Module1::F_JacksorBetter = true; }},
        {40, "2sQsQh5d9c", 3},                 {40, "2sQsQh5d5c", 6},  {40, "2s5s5d5c9h", 26},
        {40, "2s7s7d7c7h", 83},
        {40, "2s7s7d7c7h", 52, [] { Module1::F_QuadsDetail = false; }},
        {40, "8s8d8c8h3s", 41},                {40, "AsAdAcAh3s", 31}, {40, "KsKdKcKh3s", 30},
        {40, "4s4d4c4h3s", 47},
        {40, "4s4d4c4h3s", 7, [] { Module1::F_BonusQuads = false; }},
        {40, "2s2dW KhKs", 95},                {40, "2s2dW 5sJd", 66},
    });
}

// ---- contract checks common to every member ----

// The id and the counts do not depend on the order of the five cards, and the
// per-position outputs follow the positions.
TEST_F(WildEvaluators, CardOrderChangesNothingButThePositions) {
    // A fixed seed makes the samples the same on every run.
    std::mt19937 rng(20240611);
    for (int game : {14, 19, 21, 25, 26, 28, 31, 32, 33, 34, 35, 37, 38, 39, 40}) {
        Load(game);
        const GameEvaluator eval = EvaluatorOfGame(game);
        std::vector<Integer> deck;
        // The deck is every card code from 1 to 52 plus the game's jokers, so shuffled hands never
        // hold a card the game lacks.
        for (Integer c = 1; c <= 52 + Module1::N_Jokers; ++c) deck.push_back(c);
        // Wild cards of every game in front, so that the samples hold many.
        const Integer wild[] = {53, 54, 55, 2, 15, 28, 41, 7, 20, 33, 46, 11, 50};
        // There are 150 samples per game. Every even sample has wild cards swapped in.
        for (int sample = 0; sample < 150; ++sample) {
            std::shuffle(deck.begin(), deck.end(), rng);
            std::array<Integer, 5> hand{};
            for (int i = 0; i < 5; ++i) hand[static_cast<std::size_t>(i)] = deck[static_cast<std::size_t>(i)];
            if (sample % 2 == 0) {
                // Swap in one to three wild cards of the deck.
                for (int k = 0; k < 1 + sample % 3; ++k) {
                    const Integer w = wild[static_cast<std::size_t>(rng() % 13)];
                    // A card beyond this game's deck, or one already in the hand, is skipped, so
                    // the five cards stay distinct.
                    if (w <= 52 + Module1::N_Jokers && std::find(hand.begin(), hand.end(), w) == hand.end())
                        hand[static_cast<std::size_t>(k)] = w;
                }
            }
            // Sorting first lets next_permutation visit all 120 orders of the five cards.
            std::sort(hand.begin(), hand.end());
            for (int i = 1; i <= 5; ++i) Module1::D_cards(i) = hand[static_cast<std::size_t>(i - 1)];
            eval.classify();
            // The result from sorted order is the reference that every other order must match.
            const Integer id = Module1::HRank, jokers = Module1::HN_Jokers, deuces = Module1::HN_Deuces;
            do {
                for (int i = 1; i <= 5; ++i) Module1::D_cards(i) = hand[static_cast<std::size_t>(i - 1)];
                // HN_Deuces is set to -1 before each call, so the check below only passes when the
                // member writes the count itself. Games 14, 19, 21 and 28 use the joker member,
                // which leaves it alone, so they are exempt.
                Module1::HN_Deuces = -1;
                eval.classify();
                ASSERT_EQ(Module1::HRank, id) << "game " << game << " card " << hand[0];
                ASSERT_EQ(Module1::HN_Jokers, jokers);
                if (game != 14 && game != 19 && game != 21 && game != 28) {
                    ASSERT_EQ(Module1::HN_Deuces, deuces);
                }
                for (int i = 1; i <= 5; ++i) {
                    const Integer c = hand[static_cast<std::size_t>(i - 1)];
                    // E and D must follow each position's card, so they are compared per position,
                    // not as a set.
                    ASSERT_EQ(Module_Count::E(i), Cards::SuitOf(c));
                    ASSERT_EQ(Module_Count::D(i), Cards::RankOf(c));
                }
            } while (std::next_permutation(hand.begin(), hand.end()));
        }
    }
    EXPECT_TRUE(host.messages.empty());
}

// The wild marks by position, the joker cards' ranks, and what each member
// counts; the joker member leaves HN_Deuces alone.
TEST_F(WildEvaluators, WildMarksAndCounts) {
    Load(21);
    ASSERT_TRUE(Module1::Inv_Textize_5Cards("2sW 9dW Kh"));
    // A preset of 7 shows whether the joker member leaves HN_Deuces alone.
    Module1::HN_Deuces = 7;
    Module1::Description();
    EXPECT_EQ(Module1::HN_Jokers, 2);
    EXPECT_EQ(Module1::HN_Deuces, 7);
    // Jokers are marked at positions 2 and 4 and carry suit 5. The first and second jokers from
    // the left read ranks 1 and 2.
    const Integer marks[] = {0, 1, 0, 1, 0}, ranks[] = {2, 1, 9, 2, 13}, suits[] = {1, 5, 2, 5, 4};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(Module_Count::XJoker(i), marks[i - 1]) << i;
        EXPECT_EQ(Module_Count::D(i), ranks[i - 1]) << i;
        EXPECT_EQ(Module_Count::E(i), suits[i - 1]) << i;
    }
    // The same cards with deuces wild: the deuce is marked and counted.
    Module1::Description_DWBW(2);
    EXPECT_EQ(Module_Count::XJoker(1), 1);
    EXPECT_EQ(Module1::HN_Deuces, 1);
    EXPECT_EQ(Module1::HN_Jokers, 2);
    // Named wild cards: a joker is no wild card there and counts nowhere.
    Load(25);
    ASSERT_TRUE(Module1::Inv_Textize_5Cards("JsJdJcJhKh"));
    // The two wild jacks are marked at positions 1 and 4 and counted in HN_Deuces. The two natural
    // jacks plus the wild pair give 29.
    Module1::Description_R7W(11, 50);
    const Integer named[] = {1, 0, 0, 1, 0};
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(Module_Count::XJoker(i), named[i - 1]) << i;
    EXPECT_EQ(Module1::HN_Deuces, 2);
    EXPECT_EQ(Module1::HN_Jokers, 0);
    EXPECT_EQ(Module1::HRank, 29);
    EXPECT_TRUE(host.messages.empty());
}

// Natural deuces under another wild rank are four of a kind of no deuces
// group: the member says so and keeps 7 (no game plays it).
TEST_F(WildEvaluators, NaturalDeucesUnderAnotherWildRank) {
    Load(32);
    ASSERT_TRUE(Module1::Inv_Textize_5Cards("2s2d2c2h9s"));
    // Four natural deuces under another wild rank fit no deuces group. The member leaves one
    // message and keeps 7.
    Module1::Description_DWD(7);
    EXPECT_EQ(Module1::HRank, 7);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], "Error in Description_DWD");
    // With a sevens wild four deuces and a seven are five of a kind of the
    // low group.
    ASSERT_TRUE(Module1::Inv_Textize_5Cards("2s2d2c2h7s"));
    // Four deuces and a seven are five of a kind of the low group when sevens are wild, so the id
    // is 84.
    Module1::Description_DWD(7);
    EXPECT_EQ(Module1::HRank, 84);
}

}  // namespace
