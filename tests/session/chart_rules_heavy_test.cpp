// A saved chart is the whole result. For rules a user can set (joker
// multipliers the game does not load, power aces, qualified cards moved, a
// joker pay typed into the full paytable), each game is run whole with its
// strategy built, by every method that serves it: every chart of the run
// (the window chart as File > Save writes it, the strategy chart and the full
// chart the build writes) states the run's return as its Total; and each
// chart opened again with game 1 loaded (and the switch the rules need
// turned the other way) puts the same rules in force: after the window
// chart, a run by every method gives the return it was saved with, to the
// bit, and every other chart puts in force the rules the window chart did.
// The array method's "Refurbish" of the strategy built writes a detail file
// whose Total is the action's return over every block, or, when the build
// left deals out of its strategy, shows no return and says why.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "platform/format.h"
#include "rules/rules_key.h"
#include "session/game.h"
#include "session/game_run.h"
#include "session/options.h"
#include "session/pay_schedule.h"
#include "session/routes.h"
#include "session/window2_run.h"
#include "state/game_state.h"
#include "state/module2_state.h"
#include "whole_run_fixture.h"

namespace {

namespace fs = std::filesystem;

// The rules of the table, each put in force through the road a user
// takes (the dialogs, the Option menu, the schedule).
enum class Setting {
    JokerMultipliersOf1,       // 1, 1, 1 where the game loads others
    SingleOf1TwoJokersOf3,     // one-joker multiplier 1, two-joker multiplier 3
    SingleOfMinus1,            // one-joker multiplier -1
    PowerAcesOn,               // "Power Aces..." on, its values as they show
    QualifiedCardsMoved,       // the qualified cards and a multiplier moved in their dialog
    FullLayoutJokerPayTyped,   // "Set Full Paytable", one pay of joker block 1 typed
};

const char* Name(Setting s) {
    switch (s) {
        case Setting::JokerMultipliersOf1: return "JokerMultipliersOf1";
        case Setting::SingleOf1TwoJokersOf3: return "SingleOf1TwoJokersOf3";
        case Setting::SingleOfMinus1: return "SingleOfMinus1";
        case Setting::PowerAcesOn: return "PowerAcesOn";
        case Setting::QualifiedCardsMoved: return "QualifiedCardsMoved";
        case Setting::FullLayoutJokerPayTyped: return "FullLayoutJokerPayTyped";
    }
    return "";
}

struct Road {
    Setting setting;
    Integer game;
};

std::vector<Road> Roads() {
    std::vector<Road> roads;
    const auto add = [&](Setting s, std::initializer_list<Integer> games) {
        for (Integer g : games) roads.push_back({s, g});
    };
    add(Setting::JokerMultipliersOf1, {38, 39, 40});
    add(Setting::SingleOf1TwoJokersOf3, {21, 22, 23, 28, 38, 39, 40});
    add(Setting::SingleOfMinus1, {14, 15, 39});
    add(Setting::PowerAcesOn, {12, 13});
    add(Setting::QualifiedCardsMoved, {45, 58});
    add(Setting::FullLayoutJokerPayTyped, {14, 15, 16, 17, 18, 19, 40});
    return roads;
}

// A chart kept from a run: which method's, which form, where it was saved.
struct SavedChart {
    bool byArray;
    String form;
    fs::path file;
};

class ChartRulesHeavy : public RunTest::WholeRunFixture<Road> {
protected:
    static void Apply(Setting s) {
        switch (s) {
            case Setting::JokerMultipliersOf1:
                ASSERT_EQ(Session::StoreJokerMulti({"1", "1", "1"}), std::nullopt);
                break;
            case Setting::SingleOf1TwoJokersOf3: {
                std::array<String, 3> fields = Session::JokerMultiFields();
                fields[0] = "1";
                fields[1] = "3";
                ASSERT_EQ(Session::StoreJokerMulti(fields), std::nullopt);
                break;
            }
            case Setting::SingleOfMinus1: {
                std::array<String, 3> fields = Session::JokerMultiFields();
                fields[0] = "-1";
                ASSERT_EQ(Session::StoreJokerMulti(fields), std::nullopt);
                break;
            }
            case Setting::PowerAcesOn:
                ASSERT_EQ(Session::SetPowerAces(true), std::nullopt);
                ASSERT_EQ(Session::StorePowerAces(Session::PowerAcesFields()), std::nullopt);
                break;
            case Setting::QualifiedCardsMoved: {
                std::array<String, 4> fields = Session::QualifiedCardsFields();
                fields[0] = Fmt::Str(Fmt::ValInt(fields[0]) % 52 + 1);
                fields[1] = Fmt::Str((Fmt::ValInt(fields[1]) + 12) % 52 + 1);
                fields[2] = "3";
                ASSERT_NE(fields[0], fields[1]);
                ASSERT_EQ(Session::StoreQualifiedCards(fields), std::nullopt);
                break;
            }
            case Setting::FullLayoutJokerPayTyped: {
                ASSERT_EQ(Session::SetFullPaytable(true), std::nullopt);
                // The second row of joker block 1 (the top pay of block 0 is
                // raised afterwards: block 1's first row could come back to
                // the derived pay then).
                const Integer row = Module1::N_HandswithReturn;
                ASSERT_EQ(Session::SetPay(row, Fmt::StrExact(Session::PayOf(row) + 7)), std::nullopt);
                break;
            }
        }
    }
    // With another game loaded, the switch the rules need is turned the
    // other way before the chart is opened: the chart must turn it back.
    static void BeforeOpening(Setting s) {
        if (s == Setting::PowerAcesOn) {
            ASSERT_EQ(Session::SetPowerAces(false), std::nullopt);
        }
        if (s == Setting::FullLayoutJokerPayTyped) {
            ASSERT_EQ(Session::SetFullPaytable(false), std::nullopt);
        }
    }

