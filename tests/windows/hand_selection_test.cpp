// Picking cards on the hand window's buttons, dealing at random, clearing,
// and the keys R, C and Return.
#include <algorithm>
#include <set>

#include "hand_fixture.h"
#include "platform/platform.h"
#include "state/settings_state.h"

namespace {

using HandTest::HandWindow;

// Checks how the hand window turns button presses and the keys R, C and Return into a hand, using
// the fixture helpers press, pressAll, key and dealt. press(c) toggles the button for card c,
// which is button c-1. The window counts every pressed button, and enables PushButton1 (Analyze)
// only when exactly five are pressed. A manual pick reads back in card order. R, r and PushButton3
// clear the pressed cards and draw five from the seeded platform generator, which read back in
// draw order. C, c and PushButton4 clear the hand, and R does nothing while F_Game_Busy is set.
TEST_F(HandWindow, ButtonsReadRankAndSuitJokersReadJo) {
    // Button i shows card i+1: thirteen per suit in the order s, d, c, h, then one button per
    // joker, all captioned alike.
    const std::pair<int, const char*> captions[] = {{0, "As"},  {9, "Ts"},  {12, "Ks"}, {13, "Ad"}, {25, "Kd"},
                                                     {26, "Ac"}, {39, "Ah"}, {51, "Kh"}, {52, "Jo"}, {53, "Jo"},
                                                     {54, "Jo"}};
    for (const auto& [index, caption] : captions) EXPECT_EQ(hand->BevelButton1(index)->text(), caption) << index;
    EXPECT_EQ(pressedCards(), std::vector<Integer>{});
    EXPECT_EQ(hand->N_Selected_Cards(), 0);
    EXPECT_FALSE(hand->PushButton1->isEnabled());
}

TEST_F(HandWindow, PressesGiveTheHandInCardOrder) {
    selectGame(14);  // one joker
    pressAll({52, 1, 36, 53, 15});  // Kh, As, Tc, the first joker, 2d
    // Pressing order does not matter: dealt() gives the five in ascending card number, so the
    // joker 53 comes last.
    EXPECT_EQ(dealt(), (std::vector<Integer>{1, 15, 36, 52, 53}));
    EXPECT_EQ(hand->N_Selected_Cards(), 5);
    EXPECT_TRUE(hand->PushButton1->isEnabled());

    press(36);  // released
    EXPECT_EQ(hand->N_Selected_Cards(), 4);
    // Four cards disable Analyze, because only a count of exactly five does.
    EXPECT_FALSE(hand->PushButton1->isEnabled());
    press(36);
    // Pressing card 36 again restores the same five cards, so the hand reads as before.
    EXPECT_EQ(dealt(), (std::vector<Integer>{1, 15, 36, 52, 53}));
    EXPECT_TRUE(hand->PushButton1->isEnabled());
}

TEST_F(HandWindow, ASixthCardIsCountedButNeverStoredPastTheHand) {
    selectGame(28);  // three jokers: every button can be pressed
    // A marker one slot past the fifth card shows whether a sixth press writes beyond the hand.
    Module1::D_cards(6) = -7;
    pressAll({52, 1, 36, 53, 15, 3});
    EXPECT_EQ(hand->N_Selected_Cards(), 6);
    EXPECT_FALSE(hand->PushButton1->isEnabled());
    EXPECT_EQ(Module1::D_cards(6), -7);
    // Releasing card 1 leaves five, so the sixth pressed card, 3, now leads the sorted hand.
    press(1);
    EXPECT_EQ(dealt(), (std::vector<Integer>{3, 15, 36, 52, 53}));
    EXPECT_TRUE(hand->PushButton1->isEnabled());

    // All 55 pressed: still nothing past the hand.
    for (Integer c = 1; c <= 55; ++c) {
        // press toggles, so only buttons not yet checked are pressed; pressing a checked one would
        // release it.
        if (!hand->BevelButton1(c - 1)->isChecked()) press(c);
    }
    EXPECT_EQ(hand->N_Selected_Cards(), 55);
    EXPECT_EQ(Module1::D_cards(6), -7);
    EXPECT_FALSE(hand->PushButton1->isEnabled());
}

TEST_F(HandWindow, RandomDealsFiveDistinctCardsOfTheDeckInDrawOrder) {
    for (Integer game : {1, 14, 28}) {
        selectGame(game);
        // Highest card number in play, e.g. 53 in game 14 with its one joker.
        const Integer top = 52 + Module1::N_Jokers;
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE(testing::Message() << "game " << game << " seed " << seed);
            // Three cards are pressed first, to see that a random deal replaces them instead of
            // adding to them.
            pressAll({2, 3, 4});
            Platform::SeedRandom(seed);
            // Odd seeds use the plain key and even seeds Shift+R, so both cases of the letter are
            // covered.
            if (seed % 2) {
                key(Qt::Key_R);
            } else {
                QTest::keyClick(hand, Qt::Key_R, Qt::ShiftModifier);  // "R"
            }
            std::vector<Integer> cards = dealt();
            // After a random deal dealt() keeps the draw order, the same order that is written to
            // RowCards.
            for (Integer i = 1; i <= 5; ++i) EXPECT_EQ(cards[static_cast<std::size_t>(i - 1)], Module1::RowCards(i - 1));
            EXPECT_TRUE(std::all_of(cards.begin(), cards.end(), [&](Integer c) { return c >= 1 && c <= top; }));
            std::sort(cards.begin(), cards.end());
            // Sorted cards with no equal neighbours means that the five are distinct.
            EXPECT_EQ(std::adjacent_find(cards.begin(), cards.end()), cards.end());
            EXPECT_EQ(pressedCards(), cards);  // the three pressed before are released
            EXPECT_EQ(hand->N_Selected_Cards(), 5);
            EXPECT_TRUE(hand->PushButton1->isEnabled());
            // Clears the deal, so the next seed's three presses start from an empty hand.
            key(Qt::Key_C);
        }
    }
}

