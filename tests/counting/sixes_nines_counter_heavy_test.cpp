// Every worked deal of the 96B and 96D counters, from the case's hold up and
// every paytable row, against brute force: under the case's rules and with
// every flag the counters read set.
#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>

#include "sixes_nines_cases.h"
#include "support/oracle.h"

namespace {

using namespace SixesNinesCases;

void CheckWorkedDeals(const Family& family, std::span<const WorkedCase> cases) {
    TestSupport::StartCountingRun();
    const auto game = TestSupport::EvaluatorOfGame(family.game);
    std::set<std::string> seen;
    for (const auto& w : cases) {
        for (const Rules rules : {w.rules, Rules{kAll, w.rules.xyz}}) {
            const std::string name = std::string(w.hand) + " hold " + std::to_string(w.hold) + " " + Name(family, rules);
            if (!seen.insert(name).second) continue;
            Load(family, rules);
            Deal(w.hand);
            family.seek();
            EXPECT_EQ(TestSupport::FirstDifferenceFromBruteForce(game, w.hold), "") << name;
        }
    }
}

TEST(SixesNinesBonusCounterHeavy, WorkedDealsAgreeWithBruteForce) { CheckWorkedDeals(k96B, kWorked96B); }

TEST(AcesKingsBonusCounterHeavy, WorkedDealsAgreeWithBruteForce) { CheckWorkedDeals(k96D, kWorked96D); }

}  // namespace
