// Games 15 and 16 by their own drivers against brute force over the 53-card
// deck: every hold of worked and random deals per paytable row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "joker/joker_driver.h"
#include "joker_fixture.h"
#include "state/hand_state.h"
#include "support/counter_checks.h"
#include "support/deal_tally.h"
#include "support/oracle.h"

namespace {

using JokerTest::Cards;
using JokerTest::Deal;
using JokerTest::kWorkedDeals;
using JokerTest::Put;
using JokerTest::RandomDeals;
using JokerTest::Text;

class JokerDriverHeavy : public JokerTest::JokerWild {};

// "Joker Wild": the worked deals and a hundred random ones against brute
// force, half of the random ones holding the joker.
TEST_F(JokerDriverHeavy, EveryHoldOfEveryDealCountsWhatBruteForceCounts) {
    EXPECT_GE(ExpectEveryHoldOfTheDealsCountsWhatBruteForceCounts(100), 50);
}

// Games 15 and 16 by their own drivers, one after the other in one run:
// every hold of worked and random deals per paytable row, all draws and
// those with the joker. Every joker category of these games has a row of its
// own, so the rows check each category.
TEST_F(JokerDriverHeavy, TheSplitMembersCountWhatBruteForceCounts) {
    const struct {
        Integer game;
        void (*driver)();
        unsigned seed;
    } kMembers[] = {{15, Module_Count::Seek_Strategy_JK, 1501}, {16, Module_Count::Seek_Strategy_JX, 1601}};
    const char* const kSplitDeals[] = {
        "2d 7c 9d Jh Kc", "7s 7d 7c 7h 2c", "Js Qs Jk 2d 7c", "9s 9d 9c Jk 7c", "2s 3s Ts Ks Kh",
        "7s 8s Kd 2c Jk", "Qs Qd 3c Jk 7c", "5s 6d Kc Kd Jk", "Td Jd Qd Kd Jk", "As Ad 5s 4c 5h",
        "Ks Kd Kc 5d 7c", "3s 4d 4c 4h 8d", "Jk Qs Qd Qc Qh", "As Ad Ac Jk Ks",
    };
    for (const auto& m : kMembers) {
        SCOPED_TRACE("game " + std::to_string(m.game));
        JokerTest::LoadJokerGame(m.game);
        std::vector<Cards> deals;
        for (const char* text : kWorkedDeals) deals.push_back(Deal(text));
        for (const char* text : kSplitDeals) deals.push_back(Deal(text));
        for (const Cards& d : RandomDeals(m.seed, 100)) deals.push_back(d);
        const std::vector<TestSupport::DealTally> tallies =
            TestSupport::TallyDeals(deals, TestSupport::EvaluatorOfGame(m.game), 1);
        int withJoker = 0;
        for (std::size_t d = 0; d < deals.size(); ++d) {
            Put(deals[d]);
            m.driver();
            withJoker += Module1::HN_Jokers;
            ASSERT_EQ(TestSupport::FirstJokerHoldDifference(tallies[d]), "") << Text(deals[d]);
            ASSERT_EQ(host_.messages, std::vector<std::string>{}) << Text(deals[d]);
        }
        EXPECT_GE(withJoker, 50);
    }
}

}  // namespace
