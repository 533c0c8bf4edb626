#pragma once
// The hand-id map of a natural-card game, loaded through the rule loader
// (which clears the map first), against the game's own evaluator: every hand
// a walk visits, at every high-pair rank the game lets the user choose, gets
// an id that the game's setter mapped to one of its paying rows. Shared by the
// quick test (seeded random hands) and the heavy one (every hand of the deck).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "state/hand_state.h"
#include "support/natural_games.h"
#include "support/oracle.h"

namespace HandIdMapCheck {

// The games whose high-pair rank the user may change ("Specify HighPair
// Rank..."); the others are played at their setter's rank only.
inline bool HighPairIsAnOption(int game) {
    static constexpr int kGames[] = {43, 44, 45, 57, 58, 60, 63, 72};
    return std::find(std::begin(kGames), std::end(kGames), game) != std::end(kGames);
}

// Calls its argument once for every hand it puts into D_cards.
using HandWalk = std::function<void(const std::function<void()>&)>;

inline void ExpectEveryIdHasARow(const TestSupport::NaturalGame& g, const HandWalk& walk) {
    ASSERT_TRUE(TestSupport::LoadNaturalGame(g.game));
    const TestSupport::GameEvaluator evaluator = TestSupport::EvaluatorOfGame(g.game);
    ASSERT_TRUE(evaluator.classify);
    const Integer n = Module1::N_HandswithReturn;
    // The quad-crush games count nothing in their last row.
    const Integer lastPaid = g.game == 71 || g.game == 72 ? n - 1 : n;

    std::vector<Integer> ranks{Module1::HighPair};
    if (HighPairIsAnOption(g.game))
        for (Integer hp = 0; hp <= 13; ++hp)
            if (hp != Module1::HighPair) ranks.push_back(hp);
    for (Integer hp : ranks) {
        Module1::HighPair = hp;
        std::map<Integer, Int64> unmapped;  // id -> hands
        walk([&] {
            evaluator.classify();
            const Integer id = Module1::HRank;
            const Integer row = id >= 0 && id <= Module1::kMaxHandId ? Module1::InvRH(id) : 0;
            if (row < 1 || row > lastPaid) ++unmapped[id];
        });
        for (const auto& [id, hands] : unmapped)
            ADD_FAILURE() << "game " << g.game << ", high-pair rank " << hp << ": id " << id << " (" << hands
                          << " hands) has no row";
    }
}

inline std::string GameName(const ::testing::TestParamInfo<TestSupport::NaturalGame>& info) {
    return "Game" + std::to_string(info.param.game);
}

}  // namespace HandIdMapCheck