    // A whole run with the strategy built; whether the build left deals
    // out of the strategy ("Over N Strategies in Make_Chart").
    struct Run : WholeRun {
        bool elementsLeftOut = false;
    };
    void RunWhole(bool arrayMethod, Run& out) {
        RunWholeGame(arrayMethod, true, out);
        for (const std::string& m : out.said)
            if (m.rfind("Over", 0) == 0) out.elementsLeftOut = true;
    }

    fs::path Keep(const String& text, const String& name) {
        const fs::path file = host.folder / name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    static String Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The last field of the first line that begins "Total<Tab>", lines ending
    // at CR or LF.
    static Double TotalOf(const String& text) {
        std::size_t at = 0;
        while (at < text.size()) {
            const std::size_t end = text.find_first_of("\r\n", at);
            const String line = text.substr(at, end == String::npos ? String::npos : end - at);
            if (line.rfind("Total\t", 0) == 0) return Fmt::Val(line.substr(line.rfind('\t') + 1));
            if (end == String::npos) break;
            at = end + 1;
        }
        ADD_FAILURE() << "no Total line";
        return -1;
    }

    // "Refurbish" by the array method, run as its button runs it.
    void RefurbishByArray(const Run& built) {
        Session::RunRequest request;
        request.arrayMethod = true;
        Session::TakeRunOptions(request);
        const std::size_t shown = host.messages.size();
        ASSERT_TRUE(Session::StartBackgroundRun(Session::ExpertAction::Refurbish, {}));
        ASSERT_TRUE(RunTest::WaitFor([] { return Session::WorkerReturned(); }));
        ASSERT_EQ(Session::JoinWorker(), Session::RunEnd::Ended);
        const Session::RunResult result = Session::EndOfRun(false);
        const std::vector<std::string> said(host.messages.begin() + static_cast<long>(shown), host.messages.end());
        if (built.elementsLeftOut) {
            // The strategy misses deals: no return over part of them.
            EXPECT_FALSE(result.counted);
            EXPECT_NE(std::find(said.begin(), said.end(), Window2::kStrategyMissesDeals), said.end());
            return;
        }
        ASSERT_TRUE(result.counted);
        EXPECT_TRUE(said.empty()) << said.front();
        // The detail file states the action's return over every block.
        std::ifstream in(host.folder / "Detail_R", std::ios::binary);
        String line, total;
        while (std::getline(in, line))
            if (line.rfind("Total\t", 0) == 0) total = line.substr(line.rfind('\t') + 1);
        EXPECT_EQ(total, Fmt::Str(result.totalReturn));
        // Re-rating the optimal strategy under its own pays comes near the
        // optimal return (each element replays its first deal for all its
        // deals), never far from it as a part of the blocks would.
        EXPECT_NEAR(result.totalReturn, built.gameReturn, 1e-3 * std::fabs(built.gameReturn) + 1e-3);
    }
};

TEST_P(ChartRulesHeavy, EveryChartStatesTheRunsReturnAndOpensUnderItsRules) {
    const Road road = GetParam();
    Select(road.game);
    Apply(road.setting);
    // The top pay raised by one, so the pays read back matter too.
    ASSERT_EQ(Session::SetPay(0, Fmt::StrExact(Session::PayOf(0) + 1)), std::nullopt);

    std::vector<bool> methods{true};
    if (Session::RouteFor(road.game).chart) methods.push_back(false);

    std::vector<Run> runs;
    std::vector<SavedChart> charts;
    for (const bool byArray : methods) {
        SCOPED_TRACE(byArray ? "array method" : "ordinary method");
        Run run;
        RunWhole(byArray, run);
        const String m = byArray ? "array" : "ordinary";
        charts.push_back({byArray, "window chart", Keep(run.chart, m + "-window.z7t")});
        charts.push_back({byArray, "strategy chart", Keep(Read(host.folder / "Elem_Strategy"), m + "-elem.z7t")});
        charts.push_back(
            {byArray, "full chart", Keep(Read(host.folder / (byArray ? "Strategy_Genius" : "Strategy_F")), m + "-full.z7t")});
        // Every chart's Total is the return the Payout tab shows.
        for (std::size_t c = charts.size() - 3; c < charts.size(); ++c)
            EXPECT_NEAR(TotalOf(Read(charts[c].file)), run.gameReturn, 5e-7) << charts[c].form;
        if (byArray) RefurbishByArray(run);
        runs.push_back(run);
    }
    if (runs.size() == 2) {
        EXPECT_NEAR(runs[0].gameReturn, runs[1].gameReturn, 1e-12) << "the methods agree";
    }

    // The first chart of each run is run again by every method; every other
    // chart must put in force the very rules it did (Rules_Key: the game,
    // every pay of every block, the multipliers, the options and switches),
    // whose runs are the same to the bit.
    String keyOfTheRunChart;
    for (const SavedChart& chart : charts) {
        SCOPED_TRACE(String(chart.byArray ? "array" : "ordinary") + " run's " + chart.form + " opened");
        Select(1);
        BeforeOpening(road.setting);
        host.messages.clear();
        ASSERT_TRUE(Session::ImportChart(chart.file));
        EXPECT_TRUE(host.messages.empty()) << host.messages.front();
        // The layout the chart was counted in is back, its typed pay with it.
        if (road.setting == Setting::FullLayoutJokerPayTyped) {
            EXPECT_TRUE(Session::FullPaytable());
        }
        if (road.setting == Setting::PowerAcesOn) {
            EXPECT_TRUE(Session::PowerAces());
        }
        const String key = Module1::Rules_Key();
        if (chart.form != "window chart") {
            EXPECT_EQ(key, keyOfTheRunChart) << "other rules than the window chart's";
            continue;
        }
        keyOfTheRunChart = key;
        for (std::size_t m = 0; m < methods.size(); ++m) {
            SCOPED_TRACE(methods[m] ? "run again by the array method" : "run again by the ordinary method");
            // The return alone: no strategy is built again.
            WholeRun again;
            RunWholeGame(methods[m], false, again);
            EXPECT_EQ(again.gameReturn, runs[m].gameReturn);
            EXPECT_EQ(again.payoutTotal, runs[m].payoutTotal);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ChartRulesHeavy, ::testing::ValuesIn(Roads()),
                         [](const ::testing::TestParamInfo<Road>& info) {
                             return std::string(Name(info.param.setting)) + "_Game" + std::to_string(info.param.game);
                         });

}  // namespace
