#include "arraymethod/game_run.h"

#include <algorithm>
#include <cassert>
#include <memory>

#include "analysis/analysis_setup.h"
#include "analysis/deal_run.h"
#include "arraymethod/chart_genius.h"
#include "arraymethod/deal_sets.h"
#include "arraymethod/hold_evaluator.h"
#include "arraymethod/progress_report.h"
#include "arraymethod/strategy_elements.h"
#include "arraymethod/tables.h"
#include "counting/hold_core.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "platform/run_control.h"
#include "rules/game_table.h"
#include "state/array_strategy_state.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/module2_state.h"
#include "state/results.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"
#include "state/totals.h"
#include "state/window_state.h"

namespace Module2 {
namespace {

void SuitClassesAscending(Module_Count::SuitClassVisitor& v) {
    Module_Count::Enumerate_Suit_Classes(Module_Count::DealLayout::Ascending, v);
}
// After every loop nest but the last: phases 1-10, and inside phase 8 after
// its first and second nest (its third ends the phase).
bool SuitClassPhaseReport(Integer phase) { return phase >= 1 && phase <= 10; }
bool SuitClassOuterPassReport(Integer phase) { return phase == 8; }

// What one worker values its deals with: the module's own evaluation and sums
// (a run on one thread), or its own.
struct Worker {
    std::unique_ptr<Evaluation> ownEval;
    std::unique_ptr<GameSums> ownSums;
    RunWork work;
};

// What the frame takes back of a deal valued on a worker.
struct Outcome {
    bool valued = false;
    ElementKey key;
};

// The collectors that split into a key on the worker and the filing on the
// frame; nullptr for any other (such a chart run keeps to one thread).
bool SplitCollector(void (*collector)(), bool& withWild) {
    if (collector == Make_Chart_Genius) {
        withWild = false;
    } else if (collector == Make_Chart_Genius_DW) {
        withWild = true;
    } else if (collector == Record_Deal_Genius) {
        withWild = F_WildCountKey;
    } else {
        return false;
    }
    return true;
}

class Frame final : public Module_Count::SuitClassVisitor {
public:
    Frame(const RunRow& row, RunKind kind, const Member& member)
        : row_(row),
          chart_(kind == RunKind::Chart),
          member_(member),
          blocks_(row.blocks > 0 ? row.blocks : Blocks()) {}

    void Start() {
        Module_Count::T_Analyze_Phase(0) = static_cast<double>(Platform::RunTicks());
        const Integer q = Indexes();
        for (Integer i = 0; i <= q; ++i) {
            F_Count(i) = 0;
            for (Integer n = 0; n <= 5; ++n) F_Count_d(i, n) = 0;
        }
        // A totals run empties the elements too: its chart must not list an
        // earlier run's.
        if (row_.elementsStart) row_.elementsStart();
        Module_Count::totalanalyzehand = row_.deals->deals;
        Module_Count::handcount = 0;
    }

    // Values every deal of the row's deal set on `threads` threads.
    void Run(Integer threads) {
        const bool collect = chart_ && row_.collector;
        split_ = collect && SplitCollector(row_.collector, withWild_);
        if (collect && !split_) threads = 1;
        one_ = threads <= 1;
        Module_Count::DealRunParts<Worker, Outcome> parts;
        parts.makeWork = [this] { return MakeWorker(); };
        parts.value = [this](Worker& w, const Module_Count::Deal5& cards, Integer weight, Outcome& out) {
            for (Integer i = 1; i <= 5; ++i) Module1::D_cards(i) = cards[static_cast<std::size_t>(i - 1)];
            out.valued = row_.binding(w.work, member_, weight);
            if (out.valued && !one_) out.key = Element_Key_Genius(w.work.eval, withWild_);
        };
        parts.merge = [this](const Module_Count::Deal5& cards, Integer weight, const Outcome& out) {
            if (!out.valued) return;
            if (one_) {
                if (chart_ && row_.collector) row_.collector();
            } else {
                Module_Count::maxEVstrategy = out.key.hold;
                if (split_) File_Deal_Genius(out.key, withWild_, weight, cards);
            }
            Module_Count::handcount += 1;
        };
        parts.finish = [this](Worker& w) { AddSums(w); };
        Module_Count::Run_Deals(row_.deals->enumerate, *this, parts, row_.deals->deals, threads);
    }

