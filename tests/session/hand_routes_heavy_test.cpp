// The hand window's ordinary road of the kicker games 1-9 and the
// qualified-rank games 51-54, from five cards to the counts of every hold:
// the route's hand driver against brute force on a plain deal and on a deal
// where the game splits its rows (dealt quads with a low kicker in games 1-9,
// dealt aces and eights in games 51-54). The hand window's own test shows a
// few of these games through the window.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "session/routes.h"
#include "state/hand_state.h"
#include "support/counter_checks.h"
#include "support/natural_games.h"
#include "support/oracle.h"

namespace {

class HandRoutesHeavy : public ::testing::TestWithParam<int> {};

TEST_P(HandRoutesHeavy, ServedGamesCountWhatBruteForceCounts) {
    const Integer game = GetParam();
    const std::array<Integer, 5> plain = {1, 9, 26, 28, 49};
    const std::array<Integer, 5> split =
        game <= 9 ? std::array<Integer, 5>{1, 3, 14, 27, 40} : std::array<Integer, 5>{1, 14, 8, 21, 40};
    TestSupport::StartCountingRun();
    ASSERT_TRUE(TestSupport::LoadNaturalGame(game));
    const Session::HandDriver driver = Session::RouteFor(game).hand;
    ASSERT_NE(driver, nullptr) << game;
    for (const std::array<Integer, 5>& deal : {plain, split}) {
        for (int i = 1; i <= 5; ++i) Module1::D_cards(i) = deal[static_cast<std::size_t>(i - 1)];
        driver();
        EXPECT_EQ(TestSupport::FirstDifferenceFromBruteForce(TestSupport::EvaluatorOfGame(game)), "")
            << "game " << game << " deal " << TestSupport::DealText();
    }
}

INSTANTIATE_TEST_SUITE_P(Games, HandRoutesHeavy, ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 51, 52, 53, 54));

}  // namespace
