// A run's rules stay as they were at its start until its results are taken:
// every use case that changes the game, the pays, the full paytable's joker
// blocks or an option refuses while a run is on, also once its worker has
// returned and before its results are taken. Showing the pay schedule writes
// nothing, and the joker blocks follow every change of the rules and pays,
// whether a schedule is shown or not.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "analysis/analysis_setup.h"
#include "platform/run_control.h"
#include "rules/catalogue.h"
#include "rules/rule_loading.h"
#include "rules/rules_key.h"
#include "session/game.h"
#include "session/game_run.h"
#include "session/hand.h"
#include "session/options.h"
#include "session/pay_schedule.h"
#include "session/startup.h"
#include "session/window2_run.h"
#include "state/game_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"
#include "state/settings_state.h"
#include "state/totals.h"
#include "state/window_state.h"
#include "run_fixture.h"
#include "support/recording_host.h"

namespace {

using RunTest::WaitFor;

// What a run's results are priced and shown with: the rules (game, every pay
// of every block, row multipliers, option values and switches), the schedule
// as a main window lists it, and the batch queue.
struct Rules {
    String key;
    std::vector<String> schedule;
    Integer batchJobs = 0;
    bool operator==(const Rules&) const = default;
};

void PrintTo(const Rules& r, std::ostream* os) {
    *os << "key " << r.key << "; " << r.batchJobs << " batch jobs; schedule";
    for (const String& line : r.schedule) *os << " | " << line;
}

Rules RulesNow() {
    Rules r{Module1::Rules_Key(), {}, Module1::n_BatchJobs};
    for (const Session::PayLine& line : Session::PaySchedule()) r.schedule.push_back(line.hand + " " + line.payText);
    return r;
}

// Stands in for the array method's run (and its tables' preparation, so it
// is called twice): counts into every row of every joker block, so that the
// return depends on every pay of the full paytable, and notes the rules it
// ran with. It can hold at its start until released.
struct PricedRun {
    static inline std::atomic<bool> hold{false};
    static inline std::atomic<bool> reached{false};
    static inline std::atomic<bool> release{false};
    static inline String seenKey;  // written on the worker, read after the join

    static void Reset(bool holdAtStart) {
        hold = holdAtStart;
        reached = false;
        release = false;
        seenKey.clear();
    }
    static void Run() {
        if (hold && !reached.exchange(true)) {
            while (!release) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        const Integer n = Module1::N_HandswithReturn;
        for (Integer k = 0; k <= Module1::N_Jokers; ++k)
            for (Integer j = 1; j <= n; ++j) Module_Count::Total_Count(j + 100 * k) = (j * 7 + k * 3) % 11 + 1;
        Module_Count::Record_Totals(true);
        Module_Count::T_Analyze_Phase(30) = 60;
        Window2::k_Progress = -1;
        seenKey = Module1::Rules_Key();
    }
};

class RunRules : public ::testing::Test {
protected:
    void SetUp() override {
        Module1::Set_Hands();  // the schedule's captions
        Module1::F_Game_Busy = false;
        Module1::V_Sound = 0;
        Module1::n_BatchJobs = 0;
        Module1::batchjoblist.resize(1);
        Module2::F_SetFullPayTable = false;
        Module2::F_PowerAces = false;
        Module1::B_PayAdd.Clear();  // as at start-up: a batch job keeps only some of them
        Platform::ResetRunRequests();
        Session::ResetRunOptions();
        Window2::SetAnalyserStandIn(PricedRun::Run);
        PricedRun::Reset(false);
        request.arrayMethod = true;
        request.buildStrategyAndDetail = false;
        // Game 19 in the full layout, the straight with one joker paid 9.
        ASSERT_EQ(Session::SelectGame(19), std::nullopt);
        ASSERT_EQ(Session::SetFullPaytable(true), std::nullopt);
        straight1J = RowOf("Straight1J");
        ASSERT_GE(straight1J, 0);
        ASSERT_EQ(Session::SetPay(straight1J, "9"), std::nullopt);
    }
    void TearDown() override {
        RunTest::WindUpRun(PricedRun::release);
        Module2::F_SetFullPayTable = false;
        Module2::F_PowerAces = false;
        Module_Count::gamekind = 1;
        Module1::Set_Rule_Batch();
    }

