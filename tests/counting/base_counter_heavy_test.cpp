// The base counter against brute force over every worked deal in games 1-3
// and over the random deals of every rule set it serves.
#include <gtest/gtest.h>

#include <iterator>

#include "base_counter_cases.h"

namespace {

using namespace BaseCounterCases;

class BaseCounterWorkedDealsHeavy : public ::testing::TestWithParam<int> {};

TEST_P(BaseCounterWorkedDealsHeavy, AgreeWithBruteForce) { CheckWorkedDeals(GetParam(), std::size(kWorked)); }

INSTANTIATE_TEST_SUITE_P(Games, BaseCounterWorkedDealsHeavy, ::testing::Values(1, 2, 3));

class BaseCounterRulesHeavy : public ::testing::TestWithParam<RuleSet> {};

TEST_P(BaseCounterRulesHeavy, RandomDealsAgreeWithBruteForce) {
    CheckRandomDeals(GetParam(), GetParam().randomDeals);
}

INSTANTIATE_TEST_SUITE_P(, BaseCounterRulesHeavy, ::testing::ValuesIn(RuleSets()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
