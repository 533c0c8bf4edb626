// The chart analysis of "Jacks or Better" under other pays, checked against
// an independent account of every deal it values: the size of each deal's
// suit class counted here by permuting the suits, the row sums, the split by
// cards kept and the strategy elements rebuilt from the per-deal results, and
// the per-deal results themselves compared with the brute-force oracle on a
// seeded sample of representatives (one per phase).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/game_analysis.h"
#include "analysis/suit_classes.h"
#include "counting/base_counter.h"
#include "counting/dead_cards.h"
#include "counting/hold_core.h"
#include "counting/holds.h"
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
#include "state/tables.h"
#include "state/totals.h"
#include "state/window_state.h"
#include "support/oracle.h"
#include "support/recording_host.h"
#include "text_files.h"

namespace {

using namespace Module_Count;
using Module_Count::Deal5;

constexpr int kRows = 10;

// Number of distinct deals the 24 renamings of the four suits make of a deal.
int ClassSize(const Deal5& deal) {
    std::array<int, 4> perm = {0, 1, 2, 3};
    std::set<Deal5> images;
    do {
        Deal5 image{};
        for (std::size_t i = 0; i < 5; ++i) {
            const Integer suit = Cards::SuitOf(deal[i]) - 1;
            image[i] = 13 * perm[static_cast<std::size_t>(suit)] + Cards::RankOf(deal[i]);
        }
        std::sort(image.begin(), image.end());
        images.insert(image);
    } while (std::next_permutation(perm.begin(), perm.end()));
    return static_cast<int>(images.size());
}

// What the driver left for one sampled deal.
struct Sample {
    Deal5 deal{};
    Integer best = -1;
    std::array<double, 32> ev{};
    std::array<Int64, kRows + 1> bestRows{};  // the best hold's draws per row
};

using ElementKey = std::tuple<double, double, double>;  // EV, moment, hit

struct Account {
    long double paid = 0;  // weight x best EV, over every deal
    long double rows[kRows + 1] = {};
    long double rowsByKept[kRows + 1][6] = {};
    long weights = 0;
    // Per hold, the situations in the order first met, with weight and first deal.
    std::array<std::vector<ElementKey>, 32> order;
    std::array<std::map<ElementKey, std::pair<long, Deal5>>, 32> elements;
    std::map<long, Sample> samples;  // by deal index
} g_account;

std::set<long> g_sampleIndexes;
std::set<Deal5> g_sampleDeals;  // the deals of g_sampleIndexes
// Every hold's EV of the sampled deals, taken where the deal is valued: on
// whichever thread of the run values it (the run's own thread gets back only
// what it adds to the totals, the best hold's results).
std::mutex g_sampleMutex;
std::map<Deal5, std::array<double, 32>> g_sampleEVs;

void SampledHolds() {
    Value_Holds_Of<kBaseCounter>();
    Deal5 deal{};
    for (int i = 1; i <= 5; ++i) deal[static_cast<std::size_t>(i - 1)] = Module1::D_cards(i);
    if (!g_sampleDeals.count(deal)) return;
    std::array<double, 32> ev{};
    for (Integer h = 0; h <= 31; ++h) ev[static_cast<std::size_t>(h)] = C_EV(h);
    const std::lock_guard lock(g_sampleMutex);
    g_sampleEVs[deal] = ev;
}

// The accounting runs where the run adds the deal's best hold to its totals.
void AccountedAccumulate() {
    const long index = handcount;
    Accumulate_F_Count();
    Deal5 deal{};
    for (int i = 1; i <= 5; ++i) deal[static_cast<std::size_t>(i - 1)] = Module1::D_cards(i);
    const int w = ClassSize(deal);
    const Integer best = maxEVstrategy;
    const double draws = static_cast<double>(C_Variation(best));
    Account& a = g_account;
    a.paid += static_cast<long double>(w) * C_EV(best);
    a.weights += w;
    for (Integer row = 1; row <= kRows; ++row) {
        const long double part = static_cast<long double>(w) * C_Count(best, Inv_C(row)) / draws;
        a.rows[row] += part;
        a.rowsByKept[row][Holds::CardsKept(best)] += part;
    }
    const ElementKey key{C_EV(best), C_Mom(best), C_Hit(best)};
    auto [it, fresh] = a.elements[static_cast<std::size_t>(best)].try_emplace(key, 0L, deal);
    if (fresh) a.order[static_cast<std::size_t>(best)].push_back(key);
    it->second.first += w;
    if (g_sampleIndexes.count(index)) {
        Sample s;
        s.deal = deal;
        s.best = best;
        {
            const std::lock_guard lock(g_sampleMutex);
            const auto valued = g_sampleEVs.find(deal);
            if (valued != g_sampleEVs.end()) s.ev = valued->second;
            else s.ev.fill(-1);  // never valued: fails against the oracle
        }
        for (Integer row = 1; row <= kRows; ++row) s.bestRows[static_cast<std::size_t>(row)] = C_Count(best, Inv_C(row));
        a.samples[index] = s;
    }
}

// One deal index per phase, seeded; in phases 7 and 8, whose cards need not
// rise, one whose cards do not. Their deals go to `deals`.
std::set<long> PickSamples(unsigned seed, std::set<Deal5>& deals) {
    struct Collect final : SuitClassVisitor {
        std::vector<std::vector<std::pair<long, Deal5>>> byPhase = std::vector<std::vector<std::pair<long, Deal5>>>(12);
        Integer current = 0;
        long n = 0;
        void PhaseStart(Integer p, Integer) override { current = p; }
        void Deal(const Deal5& d) override { byPhase[static_cast<std::size_t>(current)].push_back({n++, d}); }
    } collect;
    Enumerate_Suit_Classes(DealLayout::Positional, collect);
    std::mt19937 gen(seed);
    std::set<long> picked;
    for (std::size_t p = 1; p <= 11; ++p) {
        std::vector<std::pair<long, Deal5>> pool = collect.byPhase[p];
        if (p == 7 || p == 8)
            std::erase_if(pool, [](const auto& e) { return std::is_sorted(e.second.begin(), e.second.end()); });
        const auto& [index, deal] = pool[gen() % pool.size()];
        picked.insert(index);
        deals.insert(deal);
    }
    return picked;
}

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> out(1);
    for (char c : line) {
        if (c == '\t') out.emplace_back();
        else out.back() += c;
    }
    return out;
}