    static Integer RowOf(const String& caption) {
        const std::vector<Session::PayLine> lines = Session::PaySchedule();
        for (std::size_t r = 0; r < lines.size(); ++r)
            if (lines[r].hand == caption) return static_cast<Integer>(r);
        return -1;
    }
    bool start() {
        Session::TakeRunOptions(request);
        return Session::StartBackgroundRun(std::nullopt, {});
    }
    // A whole background run, nothing tried during it: its return.
    Double untouchedReturn() {
        PricedRun::Reset(false);
        EXPECT_TRUE(start());
        EXPECT_TRUE(WaitFor([] { return Session::WorkerReturned(); }));
        EXPECT_EQ(Session::JoinWorker(), Session::RunEnd::Ended);
        const Session::RunResult result = Session::EndOfRun(true);
        EXPECT_TRUE(result.counted);
        return result.totalReturn;
    }
    // A chart header of game 1 paying 10 times the row number.
    std::filesystem::path gameOneChart() {
        const std::filesystem::path file = host.folder / "game1.txt";
        std::ofstream out(file, std::ios::binary);
        out << "Tessarine QUIL\t1\tGAME\t0.1.0\t42\nHand Rank\tPay\tFrequency\n";
        for (Integer r = 1; r <= 9; ++r) out << "Hand " << r << "\t" << 10 * r << "\t0.0123\n";
        out << "Garbage\t0\t0.5\n---\n//end\n";
        return file;
    }

    Session::RunRequest request;
    Integer straight1J = -1;
    TestSupport::RecordingHost host;
};

// Every use case that changes the rules, tried while the run counts, once
// its worker has returned and once it has been joined: each is refused and
// changes nothing, and the run's return is that of the same run untouched.
TEST_F(RunRules, EveryRuleChangeIsRefusedUntilTheRunsResultsAreTaken) {
    const std::filesystem::path chart = gameOneChart();
    struct Change {
        const char* name;
        std::function<bool()> refused;  // tries the change: whether it was refused
    };
    const Integer row = straight1J;
    const std::vector<Change> changes = {
        {"select game 1", [] { return Session::SelectGame(1).has_value(); }},
        {"select game 19 again", [] { return Session::SelectGame(19).has_value(); }},
        {"reload the game", [] { return Session::ReloadGame().has_value(); }},
        {"restore the default pays", [] { return Session::RestoreDefaultPays().has_value(); }},
        {"type a pay", [row] { return Session::SetPay(row, "7").has_value(); }},
        {"put a pay back", [row] { return Session::RestorePay(row, 3.0).has_value(); }},
        {"to 10 times payoff", [] { return Session::ScalePays(true).refusal.has_value(); }},
        {"to 1/10 payoff", [] { return Session::ScalePays(false).refusal.has_value(); }},
        {"full paytable off", [] { return Session::SetFullPaytable(false).has_value(); }},
        {"import a chart header", [&chart] { return !Session::ImportChart(chart); }},
        {"high-pair rank", [] { return Session::StoreHighPair("12").has_value(); }},
        {"qualified quads", [] { return Session::StoreQualifiedQuads({"2", "3", "4"}).has_value(); }},
        {"joker multipliers", [] { return Session::StoreJokerMulti({"2", "3", "4"}).has_value(); }},
        {"power-ace values", [] { return Session::StorePowerAces({"1", "2", "3", "4", "5"}).has_value(); }},
        {"qualified cards", [] { return Session::StoreQualifiedCards({"1", "2", "3", "4"}).has_value(); }},
        {"power aces on", [] { return Session::SetPowerAces(true).has_value(); }},
        {"add a batch job", [] { return Session::QueueBatchJob().has_value(); }},
        // The array method's preparation writes the rules' block pays.
        {"analyse a hand by the array method",
         [] { return Session::AnalyzeHand({1, 14, 27, 40, 53}, Session::HandMethod::Array).refusal.has_value(); }},
        {"prepare the array tables", [] { return !Session::PrepareArrayTables(); }},
    };
    const Rules before = RulesNow();
    const Double untouched = untouchedReturn();
    ASSERT_EQ(RulesNow(), before);

    const auto tryEveryChange = [&](const char* moment) {
        host.messages.clear();
        for (const Change& c : changes) {
            EXPECT_TRUE(c.refused()) << c.name << ", " << moment;
            EXPECT_EQ(RulesNow(), before) << c.name << ", " << moment;
        }
        // The import says why it read nothing; the others refuse with the
        // beep or the message their window shows.
        EXPECT_EQ(host.messages, std::vector<std::string>{Session::kImportDuringRun}) << moment;
    };

    PricedRun::Reset(true);
    ASSERT_TRUE(start());
    ASSERT_TRUE(WaitFor([] { return PricedRun::reached.load(); }));
    tryEveryChange("while the run counts");
    PricedRun::release = true;
    ASSERT_TRUE(WaitFor([] { return Session::WorkerReturned(); }));
    tryEveryChange("once the worker has returned");
    ASSERT_EQ(Session::JoinWorker(), Session::RunEnd::Ended);
    tryEveryChange("once the worker has been joined");

    const Session::RunResult result = Session::EndOfRun(true);
    EXPECT_EQ(PricedRun::seenKey, before.key) << "the run counted with the rules of its start";
    ASSERT_TRUE(result.counted);
    EXPECT_EQ(result.totalReturn, untouched);
    EXPECT_EQ(RulesNow(), before);
    // The results taken, the run is over: the rules may change again.
    EXPECT_EQ(Session::RuleChangeRefusal(), std::nullopt);
    EXPECT_EQ(Session::ScalePays(true).refusal, std::nullopt);
    EXPECT_NE(RulesNow(), before);
}

// A reload with the full layout on gives the joker blocks the game's
// default pays at once: a run started with no schedule shown counts with
// the pays a schedule shows, and showing one changes nothing.
TEST_F(RunRules, AReloadWithNoScheduleShownRunsWithThePaysAScheduleShows) {
    // The rules of a first load of game 19 in the full layout.
    ASSERT_EQ(Session::RestoreDefaultPays(), std::nullopt);
    const String fresh = Module1::Rules_Key();
    ASSERT_EQ(Session::SetPay(straight1J, "9"), std::nullopt);
    ASSERT_NE(Module1::Rules_Key(), fresh);

    ASSERT_EQ(Session::ReloadGame(), std::nullopt);  // no schedule shown after it
    EXPECT_EQ(Module1::Rules_Key(), fresh);
    const Double unseen = untouchedReturn();
    EXPECT_EQ(PricedRun::seenKey, fresh);
    const Rules shown = RulesNow();  // a main window drawing its schedule
    EXPECT_EQ(shown.key, fresh) << "showing the schedule wrote pays";
    EXPECT_EQ(untouchedReturn(), unseen);
}

// Every way the rules or the default pays come back as a whole puts the
// joker blocks of the full layout in step with them, without a schedule.
TEST_F(RunRules, TheJokerBlocksFollowEveryWholeChangeOfTheRules) {
    ASSERT_EQ(Session::RestoreDefaultPays(), std::nullopt);
    const String fresh = Module1::Rules_Key();
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"select the game", [] { Session::SelectGame(19); }},
        {"reload it", [] { Session::ReloadGame(); }},
        {"restore the default pays", [] { Session::RestoreDefaultPays(); }},
        {"another game, then the full layout off and on again in game 19",
         [] {
             Session::SelectGame(14);
             Session::SetFullPaytable(false);
             Session::SelectGame(19);
             Session::SetFullPaytable(true);
         }},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Session::SetPay(straight1J, "9"), std::nullopt);
        c.change();
        EXPECT_EQ(Module1::Rules_Key(), fresh) << c.name;
    }
}

