// Every family of draw counters under the first rule set of its row in the
// conformance table: a few seeded deals, against brute force and adding up.
#include <gtest/gtest.h>

#include "support/counter_conformance.h"

namespace {

using TestSupport::ConformanceFamilies;

using Case = TestSupport::ConformanceCase;  // family, rule set

class CounterConformance : public ::testing::TestWithParam<Case> {};

TEST_P(CounterConformance, SeededDealsAgreeWithBruteForceAndAddUp) {
    const auto& [f, r] = GetParam();
    const auto& family = ConformanceFamilies()[f];
    EXPECT_EQ(TestSupport::FirstConformanceFault(family, family.rules[r], 3, 1000 * f + r + 1), "");
}

INSTANTIATE_TEST_SUITE_P(, CounterConformance, ::testing::ValuesIn(TestSupport::ConformanceQuickCases()),
                         [](const auto& info) { return TestSupport::ConformanceCaseName(info.param); });

}  // namespace
