#pragma once
// What the one-joker counter tests share: game 14 loaded with the tables the
// counters read, and deals written as card texts ("Ts", "2c", "Jk" for the
// joker).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

#include "counting/dead_cards.h"
#include "counting/sf_windows.h"
#include "joker/joker_driver.h"
#include "joker/joker_tables.h"
#include "rules/rule_loading.h"
#include "state/deal_state.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/rule_maps.h"
#include "support/counter_checks.h"
#include "support/deal_tally.h"
#include "support/oracle.h"
#include "support/recording_host.h"

namespace JokerTest {

constexpr Integer kJoker = 53;

// Card number of a text: rank A 2..9 T J Q K, suit s d c h; "Jk" the joker.
inline Integer Card(const std::string& t) {
    if (t == "Jk") return kJoker;
    const std::string ranks = "A23456789TJQK", suits = "sdch";
    const auto r = ranks.find(t.at(0));
    const auto s = suits.find(t.at(1));
    if (r == std::string::npos || s == std::string::npos) {
        ADD_FAILURE() << "no card: " << t;
        return 0;
    }
    return static_cast<Integer>(13 * s + r + 1);
}

// "Ts Js Jk 4c 2h" into D_cards(1..5).
inline std::array<Integer, 5> Deal(const std::string& text) {
    std::array<Integer, 5> cards{};
    std::size_t at = 0;
    for (int i = 0; i < 5; ++i) {
        while (at < text.size() && text[at] == ' ') ++at;
        cards[static_cast<std::size_t>(i)] = Card(text.substr(at, 2));
        at += 2;
    }
    for (int i = 1; i <= 5; ++i) Module1::D_cards(i) = cards[static_cast<std::size_t>(i - 1)];
    return cards;
}

using Cards = std::array<Integer, 5>;

inline std::string Text(const Cards& d) {
    std::string s;
    for (Integer c : d) s += std::to_string(c) + " ";
    return s;
}

inline void Put(const Cards& d) {
    for (int i = 1; i <= 5; ++i) Module1::D_cards(i) = d[static_cast<std::size_t>(i - 1)];
}

// Deals worked by hand for the counters, each with the joker where it has it.
inline const char* const kWorkedDeals[] = {
    "2c 7d 9h Js Kc", "As Ks Qs Js Ts", "5s 5d 5c 5h 9d", "As Ad Ac Ah Ks", "2c 7d 9h Js Jk", "7s 7d 7c 7h 5d",
    "Ts Td Tc Th Ac", "Ah Ad Ac 7s 2h", "Ks Kh 7d 4c 2s", "Ks Kh Kd 4c 2s", "Ts Js Qs 4c 2h", "Qs Js Ks As 2h",
    "Ah 5h 9s Kd 8c", "Td Jc 3s 4s 5s", "Ts Js Jk 4c 2h", "Ks Kh Jk 4c 2h", "2h 3h 4h As 6h", "9c Tc Jc Kc 8d",
    "As 2d 4c 3h 3s", "5h 5c 9d 5s 9c", "7c 7d 7h Jk 2d", "Ts Js Qs Jk 9d", "Jk As Ks Qs Js", "Jk 7s 7d 7c 7h",
};

// Random deals of the 53-card deck, half of them holding the joker, some of
// them drawn from a few neighbouring ranks and two suits, where straights,
// flushes and repeated ranks crowd.
inline std::vector<Cards> RandomDeals(unsigned seed, int count) {
    std::mt19937 rng(seed);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::vector<Cards> deals;
    for (int i = 0; i < count; ++i) {
        std::vector<Integer> pool;
        if (i % 3 == 0) {
            const int low = pick(1, 9), suit = pick(1, 4), other = pick(1, 4);
            for (int r = low; r <= low + 5; ++r)
                for (int s : {suit, other}) pool.push_back(13 * (s - 1) + (r > 13 ? r - 13 : r));
            std::sort(pool.begin(), pool.end());
            pool.erase(std::unique(pool.begin(), pool.end()), pool.end());
        } else {
            for (Integer c = 1; c <= 52; ++c) pool.push_back(c);
        }
        std::shuffle(pool.begin(), pool.end(), rng);
        Cards d{pool[0], pool[1], pool[2], pool[3], pool[4]};
        if (i % 2 == 1) d[static_cast<std::size_t>(pick(0, 4))] = kJoker;
        deals.push_back(d);
    }
    return deals;
}

// Loads one of the one-joker games 14-16 with the tables its counters read.
inline void LoadJokerGame(Integer game) {
    TestSupport::StartCountingRun();
    Module_Investigating::Set_K_SF_J();
    Module_Count_J::Set_C_Variation_J();
    Module_Count::gamekind = game;
    ASSERT_TRUE(Module1::Set_Rule_Batch());
    Module_Count_J::V_Showstatus = 0;
    Module_Count_J::C_Count_J.Clear();
}

// The card numbers of a set of four, for a failure message.
inline std::string Where(const int (&a)[4]) {
    return std::to_string(a[0]) + " " + std::to_string(a[1]) + " " + std::to_string(a[2]) + " " + std::to_string(a[3]);
}

// Enters every set of four naturals (ascending card numbers a) in turn at
// positions 1..4 of Module_Count::D, E, nothing dead, and calls visit(a); a
// false return stops the walk.
template <class Visit>
void ForEachFourNaturals(Visit visit) {
    Module_Count::Discards.Clear();  // nothing dead: the kept cards are out of the matrix
    int a[4];
    for (a[0] = 1; a[0] <= 49; ++a[0])
        for (a[1] = a[0] + 1; a[1] <= 50; ++a[1])
            for (a[2] = a[1] + 1; a[2] <= 51; ++a[2])
                for (a[3] = a[2] + 1; a[3] <= 52; ++a[3]) {
                    for (int i = 0; i < 4; ++i) {
                        Module_Count::D(i + 1) = (a[i] - 1) % 13 + 1;
                        Module_Count::E(i + 1) = (a[i] - 1) / 13 + 1;
                    }
                    if (!visit(a)) return;
                }
}

class JokerWild : public ::testing::Test {
protected:
    void SetUp() override { LoadJokerGame(14); }

    // The worked deals and `randomDeals` random ones, with and without the
    // joker, one after the other in one run (so each deal also starts from
    // what the one before it left): every hold of each by the driver of
    // "Joker Wild" against brute force. Returns how many held the joker.
    int ExpectEveryHoldOfTheDealsCountsWhatBruteForceCounts(int randomDeals) {
        std::vector<Cards> deals;
        for (const char* text : kWorkedDeals) deals.push_back(Deal(text));
        for (const Cards& d : RandomDeals(1401, randomDeals)) deals.push_back(d);
        const std::vector<TestSupport::DealTally> tallies =
            TestSupport::TallyDeals(deals, TestSupport::EvaluatorOfGame(14), 1);
        int withJoker = 0;
        for (std::size_t d = 0; d < deals.size(); ++d) {
            Put(deals[d]);
            Module_Count::Seek_Strategy_JW();
            withJoker += Module1::HN_Jokers;
            EXPECT_EQ(TestSupport::FirstJokerHoldDifference(tallies[d]), "") << Text(deals[d]);
            EXPECT_EQ(host_.messages, std::vector<std::string>{}) << Text(deals[d]);
            if (::testing::Test::HasFailure()) break;
        }
        return withJoker;
    }

    TestSupport::RecordingHost host_;
};

}  // namespace JokerTest
