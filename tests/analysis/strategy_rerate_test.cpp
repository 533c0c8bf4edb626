// Re-rating and adoption of a strategy held in the element store: a small
// planted store of real deals valued by the game's own driver, and a
// stand-in driver where only the bookkeeping matters (caps, progress).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/analysis_setup.h"
#include "analysis/chart_files.h"
#include "analysis/game_analysis.h"
#include "analysis/strategy_rerate.h"
#include "counting/dead_cards.h"
#include "counting/seek_strategy.h"
#include "platform/format.h"
#include "rules/cards.h"
#include "rules/catalogue.h"
#include "rules/rule_loading.h"
#include "session/startup.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/results.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"
#include "state/totals.h"
#include "state/window_state.h"
#include "strategy_build_checks.h"
#include "stub_driver.h"
#include "support/recording_host.h"
#include "text_files.h"

namespace {

using namespace Module_Count;

struct Totals {
    std::vector<double> rows;
    std::vector<double> kept;
    bool operator==(const Totals&) const = default;
};

Totals TakeTotals() {
    Totals t;
    for (Integer r = 1; r <= Module1::N_HandswithReturn; ++r) {
        t.rows.push_back(Total_Count(r));
        for (Integer c = 0; c <= 5; ++c) t.kept.push_back(Total_Count_d(r, c));
    }
    return t;
}

// Deals of varied kinds: nothing, a high card, pairs, draws, a pat hand.
const std::vector<std::vector<Integer>> kDeals = {
    {3, 17, 32, 47, 10},  // 3s 4d 6c 8h Ts
    {1, 15, 29, 45, 10},  // As 2d 3c 6h Ts
    {11, 24, 33, 46, 2},  // Js Jd 7c 7h 2s
    {2, 3, 4, 5, 45},     // 2s 3s 4s 5s 6h
    {10, 11, 12, 13, 1},  // Ts Js Qs Ks As
    {9, 22, 35, 48, 5},   // 9s 9d 9c 9h 5s
    {13, 26, 8, 21, 40},  // Ks Kd 8s 8d Ac
    {14, 2, 30, 44, 19},  // Ad 2s 4c 5h 6d
};

// A game loaded by its number with a planted store: each deal filed under
// the best hold the game's driver gives it, with its EV.
class Rerate : public testing::Test {
protected:
    void Load(Integer game) {
        Module1::Main_Steps();
        gamekind = game;
        ASSERT_TRUE(Module1::Set_Rule_Batch());
        Window2::k_Strategies = 50000;
        Window2::F_AllowBackgroundJobs = false;
        Analyze_Initialize();
        host.messages.clear();
    }
    void TearDown() override { Window2::k_Strategies = 50000; }

    // Values the deal with the driver; files it under `hold` (the best hold
    // when -1) and returns the hold.
    Integer Plant(const DealDriver& driver, const std::vector<Integer>& cards, Integer weight, Integer hold = -1) {
        Initialize_Discards();
        for (Integer p = 1; p <= 5; ++p) Module1::D_cards(p) = cards[static_cast<std::size_t>(p - 1)];
        driver.Value();
        const Integer h = hold < 0 ? maxEVstrategy : hold;
        const Integer n = ++N_Strategy_lastEV(h);
        String text;
        for (Integer c : cards) text += Fmt::Str(c) + "\t";
        Module1::Textize_5Cards();
        hand_Strategy(h, n) = text + Module1::Dealthand_long;
        count(h, n) = weight;
        lastEV(h, n) = C_EV(h);
        return h;
    }
    void PlantAll(const DealDriver& driver) {
        Integer w = 1000;
        for (const auto& deal : kDeals) Plant(driver, deal, w += 137);
    }

