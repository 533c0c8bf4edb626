// The high-pair counters against brute force over the worked hold of every
// case and over 19 seeded random deals of every set.
#include <gtest/gtest.h>

#include "high_pair_counter_cases.h"

namespace {

using namespace HighPairCounterCases;

TEST(HighPairCounterHeavy, WorkedHoldsAgreeWithBruteForce) { CheckWorkedHolds(1); }

class HighPairCounterDealsHeavy : public ::testing::TestWithParam<RandomSet> {};

TEST_P(HighPairCounterDealsHeavy, AgreeWithBruteForce) { CheckRandomDeals(GetParam(), 19); }

INSTANTIATE_TEST_SUITE_P(, HighPairCounterDealsHeavy, ::testing::ValuesIn(RandomSets()), SetName);

}  // namespace
