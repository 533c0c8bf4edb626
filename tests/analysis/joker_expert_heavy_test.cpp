// Game 14 analysed over the whole 53-card deck with its strategy build, the
// chart read back, re-rated under the same pays and adopted, then adopted
// and re-rated with every row multiplier 2: one chart run shared by all.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/analysis_setup.h"
#include "analysis/chart_files.h"
#include "analysis/chart_reader.h"
#include "analysis/game_analysis.h"
#include "analysis/strategy_build.h"
#include "analysis/strategy_rerate.h"
#include "counting/phase_weights.h"
#include "platform/format.h"
#include "rules/catalogue.h"
#include "rules/joker_pay.h"
#include "rules/rule_loading.h"
#include "session/startup.h"
#include "state/game_state.h"
#include "state/joker_state.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"
#include "state/totals.h"
#include "state/window_state.h"
#include "support/counter_checks.h"
#include "support/recording_host.h"
#include "joker_totals_checks.h"
#include "text_files.h"

namespace {

using namespace Module_Count;
using JokerTotalsChecks::FourTotals;
using JokerTotalsChecks::JokerReturn;

// Snapshot of one section of the element store, with one list per hold from 0 to 32 (33 slots)
// holding the hand texts, weights and EVs in element order. The defaulted == lets a whole section
// be compared in a single EXPECT_EQ.
struct Section {
    std::vector<std::vector<std::string>> hands = std::vector<std::vector<std::string>>(33);
    std::vector<std::vector<Integer>> weights = std::vector<std::vector<Integer>>(33);
    std::vector<std::vector<double>> evs = std::vector<std::vector<double>>(33);
    bool operator==(const Section&) const = default;
};

// Copies the first n(h) elements of each hold h from 0 to 32. With printed set, each EV is
// formatted with the chart's "#.########e+" mask and parsed back, so the snapshot carries the
// value the file will hold and a read-back can match it exactly.
Section Take(const Arr<Integer, 32>& n, const DynRows<String>& hand, const DynRows<Integer>& weight,
             const DynRows<Double>& ev, bool printed) {
    Section s;
    for (Integer h = 0; h <= 32; ++h)
        for (Integer i = 1; i <= n(h); ++i) {
            s.hands[h].push_back(hand(h, i));
            s.weights[h].push_back(weight(h, i));
            s.evs[h].push_back(printed ? Fmt::Val(Fmt::FormatMask(ev(h, i), "#.########e+")) : ev(h, i));
        }
    return s;
}

// A single heavy chart run feeds every phase, so the order of steps matters: analyse, build and
// snapshot, read back, re-rate, adopt, then repeat under multiplier 2.
TEST(JokerExpertHeavy, ReadReRateAndAdoptTheBuiltChart) {
    TestSupport::RecordingHost host;
    TestSupport::StartCountingRun();
    Module1::Set_Hands();
    gamekind = 14;
    ASSERT_TRUE(Module1::Set_Rule_Batch());
    Set_Phase_Multiplier();
    Window2::k_Strategies = 50000;
    Window2::F_AllowBackgroundJobs = false;
    Module_Count_J::V_Showstatus = 0;
    const Integer rows = Module1::N_HandswithReturn;
    // The multiplier is fixed at 1 before the analysis, so the built chart's EVs are under the
    // same pays the later re-rating uses.
    Module1::SetJokerMultiplier(1);
    Analyze_GameChart_JW();
    const double analysed = JokerReturn();
    const std::vector<double> analysedTotals = FourTotals();
    Build_Strategy_JW(Joker_Wild_Driver());
    ASSERT_EQ(host.messages, std::vector<std::string>{});
    // The built file is kept so the chart rewritten after reading can be compared with it.
    const std::string built = TextFiles::Read(host.folder / "Strategy_F");

    // Read back: both sections element for element, EVs as printed.
    const Section natural = Take(N_Strategy_lastEV, hand_Strategy, count, lastEV, true);
    // Both snapshots are taken before Read_Chart_JW overwrites the store from the file.
    const Section joker = Take(N_Strategy_lastEV_J, hand_Strategy_J, count_J, lastEV_J, true);
    ASSERT_TRUE(Read_Chart_JW());
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    EXPECT_EQ(Take(N_Strategy_lastEV, hand_Strategy, count, lastEV, false), natural);
    EXPECT_EQ(Take(N_Strategy_lastEV_J, hand_Strategy_J, count_J, lastEV_J, false), joker);
    ASSERT_TRUE(Write_Chart_Full("Strategy_F"));
    const std::string again = TextFiles::Read(host.folder / "Strategy_F");
    // Only the text from the first "\n---\n" separator onward is compared; the header before it is
    // left out.
    EXPECT_EQ(again.substr(again.find("\n---\n")), built.substr(built.find("\n---\n")));

    // Re-rated under the same pays: every filed hold stays best.
    Build_Strategy_Refurbish_JW(Joker_Wild_Driver(), false);
    // A printed EV keeps nine significant digits, so a relative error near 5e-9 is possible; the
    // 1e-8*(1+|filed|) tolerance allows for that.
    for (const auto& [section, n, ev] :
         {std::tuple{&natural, &N_Strategy_lastEV, &lastEV}, std::tuple{&joker, &N_Strategy_lastEV_J, &lastEV_J}})
        for (Integer h = 0; h <= 31; ++h)
            for (Integer i = 1; i <= (*n)(h); ++i) {
                const double filed = section->evs[h][static_cast<std::size_t>(i - 1)];
                ASSERT_NEAR((*ev)(h, i), filed, 1e-8 * (1 + std::fabs(filed))) << h << " " << i;
            }
    // Per row, the cards-kept columns of the natural table must add up to the row's natural share,
    // Total_Count minus Total_Count_J, and those of the joker table must add up to Total_Count_J.
    double deals = 0;
    for (Integer r = 1; r <= rows; ++r) {
        deals += Total_Count(r);
        double byKept = 0, byKeptJ = 0;
        for (Integer c = 0; c <= 5; ++c) {
            byKept += Total_Count_d(r, c);
            byKeptJ += Total_Count_d_J(r, c);
        }
        EXPECT_NEAR(byKept, Total_Count(r) - Total_Count_J(r), 1e-6 * (1 + Total_Count(r))) << r;
        EXPECT_NEAR(byKeptJ, Total_Count_J(r), 1e-6 * (1 + Total_Count_J(r))) << r;
    }
    // 2869685 is C(53,5), the number of five-card deals from 53 cards, and each deal counts once.
    EXPECT_NEAR(deals, 2869685.0, 1e-6);
    EXPECT_NEAR(JokerReturn(), analysed, 1e-12 * analysed);
    const std::vector<double> rerated = FourTotals();

    // Adopted: the same four totals to the bit.
    ASSERT_TRUE(Read_Chart_JW());
    Adopt_Strategy_JW(Joker_Wild_Driver());
    EXPECT_EQ(FourTotals(), rerated);
    EXPECT_NEAR(JokerReturn(), analysed, 1e-12 * analysed);
    // FourTotals has 14 entries per row. Index 14(r-1) is the row's whole count and 14(r-1)+1 its
    // wild count, and only those two are checked against the analysed totals.
    for (std::size_t i = 0; i < rerated.size(); i += 14) {
        EXPECT_NEAR(rerated[i], analysedTotals[i], 1e-6 * (1 + analysedTotals[i])) << i;
        EXPECT_NEAR(rerated[i + 1], analysedTotals[i + 1], 1e-6 * (1 + analysedTotals[i + 1])) << i;
    }

    // A joker multiplier of 2: the adopted holds make the same final hands,
    // the wild ones paid double; the re-rating finds holds at least as good.
    Module1::SetJokerMultiplier(2);
    // Expected return with wild hands paid double: per row, (all-wild)*RHO(r) plus wild*2*RHO(r),
    // divided by the deck total. For example, all=100, wild=40, RHO=3 and deck=1000 give
    // (60*3+40*6)/1000=0.42.
    double doubled = 0, deck = 0;
    for (Integer r = 1; r <= rows; ++r) deck += rerated[static_cast<std::size_t>(14 * (r - 1))];
    for (Integer r = 1; r <= rows; ++r) {
        const double all = rerated[static_cast<std::size_t>(14 * (r - 1))];
        const double wild = rerated[static_cast<std::size_t>(14 * (r - 1) + 1)];
        doubled += ((all - wild) * Module1::RHO(r) + wild * Module1::RHO(r) * 2) / deck;
    }
    ASSERT_TRUE(Read_Chart_JW());
    // Adoption replays the filed holds, so the final hands and counts equal the re-rated ones
    // exactly; only the pays, and hence the return, change.
    Adopt_Strategy_JW(Joker_Wild_Driver());
    EXPECT_EQ(FourTotals(), rerated);
    EXPECT_NEAR(JokerReturn(), doubled, 1e-12 * doubled);
    const double adopted = JokerReturn();
    ASSERT_TRUE(Read_Chart_JW());
    // With doubled wild pays, the re-rating may choose other holds, and the return must then
    // strictly exceed the adopted one.
    Build_Strategy_Refurbish_JW(Joker_Wild_Driver(), false);
    EXPECT_GT(JokerReturn(), adopted);
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    // Restores the global flag, since later tests expect background jobs allowed.
    Window2::F_AllowBackgroundJobs = true;
}

}  // namespace