    TestSupport::RecordingHost host;
};

struct GameCase {
    Integer game;
    const DealDriver& (*driver)();
};

TEST_F(Rerate, SamePaysReRatingAndAdoptionAgreeBitForBit) {
    const GameCase cases[] = {{1, Kicker_Bonus_Driver}, {43, High_Pair_Driver}};
    for (const GameCase& c : cases) {
        Load(c.game);
        PlantAll(c.driver());
        std::vector<std::vector<double>> filedEV(32);
        double weights = 0;
        for (Integer h = 0; h <= 31; ++h)
            for (Integer n = 1; n <= N_Strategy_lastEV(h); ++n) {
                filedEV[static_cast<std::size_t>(h)].push_back(lastEV(h, n));
                weights += count(h, n);
            }
        Build_Strategy_Refurbish(c.driver(), false);
        EXPECT_TRUE(host.messages.empty()) << c.game;
        // Every re-rated best hold is the filed hold, with the same EV.
        for (Integer h = 0; h <= 31; ++h)
            for (Integer n = 1; n <= N_Strategy_lastEV(h); ++n)
                EXPECT_EQ(lastEV(h, n), filedEV[static_cast<std::size_t>(h)][static_cast<std::size_t>(n - 1)])
                    << c.game << " " << h << " " << n;
        const Totals rerated = TakeTotals();
        const double rerateReturn = StrategyBuildChecks::TotalsReturn();
        const Integer listed = totalstrategycount;
        EXPECT_EQ(listed, static_cast<Integer>(kDeals.size()) - N_Strategy_lastEV(0)) << c.game;
        double sum = 0;
        for (Integer r = 1; r <= Module1::N_HandswithReturn; ++r) {
            sum += Total_Count(r);
            double byKept = 0;
            for (Integer k = 0; k <= 5; ++k) byKept += Total_Count_d(r, k);
            EXPECT_NEAR(byKept, Total_Count(r), 1e-9 * weights) << c.game << " row " << r;
        }
        EXPECT_NEAR(sum, weights, 1e-9 * weights) << c.game;
        Adopt_Strategy(c.driver());
        EXPECT_TRUE(host.messages.empty()) << c.game;
        EXPECT_EQ(TakeTotals(), rerated) << c.game;
        EXPECT_EQ(StrategyBuildChecks::TotalsReturn(), rerateReturn) << c.game;
        EXPECT_EQ(totalstrategycount, listed) << c.game;
        EXPECT_EQ(Window2::k_Progress, -1);
        for (const char* f : {"Strategy_F_R", "Elem_Strategy_R", "Strategy_F_R_Ad", "Elem_Strategy_R_Ad"})
            EXPECT_TRUE(std::filesystem::exists(host.folder / f)) << f;
        EXPECT_FALSE(std::filesystem::exists(host.folder / "RefurbishLog"));
    }
}

TEST_F(Rerate, OtherPaysAdoptionPlaysTheFiledHold) {
    Load(1);
    PlantAll(Kicker_Bonus_Driver());
    // A deal filed under a hold that is not its best: As 2d 3c 6h Ts kept whole.
    Plant(Kicker_Bonus_Driver(), {1, 15, 29, 45, 10}, 50, 31);
    // Other pays: full house 9, flush 6, two pairs 1.
    Module1::RHO(4) = 9;
    Module1::RHO(5) = 6;
    Module1::RHO(8) = 1;
    Adopt_Strategy(Kicker_Bonus_Driver());
    const double adopted = StrategyBuildChecks::TotalsReturn();
    for (Integer h = 0; h <= 31; ++h)
        for (Integer n = 1; n <= N_Strategy_lastEV(h); ++n) {
            // Value the deal afresh and compare with the filed hold's EV.
            const double ev = lastEV(h, n);
            const String text = hand_Strategy(h, n);
            Initialize_Discards();
            std::size_t at = 0;
            for (Integer p = 1; p <= 5; ++p) {
                const std::size_t tab = text.find('\t', at);
                Module1::D_cards(p) = Fmt::ValInt(text.substr(at, tab - at));
                at = tab + 1;
            }
            Kicker_Bonus_Driver().Value();
            EXPECT_EQ(ev, C_EV(h)) << h << " " << n;
        }
    EXPECT_EQ(count(31, N_Strategy_lastEV(31)), 50);
    Build_Strategy_Refurbish(Kicker_Bonus_Driver(), false);
    EXPECT_GT(StrategyBuildChecks::TotalsReturn(), adopted);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(Rerate, ElementFiledUnderHoldZeroCountsButIsNotListed) {
    Load(1);
    Plant(Kicker_Bonus_Driver(), {10, 11, 12, 13, 1}, 4, 0);  // a dealt royal filed as discard-all
    Build_Strategy_Refurbish(Kicker_Bonus_Driver(), false);
    EXPECT_EQ(totalstrategycount, 0);
    EXPECT_EQ(Total_Count_d(1, 5), 4.0);  // its best hold keeps all five
    EXPECT_EQ(lastEV(0, 1), Module1::RHO(1));
    Adopt_Strategy(Kicker_Bonus_Driver());
    EXPECT_EQ(totalstrategycount, 0);
    EXPECT_EQ(Total_Count_d(1, 5), 0.0);
    double discarded = 0;
    for (Integer r = 1; r <= Module1::N_HandswithReturn; ++r) discarded += Total_Count_d(r, 0);
    EXPECT_NEAR(discarded, 4.0, 1e-12);
}

TEST_F(Rerate, LogHasOneLinePerElementAndItsRowsAddUpToTheTotals) {
    Load(3);
    const Integer rows = Module1::N_HandswithReturn;
    ASSERT_EQ(rows, 13);
    PlantAll(Kicker_Bonus_Driver());
    // One more element filed away from its best hold.
    Plant(Kicker_Bonus_Driver(), {11, 24, 33, 46, 2}, 7, 6);
    Build_Strategy_Refurbish(Kicker_Bonus_Driver(), true);
    const std::string first = TextFiles::Read(host.folder / "RefurbishLog");
    const auto lines = TextFiles::Lines(first);
    ASSERT_EQ(lines.size(), kDeals.size() + 3);
    EXPECT_EQ(lines.front(), Module1::Rule_Name + "\t3");
    EXPECT_EQ(lines.back(), "//end");
    std::vector<double> sums(static_cast<std::size_t>(rows), 0.0);
    Integer h = 0, n = 0;
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        while (n == N_Strategy_lastEV(h)) {
            ++h;
            n = 0;
        }
        ++n;
        std::vector<std::string> f;
        std::size_t at = 0;
        for (std::size_t tab; (tab = lines[i].find('\t', at)) != std::string::npos; at = tab + 1)
            f.push_back(lines[i].substr(at, tab - at));
        f.push_back(lines[i].substr(at));
        ASSERT_EQ(f.size(), 24u) << lines[i];  // 11 + rows
        EXPECT_EQ(f[7], Fmt::Str(h));
        EXPECT_EQ(f[6], Fmt::Str(count(h, n)));
        EXPECT_EQ(f[10], "");
        EXPECT_EQ(lines[i].substr(0, hand_Strategy(h, n).size() + 1), hand_Strategy(h, n) + "\t");
        for (Integer r = 1; r <= rows; ++r) sums[static_cast<std::size_t>(r - 1)] += Fmt::Val(f[10 + r]);
    }
    EXPECT_EQ(h, 31);
    for (Integer r = 1; r <= rows; ++r)
        EXPECT_NEAR(sums[static_cast<std::size_t>(r - 1)], Total_Count(r), 1e-8 * (1 + Total_Count(r))) << r;
    // A second run writes the same file.
    Build_Strategy_Refurbish(Kicker_Bonus_Driver(), true);
    EXPECT_EQ(TextFiles::Read(host.folder / "RefurbishLog"), first);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(Rerate, DetailFileRowsAddUpToTheReRatedChart) {
    Load(1);
    PlantAll(Kicker_Bonus_Driver());
    Build_Strategy_Refurbish(Kicker_Bonus_Driver(), false);
    ASSERT_TRUE(Write_Detail("Detail_R"));
    const Integer rows = Module1::N_HandswithReturn;
    const auto lines = TextFiles::Lines(TextFiles::Read(host.folder / "Detail_R"));
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(rows + 5));
    EXPECT_EQ(lines[0], Module1::Rule_Name);
    EXPECT_EQ(lines[1], "Hand Rank\t5 Cards\t4 Cards\t3 Cards\t2 Cards\t1 Card\tRedraw");
    const auto chart = TextFiles::Lines(TextFiles::Read(host.folder / "Strategy_F_R"));
    double total = 0;
    for (Integer r = 1; r <= rows; ++r) {
        const std::string& line = lines[static_cast<std::size_t>(r + 1)];
        ASSERT_EQ(line.substr(0, line.find('\t')), Module1::HS(Module1::RH(r)));
        double sum = 0;
        std::size_t at = line.find('\t');
        while (at != std::string::npos) {
            sum += Fmt::Val(line.substr(at + 1));
            at = line.find('\t', at + 1);
        }
        // The chart's result row r: name, pay, frequency ...
        const std::string& row = chart[static_cast<std::size_t>(r + 1)];
        const std::size_t f = row.find('\t', row.find('\t') + 1) + 1;
        const double frequency = Fmt::Val(row.substr(f));
        EXPECT_NEAR(sum, frequency, 1e-6 * (1 + frequency)) << r;
        total += Total_Count(r);
    }
    EXPECT_EQ(lines[static_cast<std::size_t>(rows + 2)],
              "Total\t \t" + Fmt::Str(total) + "\t \t \t" + Fmt::Str(StrategyBuildChecks::TotalsReturn()));
    EXPECT_EQ(lines[static_cast<std::size_t>(rows + 3)], "---");
    EXPECT_EQ(lines.back(), "//end");
}

// The stand-in driver: the bookkeeping of many elements at no cost.
class RerateBookkeeping : public Rerate {
protected:
    void SetUp() override {
        Load(1);
        StubDriver::TwoRowGame();
        Analyze_Initialize();
    }
    void TearDown() override {
        StubDriver::onDeal = nullptr;
        Rerate::TearDown();
    }
    // n elements spread over holds 1..31 in filed order, card sums varied.
    void Fill(Integer n) {
        std::vector<Integer> perHold(32, 0);
        for (Integer i = 0; i < n; ++i) ++perHold[static_cast<std::size_t>(1 + i % 31)];
        const Integer need = *std::max_element(perHold.begin(), perHold.end());
        count.Redim(32, need);
        hand_Strategy.Redim(32, need);
        lastEV.Redim(32, need);
        lastHit.Redim(32, need);
        lastMom.Redim(32, need);
        for (Integer i = 0; i < n; ++i) {
            const Integer h = 1 + i % 31;
            const Integer j = ++N_Strategy_lastEV(h);
            hand_Strategy(h, j) = Fmt::Str(1 + i % 40) + "\t20\t30\t45\t" + Fmt::Str(41 + i % 3) + "\tx";
            count(h, j) = 1;
        }
    }
};

TEST_F(RerateBookkeeping, ListCapsAreTheEntriesFilled) {
    struct Case {
        Integer strategies, elements, rerated, adopted;
    };
    const Case cases[] = {
        {50000, 4200, 4000, 3000},
        {50000, 3001, 3001, 3000},
        {2000, 4200, 2000, 2000},
    };
    for (const Case& c : cases) {
        Window2::k_Strategies = c.strategies;
        Analyze_Initialize();
        Fill(c.elements);
        Build_Strategy_Refurbish(StubDriver::kDriver, false);
        EXPECT_EQ(totalstrategycount, c.rerated) << c.elements;
        EXPECT_EQ(handcount, c.elements);
        Adopt_Strategy(StubDriver::kDriver);
        EXPECT_EQ(totalstrategycount, c.adopted) << c.elements;
        EXPECT_EQ(handcount, c.elements);
        EXPECT_NEAR(Total_Count(1) + Total_Count(2), c.elements, 1e-9 * c.elements);
    }
}

std::vector<Integer> g_seen;
void SeeProgress() { g_seen.push_back(Window2::k_Progress); }

TEST_F(RerateBookkeeping, ProgressTruncatedForReRatingRoundedUpForAdoption) {
    // 200 elements in hold 1: the progress before each valuation is the one
    // after the element before; the pause after the hold sees the last.
    for (Integer i = 0; i < 200; ++i) {
        const Integer j = ++N_Strategy_lastEV(1);
        hand_Strategy(1, j) = Fmt::Str(1 + i % 40) + "\t20\t30\t45\t50\tx";
        count(1, j) = 1;
    }
    StubDriver::onDeal = SeeProgress;
    for (bool adopt : {false, true}) {
        g_seen.clear();
        if (adopt)
            Adopt_Strategy(StubDriver::kDriver);
        else
            Build_Strategy_Refurbish(StubDriver::kDriver, false);
        ASSERT_EQ(g_seen.size(), 200u);
        EXPECT_EQ(g_seen[1], adopt ? 1 : 0);      // after the first
        EXPECT_EQ(g_seen[100], 50);               // after the 100th
        EXPECT_EQ(g_seen[101], adopt ? 51 : 50);  // after the 101st
        EXPECT_EQ(Window2::k_Progress, -1);
        EXPECT_EQ(handcount, 200);
    }
    // With no elements the progress reads 0 until the end.
    N_Strategy_lastEV.Clear();
    Window2::F_AllowBackgroundJobs = true;
    Build_Strategy_Refurbish(StubDriver::kDriver, true);
    Window2::F_AllowBackgroundJobs = false;
    EXPECT_EQ(Window2::k_Progress, -1);
    EXPECT_EQ(totalstrategycount, 0);
    EXPECT_EQ(TextFiles::Read(host.folder / "RefurbishLog"), "STUB\t1\n//end\n");
    EXPECT_EQ(Total_Count(1), 0.0);
}

}  // namespace
