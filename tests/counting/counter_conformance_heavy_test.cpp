// The conformance table with many seeded deals per rule set (a few hundred
// under each game's own rules).
#include <gtest/gtest.h>

#include <vector>

#include "support/counter_conformance.h"

namespace {

using TestSupport::ConformanceFamilies;

using Case = TestSupport::ConformanceCase;  // family, rule set

class CounterConformanceHeavy : public ::testing::TestWithParam<Case> {};

TEST_P(CounterConformanceHeavy, ManySeededDealsAgreeWithBruteForceAndAddUp) {
    const auto& [f, r] = GetParam();
    const auto& family = ConformanceFamilies()[f];
    const auto& rules = family.rules[r];
    EXPECT_EQ(TestSupport::FirstConformanceFault(family, rules, rules.heavyDeals, 77000 + 1000 * f + r), "");
}

INSTANTIATE_TEST_SUITE_P(, CounterConformanceHeavy, ::testing::ValuesIn(TestSupport::ConformanceCases()),
                         [](const auto& info) { return TestSupport::ConformanceCaseName(info.param); });

}  // namespace
