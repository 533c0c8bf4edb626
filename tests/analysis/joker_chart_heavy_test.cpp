// The chart runs of the one-joker games 14, 15 and 16 over the whole 53-card
// deck with their own drivers, each run once and shared by the checks: the
// totals against their phase copies and their split by cards kept, the
// element weights, the progress, the files, the return against the
// independent whole-deck solver, and for game 14 the totals run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/game_analysis.h"
#include "analysis/strategy_build.h"
#include "counting/binomial.h"
#include "counting/phase_weights.h"
#include "joker/joker_tables.h"
#include "rules/catalogue.h"
#include "rules/chart_header.h"
#include "rules/rule_loading.h"
#include "state/game_state.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"
#include "state/tables.h"
#include "state/totals.h"
#include "state/window_state.h"
#include "support/counter_checks.h"
#include "support/oracle.h"
#include "support/recording_host.h"
#include "support/whole_deck_solver.h"
#include "text_files.h"

namespace {

using namespace Module_Count;

struct ChartResult {
    Integer rows = 0;
    std::vector<double> total, totalJ, pays, multi;
    std::vector<std::vector<double>> byKept, byKeptJ;  // [row][kept]
    std::vector<std::vector<double>> phaseCounts;      // p_f_count [phase][row]
    std::vector<std::vector<double>> phaseKept, phaseKeptJ;  // [phase][row * 6 + kept]
    long naturalWeights = 0, jokerWeights = 0;
    std::vector<std::string> messages;
    std::string status;
    Integer progress = 0, handcount = 0;
    double time21 = 0, time30 = 0;
    std::string chart, check;
    std::filesystem::path chartFile;
    // The strategy build that follows, with the game's own driver.
    std::vector<std::string> buildMessages;
    Integer naturalEntries = 0, jokerEntries = 0, naturalListable = 0, jokerListable = 0;
    long naturalListed = 0, jokerListed = 0, naturalHold0 = 0, jokerHold0 = 0;
    long naturalListWeights = 0, jokerListWeights = 0;
    bool sorted = true, filled = true;
    std::vector<std::string> foreignBuildMessages;  // replayed with game 14's driver
};

void Load(Integer game) {
    TestSupport::StartCountingRun();
    Module1::Set_Hands();  // the row names the chart writes
    gamekind = game;
    ASSERT_TRUE(Module1::Set_Rule_Batch());
    Set_Phase_Multiplier();
    Window2::k_Strategies = 50000;
    Window2::F_AllowBackgroundJobs = false;
    Module_Count_J::V_Showstatus = 0;
}

// One chart run of the game, run once per test program.
const ChartResult& ChartOf(Integer game) {
    static std::map<Integer, ChartResult> runs;
    static TestSupport::RecordingHost host;
    if (auto it = runs.find(game); it != runs.end()) return it->second;
    Load(game);
    host.messages.clear();
    Window2::t_Progress = "Analyzing...";
    if (game == 14) Analyze_GameChart_JW();
    if (game == 15) Analyze_GameChart_JK();
    if (game == 16) Analyze_GameChart_JX();
    ChartResult r;
    r.rows = Module1::N_HandswithReturn;
    for (Integer row = 1; row <= r.rows; ++row) {
        r.total.push_back(Total_Count(row));
        r.totalJ.push_back(Total_Count_J(row));
        r.pays.push_back(Module1::RHO(row));
        r.multi.push_back(Module1::RHOM(row));
        std::vector<double> k, kj;
        for (Integer d = 0; d <= 5; ++d) {
            k.push_back(Total_Count_d(row, d));
            kj.push_back(Total_Count_d_J(row, d));
        }
        r.byKept.push_back(k);
        r.byKeptJ.push_back(kj);
    }
    for (Integer p = 1; p <= kPhasesOneJoker; ++p) {
        std::vector<double> f, kept, keptJ;
        for (Integer row = 1; row <= r.rows; ++row) {
            f.push_back(p_f_count(p, row));
            for (Integer d = 0; d <= 5; ++d) {
                kept.push_back(static_cast<double>(p_t_count_d(p, row, d)));
                keptJ.push_back(static_cast<double>(p_t_count_d_J(p, row, d)));
            }
        }
        r.phaseCounts.push_back(f);
        r.phaseKept.push_back(kept);
        r.phaseKeptJ.push_back(keptJ);
    }
    for (Integer h = 0; h <= 31; ++h) {
        for (Integer i = 1; i <= N_Strategy_lastEV(h); ++i) r.naturalWeights += count(h, i);
        for (Integer i = 1; i <= N_Strategy_lastEV_J(h); ++i) r.jokerWeights += count_J(h, i);
    }
    r.messages = host.messages;
    r.status = Window2::t_Progress;
    r.progress = Window2::k_Progress;
    r.handcount = handcount;
    r.time21 = T_Analyze_Phase(21);
    r.time30 = T_Analyze_Phase(30);
    r.chart = TextFiles::Read(host.folder / "Strategy_F0");
    r.check = TextFiles::Read(host.folder / "CheckWrite");
    // Kept apart for the read-back.
    r.chartFile = host.folder / ("Strategy_F0_" + std::to_string(game));
    std::filesystem::copy_file(host.folder / "Strategy_F0", r.chartFile, std::filesystem::copy_options::overwrite_existing);

    host.messages.clear();
    const DealDriver& own = game == 14 ? Joker_Wild_Driver() : game == 15 ? Joker_Deluxe_Driver() : Ranked3K_Joker_Driver();
    Build_Strategy_JW(own);
    r.buildMessages = host.messages;
    r.naturalEntries = totalstrategycount;
    r.jokerEntries = totalstrategycount_J;
    for (Integer h = 0; h <= 31; ++h) {
        for (Integer i = 1; i <= N_Strategy_lastEV(h); ++i) (h == 0 ? r.naturalHold0 : r.naturalListed) += count(h, i);
        for (Integer i = 1; i <= N_Strategy_lastEV_J(h); ++i) (h == 0 ? r.jokerHold0 : r.jokerListed) += count_J(h, i);
        if (h > 0) {
            r.naturalListable += N_Strategy_lastEV(h);
            r.jokerListable += N_Strategy_lastEV_J(h);
        }
    }
    // The list weights, when the lists took every element of holds 1..31.
    long naturalWeights = 0, jokerWeights = 0;
    for (Integer e = 1; e <= totalstrategycount; ++e) {
        naturalWeights += elem_count(e);
        r.filled = r.filled && !elem_Strategy(e).empty();
    }
    for (Integer e = 1; e <= totalstrategycount_J; ++e) {
        jokerWeights += elem_count_J(e);
        r.filled = r.filled && !elem_Strategy_J(e).empty();
    }
    r.naturalListWeights = naturalWeights;
    r.jokerListWeights = jokerWeights;
    for (Integer e = 1; e < totalstrategycount; ++e) r.sorted = r.sorted && elem_EV(sortlabels(e)) >= elem_EV(sortlabels(e + 1));
    for (Integer e = 1; e < totalstrategycount_J; ++e)
        r.sorted = r.sorted && elem_EV_J(sortlabels_J(e)) >= elem_EV_J(sortlabels_J(e + 1));
    if (game != 14) {
        host.messages.clear();
        Build_Strategy_JW(Joker_Wild_Driver());
        r.foreignBuildMessages = host.messages;
    }
    Window2::F_AllowBackgroundJobs = true;
    return runs.emplace(game, std::move(r)).first->second;
}

double ReturnOf(const ChartResult& r) {
    double pays = 0;
    for (std::size_t i = 0; i < r.total.size(); ++i)
        pays += (r.total[i] - r.totalJ[i]) * r.pays[i] + r.totalJ[i] * r.pays[i] * r.multi[i];
    return pays / 2869685.0;
}

long Lines(const std::string& text) {
    long n = 0;
    for (char c : text) n += c == '\n';
    return n;
}

void CheckTotals(const ChartResult& r) {
    EXPECT_EQ(r.messages, std::vector<std::string>{});
    EXPECT_EQ(r.handcount, 153894);
    EXPECT_EQ(r.progress, -1);
    EXPECT_EQ(r.time30, r.time21);
    double sum = 0;
    for (Integer row = 1; row <= r.rows; ++row) {
        SCOPED_TRACE(row);
        const std::size_t i = static_cast<std::size_t>(row - 1);
        sum += r.total[i];
        double fromPhases = 0;
        double rebuilt[6] = {}, rebuiltJ[6] = {};
        for (Integer p = 1; p <= kPhasesOneJoker; ++p) {
            const std::size_t k = static_cast<std::size_t>(p - 1);
            const double w = n_phase_multiplier(p);
            fromPhases += w * r.phaseCounts[k][i];
            for (Integer d = 0; d <= 5; ++d) {
                const double draws = static_cast<double>(Module_Count::Combin(48, 5 - d));
                rebuilt[d] += r.phaseKept[k][i * 6 + static_cast<std::size_t>(d)] / draws * w;
                rebuiltJ[d] += r.phaseKeptJ[k][i * 6 + static_cast<std::size_t>(d)] / draws * w;
            }
        }
        EXPECT_NEAR(r.total[i], fromPhases, 1e-6);
        double kept = 0, keptJ = 0;
        for (Integer d = 0; d <= 5; ++d) {
            EXPECT_NEAR(r.byKept[i][static_cast<std::size_t>(d)], rebuilt[d], 1e-6) << d;
            EXPECT_NEAR(r.byKeptJ[i][static_cast<std::size_t>(d)], rebuiltJ[d], 1e-6) << d;
            kept += r.byKept[i][static_cast<std::size_t>(d)];
            keptJ += r.byKeptJ[i][static_cast<std::size_t>(d)];
        }
        EXPECT_NEAR(kept + keptJ, r.total[i], 1e-6);
        EXPECT_NEAR(keptJ, r.totalJ[i], 1e-6);
        EXPECT_LE(r.totalJ[i], r.total[i] + 1e-9);
    }
    EXPECT_NEAR(sum, 2869685.0, 1e-6);
    // No hold reached its cap: every deal is in an element, with its weight.
    EXPECT_EQ(r.naturalWeights, 2598960);
    EXPECT_EQ(r.jokerWeights, 270725);
}

void CheckFiles(const ChartResult& r, Integer game) {
    EXPECT_EQ(Lines(r.check), 1 + 21 * 13);
    ASSERT_FALSE(r.chart.empty());
    TestSupport::RecordingHost host;
    Load(1);
    ASSERT_TRUE(std::filesystem::exists(r.chartFile));
    ASSERT_TRUE(Module1::ImportChartHeader(r.chartFile)) << (host.messages.empty() ? "" : host.messages[0]) << r.chart.substr(0, 300);
    EXPECT_EQ(gamekind, game);
    for (Integer row = 1; row < r.rows; ++row) EXPECT_EQ(Module1::RHO(row), r.pays[static_cast<std::size_t>(row - 1)]) << row;
    EXPECT_EQ(host.messages, std::vector<std::string>{});
}

// The strategy build after the chart: no mismatch with the game's own
// driver, both lists sorted, each as long as its entries, and (not cut) the
// list weights and those of hold 0 make up the deck; games 15 and 16 replayed
// with game 14's driver would not give their elements' EVs.
void CheckBuild(const ChartResult& r, Integer game) {
    EXPECT_EQ(r.buildMessages, std::vector<std::string>{});
    EXPECT_TRUE(r.sorted);
    EXPECT_TRUE(r.filled);
    EXPECT_EQ(r.naturalEntries, std::min<Integer>(4000, r.naturalListable));
    EXPECT_EQ(r.jokerEntries, std::min<Integer>(1000, r.jokerListable));
    EXPECT_EQ(r.naturalListed + r.naturalHold0, 2598960);
    EXPECT_EQ(r.jokerListed + r.jokerHold0, 270725);
    if (r.naturalEntries == r.naturalListable) {
        EXPECT_EQ(r.naturalListWeights + r.naturalHold0, 2598960);
    }
    if (r.jokerEntries == r.jokerListable) {
        EXPECT_EQ(r.jokerListWeights + r.jokerHold0, 270725);
    }
    if (game != 14) {
        ASSERT_FALSE(r.foreignBuildMessages.empty());
        EXPECT_NE(r.foreignBuildMessages[0].find(" lastEV:"), std::string::npos);
    }
}

class OneJokerChartHeavy : public testing::TestWithParam<Integer> {};

// One chart run and strategy build per game (each a whole-deck run), every
// check on it.
TEST_P(OneJokerChartHeavy, OneRunChecked) {
    const Integer game = GetParam();
    const ChartResult& r = ChartOf(game);
    {
        SCOPED_TRACE("totals");
        CheckTotals(r);
    }
    {
        SCOPED_TRACE("files");
        CheckFiles(r, game);
    }
    {
        SCOPED_TRACE("strategy build");
        CheckBuild(r, game);
    }
    // Game 15 ends with phase 20's report on the status line; games 14 and
    // 16 never write it.
    if (game == 15) {
        EXPECT_EQ(r.status.rfind("99%, ", 0), 0u) << r.status;
    } else {
        EXPECT_EQ(r.status, "Analyzing...");
    }
    TestSupport::RecordingHost host;
    Load(game);
    if (game == 14) {
        // The chart run and the totals run give the same totals.
        Analyze_Gametotal_JW();
        for (Integer row = 1; row <= r.rows; ++row) {
            EXPECT_EQ(Total_Count(row), r.total[static_cast<std::size_t>(row - 1)]) << row;
            EXPECT_EQ(Total_Count_J(row), r.totalJ[static_cast<std::size_t>(row - 1)]) << row;
        }
    } else {
        EXPECT_NEAR(ReturnOf(r), TestSupport::WholeDeckReturn(TestSupport::EvaluatorOfGame(game), 1), 1e-9);
    }
    Window2::F_AllowBackgroundJobs = true;
}

INSTANTIATE_TEST_SUITE_P(, OneJokerChartHeavy, testing::Values(14, 15, 16),
                         [](const auto& info) { return "game" + std::to_string(info.param); });

}  // namespace
