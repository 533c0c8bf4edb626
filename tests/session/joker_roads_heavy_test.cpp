// The same rules give the same return on every road that puts them in force,
// by both methods: games 14, 15 and 16 with a one-joker multiplier of 2 put
// in force by its dialog, by a chart saved after a run of either method and
// opened with another game loaded, and by a batch job run with another game
// loaded; and with pays typed into the full paytable. Each road is run whole
// by the array method and by the ordinary method (the return the Payout tab
// shows), and a hand with the joker is valued by both (its 32 EVs); the
// ordinary method's expert actions re-rate and adopt its strategy under a
// pay typed into the full paytable. (Under a multiplier of 2 the discard-all
// hold of these games has more strategy elements than a chart holds, so its
// chart cannot be re-rated whole.)
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "arraymethod/strategy_build_genius.h"
#include "platform/format.h"
#include "session/batch_list.h"
#include "session/game.h"
#include "session/game_run.h"
#include "session/hand.h"
#include "session/options.h"
#include "session/pay_schedule.h"
#include "session/startup.h"
#include "session/window2_run.h"
#include "state/game_state.h"
#include "state/module2_state.h"
#include "state/results.h"
#include "state/settings_state.h"
#include "support/recording_host.h"
#include "whole_run_fixture.h"

namespace {

namespace fs = std::filesystem;

// What a road's rules give by one method: the return and the Payout tab's
// "Total :" text, the run's window chart text, and the EVs of every hold of
// each hand with the joker, best hold last.
struct Priced {
    Double gameReturn = 0;
    String payoutTotal;
    String chart;
    std::vector<std::array<Double, 32>> evs;
};

// Hands of the 53-card deck in ascending order (the array method values the
// cards so), each with the joker (53): four to a royal; four unrelated
// cards; three fives.
constexpr std::array<std::array<Integer, 5>, 3> kHands{{
    {1, 10, 11, 12, 53},
    {2, 16, 33, 47, 53},
    {5, 18, 31, 40, 53},
}};

enum class Road { Dialog, ArrayChart, OrdinaryChart, BatchJob, JokerBlockTyped, FullLayoutTypedThenOff };

const char* Name(Road r) {
    switch (r) {
        case Road::Dialog: return "the dialog";
        case Road::ArrayChart: return "a chart of an array run opened";
        case Road::OrdinaryChart: return "a chart of an ordinary run opened";
        case Road::BatchJob: return "a batch job";
        case Road::JokerBlockTyped: return "\"Joker Alone1J\" raised in the full layout";
        case Road::FullLayoutTypedThenOff: return "pays typed in the full layout, then the layout off";
    }
    return "";
}

class JokerRoadsHeavy : public RunTest::WholeRunFixture<Integer> {
protected:
    static void MultiplierOf2() {
        std::array<String, 3> fields = Session::JokerMultiFields();
        fields[0] = "2";
        ASSERT_EQ(Session::StoreJokerMulti(fields), std::nullopt);
    }
    static Integer ListRowOf(const String& caption) {
        const std::vector<Session::PayLine> lines = Session::PaySchedule();
        for (std::size_t r = 0; r < lines.size(); ++r)
            if (lines[r].hand == caption) return static_cast<Integer>(r);
        ADD_FAILURE() << "no row " << caption;
        return 0;
    }
    static void TypePay(const String& caption, Double pay) {
        ASSERT_EQ(Session::SetPay(ListRowOf(caption), Fmt::StrExact(pay)), std::nullopt);
    }
    fs::path SaveChart(const String& text, const char* name) {
        const fs::path file = host.folder / name;
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    // A whole run of the rules in force (or of the ticked batch jobs) in the
    // foreground, by one method; with the strategy built, its chart text as
    // File > Save writes it.
    void RunWhole(bool arrayMethod, Priced& out, bool chart = false) {
        WholeRun run;
        RunWholeGame(arrayMethod, chart, run);
        out.gameReturn = run.gameReturn;
        out.payoutTotal = run.payoutTotal;
        out.chart = run.chart;
    }
    // An expert action of the ordinary method, run as its button runs it.
    Double RunExpert(Session::ExpertAction action) {
        Session::RunRequest request;
        request.arrayMethod = false;
        Session::TakeRunOptions(request);
        EXPECT_TRUE(Session::StartBackgroundRun(action, {}));
        EXPECT_TRUE(RunTest::WaitFor([] { return Session::WorkerReturned(); }));
        EXPECT_EQ(Session::JoinWorker(), Session::RunEnd::Ended);
        const Session::RunResult result = Session::EndOfRun(false);
        EXPECT_TRUE(result.counted);
        return result.totalReturn;
    }
    // The ordinary run's strategy re-rated ("Refurbish", "Build Detail") and
    // adopted under the rules it was built under gives the rules' return
    // (`gameReturn`, by the array method) in the window and the detail file.
    // The chart must hold every element of the run.
    void ExpectExpertActionsGive(Double gameReturn) {
        for (const Session::ExpertAction action : {Session::ExpertAction::Refurbish, Session::ExpertAction::BuildDetail,
                                                   Session::ExpertAction::AdoptStrategy}) {
            SCOPED_TRACE("expert action " + std::to_string(static_cast<int>(action)));
            const Double expert = RunExpert(action);
            EXPECT_NEAR(expert, gameReturn, 1e-12 * gameReturn);
            const char* detail = action == Session::ExpertAction::AdoptStrategy ? "Detail_R_Ad" : "Detail_R";
            EXPECT_EQ(DetailTotal(detail), Fmt::Str(gameReturn));
        }
    }
    // The return on the "Total" line of a detail file.
    String DetailTotal(const char* name) const {
        std::ifstream in(host.folder / name, std::ios::binary);
        String line;
        while (std::getline(in, line))
            if (line.rfind("Total\t", 0) == 0) return line.substr(line.rfind('\t') + 1);
        ADD_FAILURE() << "no Total line in " << name;
        return {};
    }
    // The hands valued under the rules in force, by one method.
    static void ValueHands(Session::HandMethod method, Priced& out) {
        out.evs.clear();
        for (const auto& hand : kHands) {
            const Session::HandResult result = Session::AnalyzeHand(hand, method);
            ASSERT_TRUE(result.valued) << (result.refusal ? result.refusal->text : "");
            std::array<Double, 32> evs{};
            for (Integer h = 0; h <= 31; ++h) evs[static_cast<std::size_t>(h)] = Module_Count::C_EV(h);
            out.evs.push_back(evs);
        }
    }
    // Both methods under the rules in force: a whole run, then the hands.
    void PriceBoth(Priced& byArray, Priced& byOrdinary, bool charts = false) {
        RunWhole(true, byArray, charts);
        RunWhole(false, byOrdinary, charts);
        ValueHands(Session::HandMethod::Array, byArray);
        ValueHands(Session::HandMethod::Ordinary, byOrdinary);
    }
    // A batch job of the rules in force, run with game 1 loaded, by each
    // method in turn.
    void PriceBatchJob(Priced& byArray, Priced& byOrdinary) {
        Session::DeleteAllBatchJobs();
        ASSERT_EQ(Session::QueueBatchJob(), std::nullopt);
        for (const bool arrayMethod : {true, false}) {
            Select(1);
            Session::TickBatchJob(1, true);
            Priced& out = arrayMethod ? byArray : byOrdinary;
            RunWhole(arrayMethod, out);
            // The job's "Return" in the list is the return of its run.
            ASSERT_EQ(Session::BatchRows().front().cells[0],
                      Fmt::FormatMask(out.gameReturn, out.gameReturn < 10 ? "0.000000" : "######0.00"));
        }
        // With the queue empty again "Analyze" runs the rules in force alone.
        Session::DeleteAllBatchJobs();
        // The last job's rules are in force: the hands are valued under them.
        ValueHands(Session::HandMethod::Array, byArray);
        ValueHands(Session::HandMethod::Ordinary, byOrdinary);
    }

    static void ExpectEqualPrices(const Priced& a, const Priced& b, const std::string& what) {
        EXPECT_NEAR(a.gameReturn, b.gameReturn, 1e-12) << what;
        EXPECT_EQ(a.payoutTotal, b.payoutTotal) << what;
        ASSERT_EQ(a.evs.size(), b.evs.size()) << what;
        for (std::size_t d = 0; d < a.evs.size(); ++d)
            for (std::size_t h = 0; h < 32; ++h)
                EXPECT_NEAR(a.evs[d][h], b.evs[d][h], 1e-12 * std::max(1.0, std::fabs(a.evs[d][h])))
                    << what << ", hand " << d << ", hold " << h;
    }

};

TEST_P(JokerRoadsHeavy, EveryRoadGivesBothMethodsTheReturnOfTheRulesInForce) {
    const Integer game = GetParam();

    // The default rules, by the array method: what a multiplier or a joker
    // block pay that went unpriced would leave.
    Select(game);
    Priced defaults;
    RunWhole(true, defaults);

    // A: the dialog. Its runs' chart texts are saved for B and C.
    Priced dialogArray, dialogOrdinary;
    Select(game);
    MultiplierOf2();
    PriceBoth(dialogArray, dialogOrdinary, true);
    ExpectEqualPrices(dialogArray, dialogOrdinary, Name(Road::Dialog));
    EXPECT_GT(std::fabs(dialogArray.gameReturn - defaults.gameReturn), 1e-3) << "the multiplier is priced";
    const fs::path arrayChart = SaveChart(dialogArray.chart, "array-chart.z7t");
    const fs::path ordinaryChart = SaveChart(dialogOrdinary.chart, "ordinary-chart.z7t");

    // B and C: a chart of either method's run, opened with game 1 loaded.
    for (const auto& [road, chart] : {std::pair{Road::ArrayChart, arrayChart}, std::pair{Road::OrdinaryChart, ordinaryChart}}) {
        SCOPED_TRACE(Name(road));
        Select(1);
        ASSERT_TRUE(Session::ImportChart(chart));
        EXPECT_EQ(Session::JokerMultiFields()[0], "2");
        Priced byArray, byOrdinary;
        PriceBoth(byArray, byOrdinary);
        ExpectEqualPrices(byArray, byOrdinary, Name(road));
        ExpectEqualPrices(byArray, dialogArray, std::string(Name(road)) + " against the dialog");
    }

    // D: a batch job queued under the dialog's rules, run with game 1 loaded.
    {
        SCOPED_TRACE(Name(Road::BatchJob));
        Select(game);
        MultiplierOf2();
        Priced byArray, byOrdinary;
        PriceBatchJob(byArray, byOrdinary);
        EXPECT_EQ(Session::JokerMultiFields()[0], "2");
        ExpectEqualPrices(byArray, byOrdinary, Name(Road::BatchJob));
        ExpectEqualPrices(byArray, dialogArray, std::string(Name(Road::BatchJob)) + " against the dialog");
    }

    // E: the game afresh, the full layout, "Joker Alone" of joker block 1
    // raised from 1 to 2.
    Priced jokerBlock;
    {
        SCOPED_TRACE(Name(Road::JokerBlockTyped));
        Select(game);
        ASSERT_EQ(Session::SetFullPaytable(true), std::nullopt);
        TypePay("Joker Alone1J", 2);
        Priced byOrdinary;
        PriceBoth(jokerBlock, byOrdinary, true);
        ExpectEqualPrices(jokerBlock, byOrdinary, Name(Road::JokerBlockTyped));
        EXPECT_GT(std::fabs(jokerBlock.gameReturn - defaults.gameReturn), 1e-3) << "the block's pay is priced";
        ExpectExpertActionsGive(jokerBlock.gameReturn);
        // The same rules again, as a batch job.
        Priced jobArray, jobOrdinary;
        PriceBatchJob(jobArray, jobOrdinary);
        ExpectEqualPrices(jobArray, jobOrdinary, std::string(Name(Road::JokerBlockTyped)) + ", as a batch job");
        ExpectEqualPrices(jobArray, jokerBlock, std::string(Name(Road::JokerBlockTyped)) + ", batch against alone");
        ASSERT_EQ(Session::SetFullPaytable(false), std::nullopt);
    }

    // F: the multiplier of 2, the full layout on, a pay typed into each
    // block, the layout off again: the plain rules with the multiplier of 2
    // and what was typed into block 0.
    {
        SCOPED_TRACE(Name(Road::FullLayoutTypedThenOff));
        Select(game);
        MultiplierOf2();
        const String natural = Session::PaySchedule().front().hand;
        const Double naturalPay = Session::PayOf(0);
        ASSERT_EQ(Session::SetFullPaytable(true), std::nullopt);
        TypePay(natural + "0J", naturalPay + 50);
        TypePay("Joker Alone1J", 3);
        ASSERT_EQ(Session::SetFullPaytable(false), std::nullopt);
        Priced byArray, byOrdinary;
        PriceBoth(byArray, byOrdinary);
        ExpectEqualPrices(byArray, byOrdinary, Name(Road::FullLayoutTypedThenOff));
        // The plain rules typed directly.
        Select(game);
        MultiplierOf2();
        ASSERT_EQ(Session::SetPay(0, Fmt::StrExact(naturalPay + 50)), std::nullopt);
        Priced plain;
        RunWhole(true, plain);
        EXPECT_NEAR(byArray.gameReturn, plain.gameReturn, 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(OneJokerGames, JokerRoadsHeavy, ::testing::Values(14, 15, 16));

}  // namespace
