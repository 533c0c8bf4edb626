// The hand-id map of every natural-card game over seeded random hands; the
// heavy tests walk every hand of the deck.
#include <gtest/gtest.h>

#include <cstdint>

#include "hand_id_map_check.h"
#include "platform/platform.h"
#include "support/counter_checks.h"

namespace {

using TestSupport::NaturalGame;

// One case per game, so the games run side by side.
class HandIdMap : public ::testing::TestWithParam<NaturalGame> {};

TEST_P(HandIdMap, TheIdOfEveryRandomHandHasARowOfTheGame) {
    HandIdMapCheck::ExpectEveryIdHasARow(GetParam(), [&](const std::function<void()>& visit) {
        Platform::SeedRandom(3300 + static_cast<std::uint64_t>(GetParam().game));
        for (int hand = 0; hand < 3000; ++hand) {
            TestSupport::DealRandomHand();
            visit();
        }
    });
}

INSTANTIATE_TEST_SUITE_P(NaturalGames, HandIdMap, ::testing::ValuesIn(TestSupport::kNaturalGames),
                         HandIdMapCheck::GameName);

}  // namespace
