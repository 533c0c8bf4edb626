// The hand-id map of every natural-card game over every hand of the deck.
#include <gtest/gtest.h>

#include "hand_id_map_check.h"
#include "support/oracle.h"

namespace {

using TestSupport::NaturalGame;

// One case per game, so the games run side by side.
class HandIdMapHeavy : public ::testing::TestWithParam<NaturalGame> {};

TEST_P(HandIdMapHeavy, EveryIdTheEvaluatorReturnsHasARowOfTheGame) {
    HandIdMapCheck::ExpectEveryIdHasARow(
        GetParam(), [](const std::function<void()>& visit) { TestSupport::ForEachHand(visit); });
}

INSTANTIATE_TEST_SUITE_P(NaturalGames, HandIdMapHeavy, ::testing::ValuesIn(TestSupport::kNaturalGames),
                         HandIdMapCheck::GameName);

}  // namespace
