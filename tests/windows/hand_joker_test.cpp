// "Analyze" by the ordinary method in "Joker Wild": the list shows, for
// every hold, the draws from the 48 unseen cards per paytable row as the
// brute-force oracle counts them, with and without the joker dealt.
#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "counting/holds.h"
#include "counting/results.h"
#include "hand_fixture.h"
#include "platform/format.h"
#include "support/oracle.h"
#include "windows/window1_hand.h"

namespace {

using HandTest::HandWindow;

int PatternOf(const QString& holdText) {
    std::uint8_t mask = 0;
    for (int p = 0; p < 5; ++p) {
        if (holdText[p] != '-') mask |= static_cast<std::uint8_t>(1u << p);
    }
    return Holds::PatternOfMask(mask);
}

double Number(const QString& text) { return Fmt::Val(text.toStdString()); }

TEST_F(HandWindow, JokerWildShowsTheDrawsTheOracleCounts) {
    ordinaryMethod();
    selectGame(14);
    // The joker with four to a royal, then five natural cards.
    for (const std::array<Integer, 5>& deal : {std::array<Integer, 5>{53, 10, 11, 12, 13},
                                               std::array<Integer, 5>{1, 9, 26, 28, 49}}) {
        SCOPED_TRACE(deal[0]);
        key(Qt::Key_C);
        for (Integer c : deal) press(c);
        analyze();
        ASSERT_EQ(host.messages, std::vector<std::string>{});
        const Integer n = Module1::N_HandswithReturn;
        ASSERT_EQ(headings().size(), n + 4);
        // The oracle's final hands per hand id, each on the row that pays
        // its id; in this game a hand with the joker is paid as its id says.
        const std::vector<TestSupport::DrawCounts> oracle =
            TestSupport::CountAllHolds(TestSupport::EvaluatorOfGame(14));
        std::set<int> seen;
        double previousEV = 1e9;
        for (int r = 0; r < 32; ++r) {
            SCOPED_TRACE(r);
            const int h = PatternOf(listCell(r, 0));
            ASSERT_GE(h, 0);
            seen.insert(h);
            const TestSupport::DrawCounts& o = oracle[static_cast<std::size_t>(h)];
            std::vector<Int64> rows(static_cast<std::size_t>(n + 1));
            for (Integer id = 0; id <= Module1::kMaxHandId; ++id) {
                if (o.byId(id) == 0) continue;
                const Integer row = Module1::InvRH(id);
                ASSERT_TRUE(row >= 1 && row <= n) << "hand id " << id;
                rows[static_cast<std::size_t>(row)] += o.byId(id);
            }
            EXPECT_EQ(Number(listCell(r, 3)), static_cast<double>(o.draws));
            double pays = 0;
            for (Integer j = 1; j <= n; ++j) {
                const Int64 count = rows[static_cast<std::size_t>(j)];
                EXPECT_EQ(Number(listCell(r, static_cast<int>(j) + 3)), static_cast<double>(count)) << "row " << j;
                pays += Module1::RHO(j) * static_cast<double>(count);
            }
            const double ev = pays / static_cast<double>(o.draws);
            EXPECT_NEAR(Number(listCell(r, 1)), ev, std::max(1e-5, std::fabs(ev) * 1e-6));
            EXPECT_LE(ev, previousEV + 1e-12);
            previousEV = ev;
        }
        EXPECT_EQ(seen.size(), 32u);
    }
}

}  // namespace
