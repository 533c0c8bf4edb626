// The array method's strategy element collector: room per hold, key, first
// deal text, weights, the full-hold message, and the hashed lookup against a
// plain search of the elements in recorded order.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "arraymethod/strategy_elements.h"
#include "state/array_strategy_state.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/module2_state.h"
#include "state/results.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"
#include "state/window_state.h"
#include "support/recording_host.h"

namespace {

using namespace Module2;

class ArrayElements : public testing::Test {
protected:
    void SetUp() override {
        // Each test starts with no wild cards, 50000 strategies, a freshly initialised collector
        // and the hand 1, 2, 14, 27, 40.
        Rules(false, false, 0);
        Window2::k_Strategies = 50000;
        Analyze_Initialize_Strategy_Genius();
        Deal({1, 2, 14, 27, 40});
    }
    // The rules, the strategy count and the hand's wild counts are shared globals, so they are
    // reset for the next test.
    void TearDown() override {
        Rules(false, false, 0);
        Window2::k_Strategies = 50000;
        Module1::HN_Deuces = 0;
        Module1::HN_Jokers = 0;
    }
    static void Rules(bool deuces, bool sevens, Integer jokers) {
        Module1::R_DucesWild = deuces;
        Module1::R_SevensWild = sevens;
        Module1::N_Jokers = jokers;
    }
    static void Deal(std::vector<Integer> cards) {
        for (int i = 1; i <= 5; ++i) Module1::D_cards(i) = cards[static_cast<std::size_t>(i - 1)];
    }
    // Files a deal whose best hold h has these values and wild count.
    static void File(Integer h, Int64 ev, Int64 mom, Int64 hit, Int64 weight, Integer wild = 0) {
        // phase serves as the deal's weight; Record_Deal_Genius files the deal under hold h, keyed
        // by its values.
        C_Best = h;
        C_EV(h) = ev;
        C_Mom(h) = mom;
        C_Hit(h) = hit;
        phase = weight;
        // The wild count goes in as deuces with no jokers.
        Module1::HN_Deuces = wild;
        Module1::HN_Jokers = 0;
        Record_Deal_Genius();
    }

