// The hand-id map of every natural-card game, loaded through the rule loader
// (which clears the map first), against the game's own evaluator: every hand
// of the deck, at every high-pair rank the game lets the user choose, gets an
// id that the game's setter mapped to one of its paying rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "state/game_state.h"
#include "state/hand_state.h"
#include "support/natural_games.h"
#include "support/oracle.h"

namespace {

using namespace TestSupport;

// The games whose high-pair rank the user may change ("Specify HighPair
// Rank..."); the others are played at their setter's rank only.
bool HighPairIsAnOption(int game) {
    static constexpr int kGames[] = {43, 44, 45, 57, 58, 60, 63, 72};
    return std::find(std::begin(kGames), std::end(kGames), game) != std::end(kGames);
}

// One case per game, so the games run side by side.
class HandIdMap : public ::testing::TestWithParam<NaturalGame> {};

TEST_P(HandIdMap, EveryIdTheEvaluatorReturnsHasARowOfTheGame) {
    const NaturalGame g = GetParam();
    ASSERT_TRUE(LoadNaturalGame(g.game));
    const GameEvaluator evaluator = EvaluatorOfGame(g.game);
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
        ForEachHand([&] {
            evaluator.classify();
            const Integer id = Module1::HRank;
            const Integer row = id >= 0 && id <= Module1::kMaxHandId ? Module1::InvRH(id) : 0;
            if (row < 1 || row > lastPaid) ++unmapped[id];
        });
        for (const auto& [id, hands] : unmapped)
            ADD_FAILURE() << "game " << g.game << ", high-pair rank " << hp << ": id " << id << " ("
                          << hands << " hands) has no row";
    }
}

INSTANTIATE_TEST_SUITE_P(NaturalGames, HandIdMap, ::testing::ValuesIn(kNaturalGames),
                         [](const ::testing::TestParamInfo<NaturalGame>& info) {
                             return "Game" + std::to_string(info.param.game);
                         });

}  // namespace
