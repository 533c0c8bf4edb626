/*
 * Checks the five-card hand held in Module1::D_cards(1..5). Textize_5Cards turns the hand into
 * three things: a five-letter short text, a ten-character long text with suit letters, and the
 * rank and suit arrays Module_Count::D and E. Inv_Textize_5Cards parses a long text back into card
 * numbers, and Generate_5Cards deals into RowCards(0..4). SetHand and Hand write and read the
 * shared card slots, so each test sets the hand before it calls the code under test. Messages go
 * to a RecordingHost, and several tests set the shared N_Jokers setting back to 0 at their end.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/platform.h"
#include "rules/cards.h"
#include "state/deal_state.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "support/recording_host.h"

namespace {

void SetHand(std::initializer_list<Integer> cards) {
    int i = 1;
    // Slots are numbered from 1. A list shorter than five leaves the later slots as they were.
    for (Integer c : cards) Module1::D_cards(i++) = c;
}

std::vector<Integer> Hand() {
    std::vector<Integer> v;
    for (int i = 1; i <= 5; ++i) v.push_back(Module1::D_cards(i));
    return v;
}

TEST(HandText, PrintsShortAndLongForms) {
    TestSupport::RecordingHost host;
    // Card numbers run by suit in blocks of 13, as the results show: 1 is As, 14..26 are diamonds
    // (so 23 is Td), 52 is Kh, and 53 upward are jokers, printed W with a blank suit.
    SetHand({1, 23, 52, 53, 9});
    Module1::Textize_5Cards();
    EXPECT_EQ(Module1::Dealthand, "ATKW9");
    EXPECT_EQ(Module1::Dealthand_long, "AsTdKhW 9s");
    // Suit codes here are s 1, d 2, h 4 and joker 5. A joker's rank reads as 1.
    const int ranks[] = {1, 10, 13, 1, 9}, suits[] = {1, 2, 4, 5, 1};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(Module_Count::D(i), ranks[i - 1]);
        EXPECT_EQ(Module_Count::E(i), suits[i - 1]);
    }
    SetHand({54, 55, 40, 27, 14});
    Module1::Textize_5Cards();
    EXPECT_EQ(Module1::Dealthand, "WWAAA");
    EXPECT_EQ(Module1::Dealthand_long, "W W AhAcAd");
    EXPECT_TRUE(host.messages.empty());
}

// Only the lengths are checked, so each number 1..55 must give one short letter and two long
// characters.
TEST(HandText, EveryCardPrintsOneAndTwoCharacters) {
    for (Integer c = 1; c <= 55; ++c) {
        SetHand({c, c, c, c, c});
        Module1::Textize_5Cards();
        EXPECT_EQ(Module1::Dealthand.size(), 5u) << c;
        EXPECT_EQ(Module1::Dealthand_long.size(), 10u) << c;
    }
}

// Card 0 lies below the deck. It prints rank K with no suit letter, so the long text is one
// character short, and a message is recorded.
TEST(HandText, CardZeroPrintsKingWithoutSuitAndComplains) {
    TestSupport::RecordingHost host;
    SetHand({0, 2, 3, 4, 5});
    Module1::Textize_5Cards();
    EXPECT_EQ(Module1::Dealthand, "K2345");
    EXPECT_EQ(Module1::Dealthand_long, "K2s3s4s5s");
    EXPECT_EQ(host.messages, (std::vector<std::string>{"Error in Textize_5Cards()"}));
}

TEST(HandText, ParsesBackEveryNaturalHandShape) {
    TestSupport::RecordingHost host;
    Module1::N_Jokers = 0;
    // Starts 1, 4, ..., 46 give runs of five consecutive numbers that cover cards 1 to 50, and
    // several runs cross a suit boundary.
    for (Integer start = 1; start <= 48; start += 3) {
        SetHand({start, start + 1, start + 2, start + 3, start + 4});
        Module1::Textize_5Cards();
        const auto printed = Hand();
        // Zeroing the slots first means an unchanged hand cannot pass as a correct parse.
        SetHand({0, 0, 0, 0, 0});
        ASSERT_TRUE(Module1::Inv_Textize_5Cards(Module1::Dealthand_long));
        EXPECT_EQ(Hand(), printed);
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST(HandText, JokersComeBackNumberedFromTheLeft) {
    TestSupport::RecordingHost host;
    Module1::N_Jokers = 2;
    ASSERT_TRUE(Module1::Inv_Textize_5Cards("W W AsKsQs"));
    EXPECT_EQ(Hand(), (std::vector<Integer>{53, 54, 1, 13, 12}));
    Module1::N_Jokers = 3;
    ASSERT_TRUE(Module1::Inv_Textize_5Cards("AsW KsW W "));
    // Jokers take 53, 54 and 55 in the order their W appears, whatever their place among the other
    // cards.
    EXPECT_EQ(Hand(), (std::vector<Integer>{1, 53, 13, 54, 55}));
    Module1::N_Jokers = 1;
    // Card 55 prints as W and comes back as 53, because the text does not keep which joker it was.
    SetHand({1, 23, 52, 55, 9});
    Module1::Textize_5Cards();
    ASSERT_TRUE(Module1::Inv_Textize_5Cards(Module1::Dealthand_long));
    EXPECT_EQ(Hand(), (std::vector<Integer>{1, 23, 52, 53, 9}));
    // Case does not matter; text beyond ten characters is ignored.
    Module1::N_Jokers = 0;
    // Trace: aS gives 1, kD gives 13 + 13 = 26, qC gives 12 + 26 = 38, jH gives 11 + 39 = 50, and
    // tS gives 10. The Tab and the text after it lie past ten characters.
    ASSERT_TRUE(Module1::Inv_Textize_5Cards("aSkDqCjHtS\tAKQJT"));
    EXPECT_EQ(Hand(), (std::vector<Integer>{1, 26, 38, 50, 10}));
    EXPECT_TRUE(host.messages.empty());
}

TEST(HandText, BadTextsAreRefusedAndChangeNothing) {
    const struct {
        const char* text;
        int jokers;
    } bad[] = {
        {"AsAsKsQsJs", 0},  // duplicate card
        {"W AsKsQsJs", 0},  // joker outside a 52-card deck
        {"W W W AsKs", 2},  // third joker outside a two-joker deck
        {"AsKsQs", 0},      // short text
        {"AsKxQsJsTs", 0},  // unknown suit character
        {"AsKsQs1sTs", 0},  // unknown rank character
        {"AsKsXsJsTs", 0},
        {"AsKsQsWsTs", 0},  // a joker letter needs the blank suit
        {"AsKsQsA Ts", 1},  // a blank suit needs the joker letter
    };
    for (const auto& c : bad) {
        TestSupport::RecordingHost host;
        Module1::N_Jokers = c.jokers;
        SetHand({2, 3, 4, 5, 6});
        // Each bad text must return false, keep the hand 2..6 and record exactly one message that
        // ends with the text.
        EXPECT_FALSE(Module1::Inv_Textize_5Cards(c.text)) << c.text;
        EXPECT_EQ(Hand(), (std::vector<Integer>{2, 3, 4, 5, 6})) << c.text;
        EXPECT_EQ(host.messages, (std::vector<std::string>{std::string("Error in Inv_Textize_5Cards :") + c.text}));
    }
    Module1::N_Jokers = 0;
}

TEST(HandText, EmptyTextChangesNothingAndSaysNothing) {
    TestSupport::RecordingHost host;
    SetHand({2, 3, 4, 5, 6});
    // An empty text returns true, yet no slot is written.
    EXPECT_TRUE(Module1::Inv_Textize_5Cards(""));
    EXPECT_EQ(Hand(), (std::vector<Integer>{2, 3, 4, 5, 6}));
    EXPECT_TRUE(host.messages.empty());
}

TEST(RandomDeal, FiveDistinctCardsOfTheCurrentDeck) {
    for (int jokers = 0; jokers <= 3; ++jokers) {
        Module1::N_Jokers = jokers;
        Platform::SeedRandom(1234 + jokers);
        // Indexed by card number, so 56 slots cover cards up to 55.
        std::vector<int> seen(56, 0);
        const int deals = 20000;
        for (int n = 0; n < deals; ++n) {
            Module1::Generate_5Cards();
            std::set<Integer> cards;
            for (int i = 0; i <= 4; ++i) {
                const Integer c = Module1::RowCards(i);
                ASSERT_GE(c, 1);
                ASSERT_LE(c, 52 + jokers);
                cards.insert(c);
                ++seen[c];
            }
            ASSERT_EQ(cards.size(), 5u);
        }
        // Every card of the deck comes up about equally often.
        const double expected = deals * 5.0 / (52 + jokers);
        for (int c = 1; c <= 52 + jokers; ++c) {
            EXPECT_GT(seen[c], expected * 0.85) << "card " << c << " jokers " << jokers;
            EXPECT_LT(seen[c], expected * 1.15) << "card " << c << " jokers " << jokers;
        }
    }
    Module1::N_Jokers = 0;
}

TEST(RandomDeal, SeededDealsRepeat) {
    Module1::N_Jokers = 0;
    Platform::SeedRandom(7);
    Module1::Generate_5Cards();
    // The comparison covers all ten RowCards slots, not just the five dealt.
    Arr<Integer, 10> first = Module1::RowCards;
    Platform::SeedRandom(7);
    Module1::Generate_5Cards();
    EXPECT_EQ(first, Module1::RowCards);
}

}  // namespace