    void PhaseStart(Integer p, Integer weight) override {
        phase = weight;
        stage = p;
    }

    void BlockEnd(Integer) override { Module_Count::Pause(); }
    void OuterPassEnd(Integer p) override {
        if (row_.deals->reportAfterOuterPass(p)) Report_Genius();
    }
    void PhaseEnd(Integer p, Integer) override {
        if (row_.deals->reportAfterPhase(p)) Report_Genius();
    }

    void End() {
        using namespace Module_Count;
        if (handcount != row_.deals->deals) Platform::MsgBox(Fmt::Str(handcount.load()) + " hand analyzed.");
        const double scale = static_cast<double>(k_drawLCM(31));
        const Integer rows = Module1::N_HandswithReturn;
        for (Integer k = 0; k < blocks_; ++k) {
            for (Integer j = 1; j <= rows; ++j) {
                const Integer e = j + rows * k;
                const Integer id = j + 100 * k;
                Total_Count(id) = static_cast<double>(F_Count(e)) / scale;
                for (Integer n = 5; n >= 0; --n) Total_Count_d(id, n) = static_cast<double>(F_Count_d(e, n)) / scale;
            }
        }
        T_Analyze_Phase(30) = static_cast<double>(Platform::RunTicks()) - T_Analyze_Phase(0);
        Record_Totals(true);
        if (row_.writer) row_.writer("Strategy_F0");
        Window2::k_Progress = -1;
    }

private:
    Integer Indexes() const { return blocks_ * Module1::N_HandswithReturn; }

    // One thread values into the module's own evaluation and sums; a worker
    // of several into its own, sized as the preparation sized the module's.
    std::unique_ptr<Worker> MakeWorker() const {
        if (one_) return std::make_unique<Worker>(Worker{nullptr, nullptr, RunWork{MainEvaluation, MainSums}});
        auto eval = std::make_unique<Evaluation>();
        eval->C_Count.Redim(32, Q_Results);
        auto sums = std::make_unique<GameSums>();
        RunWork work{*eval, *sums};
        return std::make_unique<Worker>(Worker{std::move(eval), std::move(sums), work});
    }

    // A worker's exact sums into the module's (order-free).
    void AddSums(const Worker& w) const {
        if (!w.ownSums) return;
        const Integer q = Indexes();
        for (Integer e = 0; e <= q; ++e) {
            F_Count(e) += w.ownSums->F_Count(e);
            for (Integer n = 0; n <= 5; ++n) F_Count_d(e, n) += w.ownSums->F_Count_d(e, n);
        }
    }

