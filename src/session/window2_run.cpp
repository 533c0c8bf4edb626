#include "session/window2_run.h"

#include <algorithm>
#include <array>
#include <atomic>

#include "analysis/analysis_setup.h"
#include "analysis/chart_files.h"
#include "analysis/chart_reader.h"
#include "analysis/game_analysis.h"
#include "analysis/simulation.h"
#include "analysis/strategy_build.h"
#include "analysis/strategy_elements.h"
#include "analysis/strategy_rerate.h"
#include "arraymethod/fill.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "platform/run_control.h"
#include "rules/joker_pay.h"
#include "rules/rule_loading.h"
#include "session/pay_schedule.h"
#include "session/refurbish_genius.h"
#include "session/routes.h"
#include "session/run_state.h"
#include "session/settings.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"
#include "state/settings_state.h"
#include "state/strategy_state.h"
#include "state/totals.h"
#include "state/window_state.h"

namespace Window2 {
namespace {

constexpr const char* kNoElementsOfThisGame =
    "No strategy of this game in memory: analyze the game with a strategy build or read its strategy first.";

std::function<void()>& StrategyBuild() {
    static std::function<void()> build;
    return build;
}
std::function<void()>& ArrayStrategyBuild() {
    static std::function<void()> build;
    return build;
}
std::function<void()>& StandIn() {
    static std::function<void()> standIn;
    return standIn;
}

void Run(void (*analyser)()) {
    if (StandIn()) {
        StandIn()();
    } else {
        analyser();
    }
}

std::atomic<bool> g_counted{false};

bool BuildRequested() { return F_BuildStrategyAndDetail || F_BuildPerfectStrategy; }

void EndSignal() { Session::PlayEndSignal(); }

// Keeps the five cards of the hand window over a run, also one that is
// aborted: the analysers deal their own cards into Module1::D_cards.
class KeepDealtCards {
public:
    KeepDealtCards() {
        for (Integer i = 1; i <= 5; ++i) cards_[static_cast<std::size_t>(i - 1)] = Module1::D_cards(i);
    }
    ~KeepDealtCards() {
        for (Integer i = 1; i <= 5; ++i) Module1::D_cards(i) = cards_[static_cast<std::size_t>(i - 1)];
    }
    KeepDealtCards(const KeepDealtCards&) = delete;
    KeepDealtCards& operator=(const KeepDealtCards&) = delete;

private:
    std::array<Integer, 5> cards_{};
};

// The job being run goes back to "queued" when its run unwinds before the
// end (an abort), so its row never claims a run that is no longer going on.
class RunningJob {
public:
    explicit RunningJob(Integer k) : k_(k) {
        std::lock_guard<std::mutex> guard(BatchJobsLock());
        Module1::batchjoblist.at(static_cast<std::size_t>(k_)).status = 1;
    }
    ~RunningJob() {
        std::lock_guard<std::mutex> guard(BatchJobsLock());
        if (!done_ && k_ < static_cast<Integer>(Module1::batchjoblist.size()))
            Module1::batchjoblist[static_cast<std::size_t>(k_)].status = 0;
    }
    RunningJob(const RunningJob&) = delete;
    RunningJob& operator=(const RunningJob&) = delete;
    void Done() { done_ = true; }

private:
    Integer k_;
    bool done_ = false;
};

}  // namespace

void RegisterStrategyBuild(std::function<void()> build) { StrategyBuild() = std::move(build); }
void RegisterArrayStrategyBuild(std::function<void()> build) { ArrayStrategyBuild() = std::move(build); }

void Ordinary_Strategy_Build() {
    const Session::Route& route = Session::RouteFor(Module_Count::gamekind);
    if (!route.strategy) return;
    // The one-joker games build a natural and a joker list.
    if (Module1::N_Jokers == 1)
        Module_Count::Build_Strategy_JW(*route.strategy);
    else
        Module_Count::Build_Strategy(*route.strategy);
}

void SetAnalyserStandIn(std::function<void()> standIn) { StandIn() = std::move(standIn); }

void Multiply_RowMultipliers() {
    Module1::RHOM(0) = 1;
    for (Integer i = 1; i <= Module1::N_HandswithReturn; ++i) {
        Module1::RHOM(0) = Module1::RHOM(0) * Module1::RHOM(i);
        Platform::YieldPoint();
    }
}

namespace {
// The tables of the rules in force, the fill's percent on the bar; false
// after the preparation's message.
bool PrepareTables() {
    if (StandIn()) {
        StandIn()();
        return true;
    }
    return Module2::Prepare_Genius([](Integer percent) { k_Progress = percent; });
}

// The array method's branch: false when the game is refused or its tables
// cannot be prepared (the message shown).
bool RunArrayMethod(Integer game) {
    const bool build = BuildRequested();
    const Session::GameRun run = Session::ArrayGameRun(game, build);
    if (!run) {
        Platform::MsgBox(Session::RefusalText(game, Session::Method::Array, Session::Surface::GameRun));
        return false;
    }
    Set_t_Progress("Fill Array...");
    if (!PrepareTables()) return false;
    Set_t_Progress("Analyzing...");
    Run(run);
    if (build && ArrayStrategyBuild()) ArrayStrategyBuild()();
    return true;
}
}  // namespace

bool run_analyze_game() {
    Multiply_RowMultipliers();
    Set_t_Progress("Analyzing...");
    const Integer game = Module_Count::gamekind;
    bool ran = false;
    if (Module2::F_ArrayMethod) {
        ran = RunArrayMethod(game);
        if (ran) g_counted = true;
    } else if (Session::GameRun analyser = Session::OrdinaryGameRun(game, BuildRequested())) {
        Run(analyser);
        if (BuildRequested() && StrategyBuild()) StrategyBuild()();
        ran = true;
        g_counted = true;
    } else {
        Platform::MsgBox(Session::RefusalText(game, Session::Method::Ordinary, Session::Surface::GameRun));
    }
    if (!ran) {
        // A refusal leaves no bar and no status waiting for a report.
        k_Progress = -1;
        Set_t_Progress("");
    }
    EndSignal();
    return ran;
}

void simulate_analyze_game() {
    Session::RunGuard run;
    KeepDealtCards keep;
    g_counted = false;
    Multiply_RowMultipliers();
    Set_t_Progress("Simulating...");
    const Integer game = Module_Count::gamekind;
    if (Session::GameRun simulation = Session::RouteFor(game).simulation) {
        Run(simulation);
        g_counted = true;
        if (BuildRequested() && StrategyBuild()) StrategyBuild()();
    } else {
        Platform::MsgBox(Session::RefusalText(game, Session::Method::Ordinary, Session::Surface::GameRun));
        k_Progress = -1;
        Set_t_Progress("");
    }
    EndSignal();
}

namespace {
bool Expert(ExpertAction action) {
    using namespace Module_Count;
    const Integer game = gamekind;
    if (action == ExpertAction::Refurbish && Module2::F_ArrayMethod) {
        if (!Refurbish_Genius()) return false;
        g_counted = true;
        return true;
    }
    const Session::Route& route = Session::RouteFor(game);
    // The one-joker games have a natural and a joker section and list.
    const bool joker = Module1::N_Jokers == 1;
    if (Module1::N_Jokers > 1 || !route.strategy) {
        Platform::MsgBox(Session::RefusalText(game, Session::Method::Ordinary, Session::Surface::GameRun));
        return false;
    }
    if (action == ExpertAction::BuildDetail && Strategy_Game != game) {
        Platform::MsgBox(kNoElementsOfThisGame);
        return false;
    }
    if (action == ExpertAction::Refurbish) Start_Refurbish_Time();
    if (action != ExpertAction::BuildDetail && !(joker ? Read_Chart_JW() : Read_Chart())) return false;
    // Re-rated or adopted, a strategy that misses deals would price part of
    // them as the game.
    const bool whole =
        Element_Weights() == kDealsOf52 && (!joker || Element_Weights_J() == kDealsOf53 - kDealsOf52);
    if (action != ExpertAction::ReadStrategy && !whole) {
        Platform::MsgBox(kStrategyMissesDeals);
        return false;
    }
    switch (action) {
        case ExpertAction::ReadStrategy: return true;
        case ExpertAction::Refurbish:
        case ExpertAction::BuildDetail:
            if (joker)
                Build_Strategy_Refurbish_JW(*route.strategy, F_CreateRefurbishLog);
            else
                Build_Strategy_Refurbish(*route.strategy, F_CreateRefurbishLog);
            // "Build Detail" keeps no time: the last run's stays on show.
            if (action == ExpertAction::Refurbish) Store_Refurbish_Time();
            Write_Detail("Detail_R");
            break;
        case ExpertAction::AdoptStrategy:
            if (joker)
                Adopt_Strategy_JW(*route.strategy);
            else
                Adopt_Strategy(*route.strategy);
            Write_Detail("Detail_R_Ad");
            break;
    }
    g_counted = true;
    return true;
}
}  // namespace

bool run_expert_action(ExpertAction action) {
    Session::RunGuard run;
    KeepDealtCards keep;
    Multiply_RowMultipliers();
    const bool ran = Expert(action);
    if (ran) {
        EndSignal();
    } else {
        // Whatever the totals hold now is not this action's to show.
        g_counted = false;
        k_Progress = -1;
        Set_t_Progress("");
    }
    return ran;
}

Integer Strategies_Field(const String& text) { return std::min(Fmt::ValInt(text), Module_Count::kMaxStrategies); }

void Start_Refurbish_Time() { Module_Count::T_Analyze_Phase(0) = static_cast<double>(Platform::RunTicks()); }

void Store_Refurbish_Time() {
    Module_Count::T_Analyze_Phase(30) =
        static_cast<double>(Platform::RunTicks()) - Module_Count::T_Analyze_Phase(0);
}

bool LastRunCounted() { return g_counted; }

bool AnyBatchJobTicked() {
    std::lock_guard<std::mutex> guard(BatchJobsLock());
    for (Integer i = 1; i <= Module1::n_BatchJobs; ++i)
        if (Module1::batchjoblist.at(static_cast<std::size_t>(i)).submit) return true;
    return false;
}

std::mutex& BatchJobsLock() {
    static std::mutex lock;
    return lock;
}

void Read_BatchData(Integer k) {
    C_GameAnalysis job;
    {
        std::lock_guard<std::mutex> guard(BatchJobsLock());
        job = Module1::batchjoblist.at(static_cast<std::size_t>(k));
    }
    if (job.gamekind != Module_Count::gamekind) {
        Module_Count::gamekind = job.gamekind;
        Module1::Set_Rule_Batch();
    }
    Module1::HighPair = job.highpairrank;
    for (Integer i = 1; i <= 3; ++i) Module1::J_PayMulti(i) = job.joker_multiplier(i);
    // The row multipliers as the job was queued with them: the one-joker
    // multiplier wherever a road set it, which the charts write from them.
    for (Integer r = 1; r <= Module1::N_HandswithReturn; ++r) Module1::RHOM(r) = job.row_multiplier;
    for (Integer i = 1; i <= 3; ++i) Module_Count::qualifiedquads(i) = job.qualifiedrank(i);
    Module1::B_PayAdd(4) = job.pa_4A;
    Module1::B_PayAdd(5) = job.pa_4A;
    Module1::B_PayAdd(6) = job.pa_4A;
    Module1::B_PayAdd(19) = job.pa_3A;
    Module1::B_PayAdd(23) = job.pa_3A;
    Module1::B_PayAdd(0) = job.pa_2bA;
    for (Integer i = 1; i <= 2; ++i) Module1::A_PayMulti(i) = job.pa_multiplier(i);
    for (Integer i = 1; i <= 2; ++i) Module_Count::qualifiedpowercard(i) = job.qualifiedcard(i);
    Module2::F_SetFullPayTable = job.f_setfullpaytable;
    Module2::F_PowerAces = job.f_poweraces;
    // The pays of the rules now in force, as far as the job holds them.
    const Integer n = Module1::N_HandswithReturn;
    const Integer blocks = job.f_setfullpaytable ? Module1::N_Jokers : 0;
    for (Integer b = 0; b <= blocks; ++b) {
        for (Integer j = 1; j <= n; ++j) {
            const long at = j + b * n;
            if (at <= job.rho.UBound()) Module1::RHO(at) = job.rho(at);
        }
    }
    // The job's blocks are the pays in force and shown from now on.
    if (job.f_setfullpaytable) Window_Main::FullPayBlocksRestored();
    Window_Main::PaysChanged();
    Module2::fname_str_elem = Window_Main::resultsfolderloc + job.outfilename(1);
    Module2::fname_str_genius = Window_Main::resultsfolderloc + job.outfilename(2);
}

void run_batchjobs(const std::function<void(int)>& setTimerPeriod) {
    Session::RunGuard run;
    KeepDealtCards keep;
    g_counted = false;
    if (setTimerPeriod) setTimerPeriod(700);
    if (Module1::n_BatchJobs == 0) {
        Module2::fname_str_elem = "Elem_Strategy";
        Module2::fname_str_genius = "Strategy_Genius";
        run_analyze_game();
    } else {
        Module_Count::gamekind = 0;  // names no game: the first job always loads its rules
        for (Integer i = 1; i <= Module1::n_BatchJobs; ++i) {
            {
                std::lock_guard<std::mutex> guard(BatchJobsLock());
                if (!Module1::batchjoblist.at(static_cast<std::size_t>(i)).submit) continue;
            }
            F_Refresh = true;
            // Whether the run counted anything is the last job's alone: a
            // refused job after a counted one has no return.
            g_counted = false;
            Read_BatchData(i);
            RunningJob running(i);
            const bool ran = run_analyze_game();
            if (ran) Calc_Gamepayout();
            std::lock_guard<std::mutex> guard(BatchJobsLock());
            C_GameAnalysis& job = Module1::batchjoblist.at(static_cast<std::size_t>(i));
            job.submit = false;
            if (ran) {
                job.gamepayout = r_totalpayout;
                job.duration = Module_Count::T_Analyze_Phase(30);
                running.Done();
                job.status = 2;
            }
            F_JobElemEnd = true;
        }
        // With no job ticked no rules were loaded: the game in force stays
        // the current one rather than a number that names no game.
        if (Module_Count::gamekind == 0) Module_Count::gamekind = Module1::LoadedGameKind;
    }
    if (setTimerPeriod) setTimerPeriod(300);
    k_Progress = -1;
}

void Calc_Gamepayout() {
    using Module_Count::Total_Count;
    using Module_Count::Total_Count_J;
    // The blocks are those the totals were counted in, not the switches in
    // force now.
    const Module_Count::ResultsRecord& counted = Module_Count::Totals_Record;
    const Integer n = Module1::N_HandswithReturn;
    const Integer blocks = counted.arrayMethod ? counted.lastBlock : 0;
    const double s = Module_Count::Blocks_Total(blocks);
    if (!(s > 0.0)) {
        r_totalpayout = 0.0;
        return;
    }
    double r = 0.0;
    if (counted.jokers > 0 && !counted.arrayMethod) {
        for (Integer j = 1; j <= n; ++j) r += (Total_Count(j) - Total_Count_J(j)) * Module1::RHO(j) / s;
        for (Integer j = 1; j <= n; ++j) r += Total_Count_J(j) * Module1::JokerRowPay(j) / s;
    } else {
        r = Module_Count::Blocks_Return(blocks, s);
    }
    r_totalpayout = r;
}

}  // namespace Window2
