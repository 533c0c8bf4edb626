#pragma once
// What the one-joker counter tests share: game 14 loaded with the tables the
// counters read, and deals written as card texts ("Ts", "2c", "Jk" for the
// joker).
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "counting/dead_cards.h"
#include "counting/sf_windows.h"
#include "joker/joker_tables.h"
#include "rules/rule_loading.h"
#include "state/deal_state.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/rule_maps.h"
#include "support/counter_checks.h"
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
    TestSupport::RecordingHost host_;
};

}  // namespace JokerTest