    const RunRow& row_;
    bool chart_;
    const Member& member_;
    Integer blocks_;
    bool one_ = true;
    bool split_ = false;
    bool withWild_ = false;
};

// The member's hold evaluator; the best hold also where the element
// collector and the strategy views look for it.
bool ValueWithMember(RunWork& work, const Member& member, Int64 weight) {
    if (!Seek_Strategy_Genius(work.eval, &work.sums, member, weight)) return false;
    if (&work.eval == &MainEvaluation) Module_Count::maxEVstrategy = C_Best;
    return true;
}

// The result blocks of a run of the games of a row, from their rows in the
// game table (the games of a run row share them): those of the power-aces
// games as "Power Aces" stands at the start of each run.
Integer BlocksOfRow(const std::vector<Integer>& games) {
    const auto blocks = [](Integer g) {
        const Module1::GameTraits& game = Module1::TraitsOf(g);
        return game.resultBlocks == Module_Count::ResultBlocks::PowerAces ? kBlocksOfGame
                                                                          : game.ResultBlockCount(false);
    };
    assert(std::all_of(games.begin(), games.end(), [&](Integer g) { return blocks(g) == blocks(games.front()); }));
    return blocks(games.front());
}

// The games of 52 natural cards: one result block, the one-block chart.
RunRow Natural(std::vector<Integer> games) {
    RunRow r;
    r.blocks = BlocksOfRow(games);
    r.games = std::move(games);
    r.binding = ValueWithMember;
    r.collector = Make_Chart_Genius;
    r.elementsStart = Analyze_Initialize_Strategy_Genius;
    r.writer = Write_Chart_Full_Genius;
    return r;
}
// The wild-card games: their elements also tell the wild cards of the deal
// apart.
RunRow Wild(std::vector<Integer> games) {
    RunRow r = Natural(std::move(games));
    r.collector = Make_Chart_Genius_DW;
    return r;
}

// The games of a deck with jokers: elements told apart by the wild cards
// dealt, the chart by the jokers in the final hand, one block per number.
RunRow JokerDeck(std::vector<Integer> games, const DealSet& deals) {
    RunRow r = Wild(std::move(games));
    r.writer = Write_Chart_Full_Genius_JW;
    r.deals = &deals;
    return r;
}

// The games whose pays single out particular cards: every deal of 52 cards.
RunRow EveryDeal(std::vector<Integer> games, void (*collector)(), bool (*writer)(const String&)) {
    RunRow r = Natural(std::move(games));
    r.collector = collector;
    r.writer = writer;
    r.deals = &kEveryDeal52;
    return r;
}

void RunCurrent(RunKind kind) {
    const Integer game = Module_Count::gamekind;
    if (const RunRow* row = RunRowOfGame(game)) {
        Run_Genius(*row, kind);
    } else {
        Platform::MsgBox("Not Support: " + Fmt::Str(game));
    }
}

}  // namespace

const DealSet kSuitClasses52 = {"suit classes of 52 cards", SuitClassesAscending, Module_Count::kSuitClassDeals,
                                SuitClassPhaseReport, SuitClassOuterPassReport};

const std::vector<RunRow>& RunRows() {
    static const std::vector<RunRow> rows = {
        Natural({1, 2, 3, 4, 5, 6, 7, 8, 9}),  // DB
        Natural({10, 11}),                     // DBQFH
        Wild({31, 32}),                        // DW
        Wild({33}),                            // 7W
        Wild({34}),                            // DWBD
        Wild({35}),                            // LDW
        Natural({41, 42, 43, 44}),             // XB
        Natural({51, 52, 53}),                 // 96B
        Natural({54}),                         // 96D
        Natural({55}),                         // 96S
        Natural({56}),                         // 96Z
        Natural({57}),                         // 96X
        Natural({60, 91}),                     // DBBMH
        Natural({71, 72}),                     // DBQC
        JokerDeck({14, 15, 16, 17, 18}, kSuitClassesOneJoker),  // JW
        JokerDeck({37}, kSuitClassesOneJoker),                  // DW
        JokerDeck({38}, kSuitClassesOneJoker),                  // 7W
        JokerDeck({39}, kSuitClassesOneJoker),                  // DWBD
        JokerDeck({40}, kSuitClassesOneJoker),                  // DWBW
        JokerDeck({21, 22, 23}, kSuitClassesTwoJokers),         // JW
        JokerDeck({28}, kSuitClassesThreeJokers),               // JW
        JokerDeck({19}, kEveryDeal53),                          // JW_BFL
        EveryDeal({25, 26}, Make_Chart_Genius_DW, Write_Chart_Full_Genius),  // R7W
        EveryDeal({61}, Make_Chart_Genius, Write_Chart_Full_Genius),         // BJB
        EveryDeal({62}, Make_Chart_Genius, Write_Chart_Full_Genius),         // BKB
        EveryDeal({63}, Make_Chart_Genius, Write_Chart_Full_Genius),         // BQB
        EveryDeal({45}, Make_Chart_Genius, Write_Chart_Full_Genius_XBPQ),    // XBPQ
        EveryDeal({58}, Make_Chart_Genius, Write_Chart_Full_Genius_XBPQ),    // AQBQFH
        // Three power-ace blocks while "Power Aces" is on, else one.
        EveryDeal({12, 13}, Make_Chart_Genius, Write_Chart_Full_Genius_Of_Game),  // DBPA
    };
    return rows;
}

const RunRow* RunRowOfGame(Integer game) {
    for (const RunRow& r : RunRows())
        for (Integer g : r.games)
            if (g == game) return &r;
    return nullptr;
}

void Run_Genius(const RunRow& row, RunKind kind) {
    const Member* member = row.member(Module_Count::gamekind);
    if (!member || !row.binding) {
        Platform::MsgBox("Not Support: " + Fmt::Str(Module_Count::gamekind));
        return;
    }
    Frame frame(row, kind, *member);
    frame.Start();
    frame.Run(Module_Count::RunThreads());
    frame.End();
}

void Analyze_Genius_Total() { RunCurrent(RunKind::Totals); }
void Analyze_Genius_Chart() { RunCurrent(RunKind::Chart); }

}  // namespace Module2
