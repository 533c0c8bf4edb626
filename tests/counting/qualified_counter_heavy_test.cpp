// The qualified-quads counter against brute force over every worked deal and
// over the random deals of games 51 and 52 and of every rule set.
#include <gtest/gtest.h>

#include <iterator>

#include "qualified_counter_cases.h"

namespace {

using namespace QualifiedCounterCases;

TEST(QualifiedQuadsCounterHeavy, WorkedDealsAgreeWithBruteForce) { CheckWorkedDeals(std::size(kWorked)); }

class QualifiedQuadsCounterRulesHeavy : public ::testing::TestWithParam<RuleSet> {};

TEST_P(QualifiedQuadsCounterRulesHeavy, RandomDealsAgreeWithBruteForce) { CheckRandomDeals(GetParam(), 35); }

INSTANTIATE_TEST_SUITE_P(, QualifiedQuadsCounterRulesHeavy, ::testing::ValuesIn(AllRuleSets()), ParamName);

}  // namespace
