// The labels an array-method build gives: the dealt hand classified by the
// game's own member (as the hold evaluation leaves it), the labeller chosen
// by the wild cards dealt, under the rules each game loads.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "array_fixture.h"
#include "arraymethod/members.h"
#include "counting/holds.h"
#include "counting/labels.h"
#include "rules/catalogue.h"
#include "state/hand_state.h"
#include "state/strategy_state.h"

namespace {

TEST(ArrayLabels, TheGamesOwnClassifierPicksTheLabeller) {
    TestSupport::RecordingHost host;
    Module1::Set_Hands();
    struct Case {
        Integer game;
        std::vector<Integer> cards;  // ascending; jokers 53..
        const char* kept;            // positions
        std::string label;
    };
    // Spades 1..13, diamonds 14..26, clubs 27..39, hearts 40..52.
    const Case cases[] = {
        // two jokers, ace and king of spades: the two-high label in game 23 only
        {23, {1, 13, 47, 53, 54}, "12", "4RF 3gaps 2Hi (WW + AKs)"},
        {21, {1, 13, 47, 53, 54}, "12", "4RF 3gaps (WW + AKs)"},
        {22, {1, 13, 47, 53, 54}, "12", "4RF 3gaps (WW + AKs)"},
        // a deuce and the joker are two wild cards
        {37, {1, 2, 22, 47, 53}, "125", "2 Wilds + Ace"},
        // one one-eyed jack: one wild card
        {25, {1, 11, 22, 35, 48}, "12", "Wild + Ace"},
        // a red seven in game 26 and both
        {26, {1, 20, 22, 35, 46}, "125", "2 Wilds + Ace"},
        // three deuces and a king
        {31, {2, 13, 15, 28, 47}, "1234", "3Wilds + King"},
        // two deuces with 3, 4, 5 kept: a dealt straight
        {32, {2, 15, 29, 43, 44}, "12345", "Dealt  Straight (2w)"},
        // no wild card: the natural labeller
        {1, {1, 14, 20, 35, 49}, "12", "Pair Jacks,Queens,Kings or Aces"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        ArrayTest::LoadGame(c.game);
        const Module2::Member* member = Module2::MemberOfGame(c.game);
        ASSERT_NE(member, nullptr);
        for (int p = 1; p <= 5; ++p) Module1::D_cards(p) = c.cards[static_cast<std::size_t>(p - 1)];
        Module2::ClassifyBlockId(*member);
        std::uint8_t mask = 0;
        for (const char* k = c.kept; *k; ++k) mask |= static_cast<std::uint8_t>(1u << (*k - '1'));
        Module_Count::MaxEVstgy_2_holdcard(Holds::PatternOfMask(mask));
        Module_Count::Predrawhand = "earlier";
        Module_Count::Predraw_Description_ByWilds();
        EXPECT_EQ(Module_Count::Predrawhand, c.label);
    }
    ArrayTest::LoadGame(1);
}

}  // namespace