TEST_F(HandWindow, TheSameSeedDealsTheSameHandByKeyAndButton) {
    Platform::SeedRandom(77);
    key(Qt::Key_R);
    // Reseeding with 77 before the button click must reproduce this deal, because key and button
    // draw from the same generator.
    const std::vector<Integer> byKey = dealt();
    Platform::SeedRandom(77);
    QTest::mouseClick(hand->PushButton3, Qt::LeftButton);
    EXPECT_EQ(dealt(), byKey);
    // A press keeps the dealt order while the same five cards stay pressed.
    press(byKey[0]);
    press(byKey[0]);
    EXPECT_EQ(dealt(), byKey);
}

TEST_F(HandWindow, KeysInEitherCaseAndOtherKeysDoNothing) {
    pressAll({1, 2});
    QTest::keyClicks(hand, "x");
    EXPECT_EQ(pressedCards(), (std::vector<Integer>{1, 2}));
    QTest::keyClicks(hand, "c");
    EXPECT_EQ(pressedCards(), std::vector<Integer>{});
    EXPECT_EQ(hand->N_Selected_Cards(), 0);
    QTest::keyClicks(hand, "r");
    EXPECT_EQ(hand->N_Selected_Cards(), 5);
    QTest::mouseClick(hand->PushButton4, Qt::LeftButton);  // "Clear Select"
    EXPECT_EQ(pressedCards(), std::vector<Integer>{});
    EXPECT_FALSE(hand->PushButton1->isEnabled());
}

TEST_F(HandWindow, RIsIgnoredWhileAGameAnalysisRuns) {
    pressAll({1, 2, 3});
    // This marker in RowCards shows that R drew nothing while the busy flag was set.
    Module1::RowCards(0) = -1;
    Module1::F_Game_Busy = true;
    key(Qt::Key_R);
    EXPECT_EQ(pressedCards(), (std::vector<Integer>{1, 2, 3}));
    EXPECT_EQ(Module1::RowCards(0), -1);
}

TEST_F(HandWindow, ReturnPressesAnalyzeOnlyWhileItIsEnabled) {
    ordinaryMethod();
    pressAll({1, 9, 26, 28});
    // With four cards Analyze is disabled, so Return leaves the list empty and the label at Dealt.
    key(Qt::Key_Return);
    EXPECT_TRUE(listEmpty());
    EXPECT_EQ(hand->StaticText1->text(), "Dealt");
    press(49);
    key(Qt::Key_Return);
    // After the fifth card, Return analyzes: the label shows the card captions, then the card
    // numbers in sorted order.
    EXPECT_EQ(hand->StaticText1->text(), "As9sKd2cTh (NA) 1,9,26,28,49");
    EXPECT_FALSE(listEmpty());
    EXPECT_EQ(host.messages, std::vector<std::string>{});  // nothing refused
}

}  // namespace