std::string Text(const Deal5& d) {
    std::string s;
    for (Integer c : d) s += std::to_string(c) + " ";
    return s;
}

TEST(JacksOrBetterOtherPaysHeavy, ChartRunAgreesWithAnIndependentAccountAndTheOracle) {
    TestSupport::RecordingHost host;
    Module1::Main_Steps();
    gamekind = 1;
    ASSERT_TRUE(Module1::Set_Rule());
    ASSERT_EQ(Module1::N_HandswithReturn, kRows);
    // Pays that move the strategy away from the usual one.
    const double pays[kRows] = {250, 100, 40, 8, 7, 5, 3, 2, 1, 0};
    for (Integer row = 1; row <= kRows; ++row) Module1::RHO(row) = pays[row - 1];
    Window2::k_Strategies = 50000;
    g_account = Account{};
    g_sampleDeals.clear();
    g_sampleEVs.clear();
    g_sampleIndexes = PickSamples(20240917, g_sampleDeals);
    ASSERT_EQ(g_sampleDeals.size(), g_sampleIndexes.size());

    Analyze_GameChart_Run({Initialize_Discards, SampledHolds, AccountedAccumulate},
                          ChartProgress::PhaseEnds);

    const Account& a = g_account;
    EXPECT_EQ(a.weights, 2598960);
    // The return and every row: the analysis's totals against the sums of
    // the per-deal results weighted by the class sizes counted here.
    double total = 0, paid = 0;
    for (Integer row = 1; row <= kRows; ++row) {
        total += Total_Count(row);
        paid += Total_Count(row) * Module1::RHO(row);
        EXPECT_NEAR(Total_Count(row), static_cast<double>(a.rows[row]), 1e-9 * (1 + Total_Count(row))) << row;
        for (Integer kept = 0; kept <= 5; ++kept)
            EXPECT_NEAR(Total_Count_d(row, kept), static_cast<double>(a.rowsByKept[row][kept]),
                        1e-9 * (1 + Total_Count(row)))
                << row << " kept " << kept;
    }
    EXPECT_NEAR(paid / total, static_cast<double>(a.paid / 2598960.0L), 1e-13);

    // The strategy elements: per hold the situations in the order first met,
    // each with the weights of its deals and its first deal as the example.
    for (Integer h = 0; h <= 31; ++h) {
        const auto& order = a.order[static_cast<std::size_t>(h)];
        ASSERT_EQ(N_Strategy_lastEV(h), static_cast<Integer>(order.size())) << h;
        for (std::size_t i = 0; i < order.size(); ++i) {
            const long j = static_cast<long>(i) + 1;
            const auto& [weight, first] = a.elements[static_cast<std::size_t>(h)].at(order[i]);
            EXPECT_EQ(lastEV(h, j), std::get<0>(order[i]));
            EXPECT_EQ(lastMom(h, j), std::get<1>(order[i]));
            EXPECT_EQ(lastHit(h, j), std::get<2>(order[i]));
            EXPECT_EQ(count(h, j), weight) << h << " " << j;
            EXPECT_EQ(hand_Strategy(h, j).substr(0, hand_Strategy(h, j).rfind('\t') + 1),
                      [&] {
                          std::string s;
                          for (Integer c : first) s += std::to_string(c) + "\t";
                          return s;
                      }())
                << h << " " << j;
        }
    }

    // The chart written by the run, field by field: 2N + E + 7 lines; result
    // rows whose probabilities add up to 100 and whose return shares add up
    // to 100 times the Total row's return; detail rows of the split by cards
    // kept; one element line of nine fields per element, the weights adding
    // up to every deal.
    const auto lines = TextFiles::Lines(TextFiles::Read(host.folder / "Strategy_F0"));
    long elements = 0;
    for (Integer h = 0; h <= 32; ++h) elements += N_Strategy_lastEV(h);
    ASSERT_EQ(static_cast<long>(lines.size()), 2 * kRows + elements + 7);
    EXPECT_EQ(Fields(lines[0]).size(), 5u);
    EXPECT_EQ(lines[1], "Hand Rank\tPay\tFrequency\tProb.%\tAve. Cycle\tReturn%");
    double prob = 0, share = 0;
    for (Integer row = 1; row <= kRows; ++row) {
        const auto f = Fields(lines[static_cast<std::size_t>(1 + row)]);
        ASSERT_EQ(f.size(), 6u) << row;
        EXPECT_EQ(f[0], Module1::HS(Module1::RH(row)));
        EXPECT_EQ(Fmt::Val(f[1]), Module1::RHO(row));
        EXPECT_NEAR(Fmt::Val(f[2]), Total_Count(row), 1e-7);
        EXPECT_EQ(f[3].back(), '%');
        EXPECT_EQ(f[5].back(), '%');
        EXPECT_LE(f[4].size(), 8u);
        EXPECT_NEAR(Fmt::Val(f[4]), total / Total_Count(row), 1e-6 * total / Total_Count(row));
        prob += Fmt::Val(f[3]);
        share += Fmt::Val(f[5]);
    }
    const auto totalRow = Fields(lines[2 + kRows]);
    ASSERT_EQ(totalRow.size(), 6u);
    EXPECT_EQ(totalRow[0], "Total");
    EXPECT_NEAR(prob, 100, 1e-4);
    EXPECT_NEAR(share, 100 * Fmt::Val(totalRow[5]), 1e-4);
    EXPECT_NEAR(Fmt::Val(totalRow[5]), paid / total, 1e-8);
    EXPECT_EQ(lines[3 + kRows], "Detail:");
    EXPECT_EQ(lines[4 + kRows], "Hand Rank\t5 Cards\t4 Cards\t3 Cards\t2 Cards\t1 Card\tRedraw");
    for (Integer row = 1; row <= kRows; ++row) {
        const auto f = Fields(lines[static_cast<std::size_t>(4 + kRows + row)]);
        ASSERT_EQ(f.size(), 7u) << row;
        for (Integer kept = 5; kept >= 0; --kept)
            EXPECT_NEAR(Fmt::Val(f[static_cast<std::size_t>(6 - kept)]), Total_Count_d(row, kept), 1e-7) << row;
    }
    EXPECT_EQ(lines[5 + 2 * kRows], "---");
    long chartWeights = 0;
    for (long i = 0; i < elements; ++i) {
        const auto f = Fields(lines[static_cast<std::size_t>(6 + 2 * kRows + i)]);
        ASSERT_EQ(f.size(), 9u) << i;
        EXPECT_EQ(f[5].size(), 10u);
        chartWeights += Fmt::ValInt(f[6]);
    }
    EXPECT_EQ(chartWeights, 2598960);
    EXPECT_EQ(lines.back(), "//end");

    // The sampled deals against brute force: every hold's EV, the best hold
    // is a best one, and its draws per row are the oracle's.
    ASSERT_EQ(a.samples.size(), 11u);
    const TestSupport::GameEvaluator game = TestSupport::EvaluatorOfGame(1);
    bool falling = false;
    for (const auto& [index, s] : a.samples) {
        SCOPED_TRACE(testing::Message() << "deal " << index << ": " << Text(s.deal));
        falling = falling || !std::is_sorted(s.deal.begin(), s.deal.end());
        for (int i = 1; i <= 5; ++i) Module1::D_cards(i) = s.deal[static_cast<std::size_t>(i - 1)];
        const std::vector<TestSupport::DrawCounts> oracle = TestSupport::CountAllHolds(game);
        double bestEV = -1;
        std::array<double, 32> ev{};
        for (Integer h = 0; h <= 31; ++h) {
            const TestSupport::DrawCounts& c = oracle[static_cast<std::size_t>(h)];
            double value = 0;
            for (Integer row = 1; row <= kRows; ++row) value += static_cast<double>(c.byRow(row)) * Module1::RHO(row);
            ev[static_cast<std::size_t>(h)] = value / static_cast<double>(c.draws);
            bestEV = std::max(bestEV, ev[static_cast<std::size_t>(h)]);
            EXPECT_NEAR(s.ev[static_cast<std::size_t>(h)], ev[static_cast<std::size_t>(h)], 1e-12) << "hold " << h;
        }
        EXPECT_NEAR(ev[static_cast<std::size_t>(s.best)], bestEV, 1e-12) << "best hold " << s.best;
        for (Integer row = 1; row <= kRows; ++row)
            EXPECT_EQ(s.bestRows[static_cast<std::size_t>(row)], oracle[static_cast<std::size_t>(s.best)].byRow(row))
                << "row " << row;
    }
    EXPECT_TRUE(falling);
}

}  // namespace