    TestSupport::RecordingHost host;
};

TEST_F(ArrayElements, RoomFollowsStrategiesAndWildCards) {
    struct Case {
        Integer k;
        bool deuces, sevens;
        Integer jokers;
        Integer room;
    };
    // The expected rooms follow k × (w + 1) / 5 rounded down, with w the wild count of the rules:
    // deuces with k 7 give 7 × 3 / 5 = 4, and k 3,000,000 gives 2,000,000 / 5.
    const Case cases[] = {
        {50000, false, false, 0, 10000}, {50000, false, true, 0, 20000}, {50000, false, false, 1, 20000},
        {50000, true, false, 0, 30000},  {50000, false, false, 2, 30000}, {50000, false, false, 3, 40000},
        {50000, true, false, 1, 30000},  // deuces with a joker still take w = 2
        {50000, false, true, 1, 20000},  // sevens with a joker take w = 1
        {7, false, false, 0, 1},         {7, true, false, 0, 4},
        {1, false, false, 0, 0},         {0, false, false, 0, 0},  // held at 1
        {-5, true, false, 0, 0},         {3000000, false, false, 0, 400000},  // held at 2,000,000
    };
    for (const Case& c : cases) {
        Rules(c.deuces, c.sevens, c.jokers);
        Window2::k_Strategies = c.k;
        EXPECT_EQ(Strategy_Room_Genius(), c.room) << c.k << " " << c.deuces << c.sevens << c.jokers;
        Analyze_Initialize_Strategy_Genius();
        EXPECT_EQ(strategy_room, c.room);
        EXPECT_EQ(k_strategy_size, Window2::k_Strategies);
        // The element arrays take the strategy count as upper bound, the joker ones half of it.
        EXPECT_EQ(Module_Count::elem_EV.UBound(), Window2::k_Strategies);
        EXPECT_EQ(Module_Count::elem_EV_J.UBound(), static_cast<long>(Window2::k_Strategies * 0.5));
    }
}

TEST_F(ArrayElements, FirstDealMakesTheElementLaterOnesAddTheirWeight) {
    File(31, 800, 7, 3, 4);
    ASSERT_EQ(N_strategy_lastEV(31), 1);
    // The first deal makes element 1: its five card numbers, tab-separated, then their names.
    EXPECT_EQ(hand_Strategy(31, 1), "1\t2\t14\t27\t40\tAs2sAdAcAh");
    EXPECT_EQ(count(31, 1), 4);
    EXPECT_EQ(lastEV(31, 1), 800);
    EXPECT_EQ(lastMom(31, 1), 7);
    EXPECT_EQ(lastHit(31, 1), 3);

    Deal({13, 11, 26, 25, 39});
    // Other cards, same key: the weight grows to 4 + 24 = 28 and the first deal's text stays.
    File(31, 800, 7, 3, 24);
    EXPECT_EQ(N_strategy_lastEV(31), 1);
    EXPECT_EQ(count(31, 1), 28);
    EXPECT_EQ(hand_Strategy(31, 1), "1\t2\t14\t27\t40\tAs2sAdAcAh");

    File(31, 800, 8, 3, 12);  // other moment
    File(31, 800, 7, 4, 12);  // other hit
    File(30, 800, 7, 3, 12);  // other hold
    File(0, 1, 1, 1, 12);     // discarding all collects like any hold
    // Hold 31 now has three elements, the second being the deal in place when the moment-8 key was
    // filed.
    EXPECT_EQ(N_strategy_lastEV(31), 3);
    EXPECT_EQ(hand_Strategy(31, 2), "13\t11\t26\t25\t39\tKsJsKdQdKc");
    EXPECT_EQ(N_strategy_lastEV(30), 1);
    EXPECT_EQ(N_strategy_lastEV(0), 1);
    EXPECT_EQ(N_strategy_lastEV(32), 0);
    // The total weight sums every filed deal across holds: 4 + 24 and four deals of 12.
    EXPECT_EQ(Element_Weights_Genius(), 4 + 24 + 12 * 4);
    // No hold filled, so no message.
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ArrayElements, WildCountJoinsTheKeyOnlyInWildGames) {
    File(5, 100, 1, 1, 4, 0);
    // Without wild cards in the rules the wild count 1 is ignored, so both deals land on one
    // element of weight 8.
    File(5, 100, 1, 1, 4, 1);  // no wild cards in the game: the same element
    EXPECT_EQ(N_strategy_lastEV(5), 1);
    EXPECT_EQ(count(5, 1), 8);

    Rules(true, false, 0);
    Analyze_Initialize_Strategy_Genius();
    File(5, 100, 1, 1, 4, 0);
    File(5, 100, 1, 1, 4, 1);
    // With deuces wild, wild counts 0 and 1 make two elements; the third deal adds to the second.
    File(5, 100, 1, 1, 4, 1);
    ASSERT_EQ(N_strategy_lastEV(5), 2);
    EXPECT_EQ(lastNWild(5, 1), 0);
    EXPECT_EQ(lastNWild(5, 2), 1);
    EXPECT_EQ(count(5, 2), 8);

    // The jokers of the hand count as wild cards too.
    C_Best = 5;
    Module1::HN_Deuces = 0;
    Module1::HN_Jokers = 1;
    phase = 12;
    Make_Chart_Genius_DW();
    // One joker counts as one wild card, so the deal adds 12 to the wild-1 element: 8 + 12 = 20.
    EXPECT_EQ(count(5, 2), 20);
    // The plain collector leaves the wild count out.
    Make_Chart_Genius();
    // Ignoring the wild count, the deal matches element 1: 4 + 12 = 16.
    EXPECT_EQ(count(5, 1), 16);
}

TEST_F(ArrayElements, FullHoldShowsItsMessageOncePerHoldAndRun) {
    // Strategy count 1 gives room 0, so every new key is refused.
    Window2::k_Strategies = 1;  // room 0
    Analyze_Initialize_Strategy_Genius();
    File(12, 1, 0, 0, 4);
    File(12, 2, 0, 0, 4);
    File(3, 2, 0, 0, 4);
    EXPECT_EQ(N_strategy_lastEV(12), 0);
    EXPECT_EQ(N_strategy_lastEV(3), 0);
    // Hold 12 failed twice but reported once; the message names the strategy count and the hold.
    EXPECT_EQ(host.messages, (std::vector<std::string>{"Over 1 Strategies in Make_Chart, maxStr:12",
                                                       "Over 1 Strategies in Make_Chart, maxStr:3"}));
    Analyze_Initialize_Strategy_Genius();
    File(12, 1, 0, 0, 4);
    // A new initialisation lets hold 12 report again.
    EXPECT_EQ(host.messages.size(), 3u);

    // Ten strategies give room 2: hold 9 takes two keys and refuses the third.
    Window2::k_Strategies = 10;  // room 2
    Analyze_Initialize_Strategy_Genius();
    File(9, 1, 0, 0, 4);
    File(9, 2, 0, 0, 4);
    File(9, 3, 0, 0, 4);
    File(9, 2, 0, 0, 12);  // a recorded situation of a full hold still gains
    EXPECT_EQ(N_strategy_lastEV(9), 2);
    // The second element gains despite the full hold: 4 + 12 = 16.
    EXPECT_EQ(count(9, 2), 16);
    EXPECT_EQ(host.messages.back(), "Over 10 Strategies in Make_Chart, maxStr:9");
    EXPECT_EQ(host.messages.size(), 4u);
}

TEST_F(ArrayElements, InitialisingAgainForgetsEveryElement) {
    File(7, 5, 5, 5, 4);
    File(8, 5, 5, 5, 4);
    Analyze_Initialize_Strategy_Genius();
    // Holds 0 to 32 all lose their elements, and the weights of hold 7 are emptied too.
    for (Integer h = 0; h <= 32; ++h) EXPECT_EQ(N_strategy_lastEV(h), 0);
    EXPECT_EQ(count.Size(7), 0);
    File(7, 5, 5, 5, 12);
    EXPECT_EQ(count(7, 1), 12);
}

// The hashed lookup finds what a search of the hold's elements in recorded
// order finds, in a game whose key holds the wild count.
TEST_F(ArrayElements, LookupAgreesWithALinearSearch) {
    Rules(false, false, 2);
    // Two jokers make the wild count part of the key.
    Analyze_Initialize_Strategy_Genius();
    struct Elem {
        Int64 ev, mom, hit;
        Integer wild;
        Int64 weight;
    };
    std::vector<std::vector<Elem>> model(32);
    // A fixed seed makes every run file the same deals.
    std::mt19937 gen(11);
    // Six values, including ±2^40 to reach past 32 bits, give at most 6 × 6 × 6 × 3 = 648 keys per
    // hold, far below the room of 30000, so no deal is refused and repeats are frequent.
    const Int64 values[] = {0, -1, 1, 3, 1LL << 40, -(1LL << 40)};
    auto pick = [&] { return values[gen() % 6]; };
    for (int deal = 0; deal < 20000; ++deal) {
        const Integer h = static_cast<Integer>(gen() % 32);
        const Int64 ev = pick(), mom = pick(), hit = pick();
        const Integer wild = static_cast<Integer>(gen() % 3);
        const Int64 w = 1 + static_cast<Int64>(gen() % 24);
        File(h, ev, mom, hit, w, wild);
        // The model adds to the first equal key or appends, keeping elements in recorded order.
        auto& list = model[static_cast<std::size_t>(h)];
        bool found = false;
        for (Elem& e : list)
            if (e.ev == ev && e.mom == mom && e.hit == hit && e.wild == wild) {
                e.weight += w;
                found = true;
                break;
            }
        if (!found) list.push_back({ev, mom, hit, wild, w});
    }
    for (Integer h = 0; h < 32; ++h) {
        const auto& list = model[static_cast<std::size_t>(h)];
        ASSERT_EQ(N_strategy_lastEV(h), static_cast<Integer>(list.size()));
        for (std::size_t i = 0; i < list.size(); ++i) {
            // The collector's element indexes start at 1.
            const long j = static_cast<long>(i) + 1;
            EXPECT_EQ(count(h, j), list[i].weight);
            EXPECT_EQ(lastEV(h, j), list[i].ev);
            EXPECT_EQ(lastMom(h, j), list[i].mom);
            EXPECT_EQ(lastHit(h, j), list[i].hit);
            EXPECT_EQ(lastNWild(h, j), list[i].wild);
        }
    }
}

}  // namespace
