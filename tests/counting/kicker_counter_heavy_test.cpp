// The kicker-bonus counter against brute force over every worked deal and
// over the random deals of games 1-9 and of all nine flags.
#include <gtest/gtest.h>

#include <iterator>

#include "kicker_counter_cases.h"

namespace {

using namespace KickerCounterCases;

TEST(KickerCounterHeavy, WorkedDealsAgreeWithBruteForce) { CheckWorkedDeals(std::size(kWorked)); }

class KickerCounterRulesHeavy : public ::testing::TestWithParam<Rules> {};

TEST_P(KickerCounterRulesHeavy, RandomDealsAgreeWithBruteForce) { CheckRandomDeals(GetParam(), 25); }

INSTANTIATE_TEST_SUITE_P(, KickerCounterRulesHeavy, ::testing::ValuesIn(GameRuleSets()), ParamName);

}  // namespace