// After a batch run the last job's game, options and pays are the ones in
// force and shown: its joker blocks too, which it writes itself.
TEST_F(RunRules, AfterABatchTheJobsJokerBlocksAreInForceAndShown) {
    const Rules job = RulesNow();
    ASSERT_EQ(Session::QueueBatchJob(), std::nullopt);
    ASSERT_EQ(Session::SelectGame(1), std::nullopt);
    ASSERT_NE(RulesNow(), job);
    untouchedReturn();
    EXPECT_EQ(PricedRun::seenKey, job.key) << "the job ran with its own pays";
    Rules after = RulesNow();
    after.batchJobs = job.batchJobs;  // the queue holds the job now
    EXPECT_EQ(after, job);
    // The full layout off prices the joker blocks from block 0; on again it
    // lists those pays, so switching changes no pay: the job's typed pay is
    // gone.
    ASSERT_EQ(Session::SetFullPaytable(false), std::nullopt);
    ASSERT_EQ(Session::SetFullPaytable(true), std::nullopt);
    const Integer row = Window_Main::PayRowOf(straight1J).row;
    EXPECT_EQ(Session::PayOf(straight1J), Module1::RHO(row) * Module1::J_PayMulti(1));
    EXPECT_NE(Session::PayOf(straight1J), 9.0);
}

// A main window opened during a run looks for the results folder but keeps
// the path the run writes its files under.
TEST_F(RunRules, AMainWindowOpenedDuringARunLeavesTheResultsFolderAlone) {
    const std::filesystem::path results = host.folder / "results";
    std::filesystem::create_directory(results);
    ASSERT_TRUE(Session::FindResultsFolder());
    const String kept = Window_Main::resultsfolderloc;
    ASSERT_FALSE(kept.empty());

    PricedRun::Reset(true);
    ASSERT_TRUE(start());
    ASSERT_TRUE(WaitFor([] { return PricedRun::reached.load(); }));
    std::filesystem::remove(results);
    EXPECT_FALSE(Session::FindResultsFolder());
    EXPECT_EQ(Window_Main::resultsfolderloc, kept);
    PricedRun::release = true;
    ASSERT_TRUE(WaitFor([] { return Session::WorkerReturned(); }));
    ASSERT_EQ(Session::JoinWorker(), Session::RunEnd::Ended);
    Session::EndOfRun(true);
    EXPECT_FALSE(Session::FindResultsFolder());
    EXPECT_EQ(Window_Main::resultsfolderloc, "") << "between runs the path follows the folder";
}

}  // namespace
