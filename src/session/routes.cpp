#include "session/routes.h"

#include <array>

#include "analysis/simulation.h"
#include "arraymethod/game_run.h"
#include "arraymethod/hold_evaluator.h"
#include "counting/high_pair_counter.h"
#include "counting/kicker_counter.h"
#include "counting/qualified_counter.h"
#include "counting/xbjb_counter.h"
#include "joker/joker_driver.h"
#include "rules/game_table.h"

namespace Session {
namespace {

constexpr Integer kHighestGame = 91;

// One row per game number 0..91; numbers that name no game keep an empty row.
std::array<Route, kHighestGame + 1> BuildTable() {
    using namespace Module_Count;
    std::array<Route, kHighestGame + 1> t{};
    // Every game asks the array method for its hand member; the lookup says
    // which games it serves.
    for (Route& r : t) r.arrayMember = ArrayHandMember;

    // The natural-card games 1-9: the kicker-bonus counter values hands (its
    // splits fall back to the base counter's categories where a game's flags
    // are off); games 1-3 count their whole game with the base counter. Each
    // builds with the kicker-bonus driver, which values their deals alike.
    for (Integer g = 1; g <= 9; ++g) {
        Route& r = t[static_cast<std::size_t>(g)];
        r.hand = Seek_Strategy_DB;
        r.totals = g <= 3 ? Analyze_Gametotal_BP : Analyze_Gametotal_DB;
        r.chart = g <= 3 ? Analyze_GameChart_BP : Analyze_GameChart;
        r.strategy = &Kicker_Bonus_Driver();
        r.simulation = Analyze_GameChart_DB_MCS;
    }
    // Games 10-13 load no engine categories: only the array method serves them.

    // The one-joker games over the 53-card deck: a natural counter for the
    // draws without the joker, a joker member for those with it (a strategy
    // build of their own drivers).
    t[14].hand = Seek_Strategy_JW_Shown;
    t[14].totals = Analyze_Gametotal_JW;
    t[14].chart = Analyze_GameChart_JW;
    t[14].strategy = &Joker_Wild_Driver();
    t[15].hand = Seek_Strategy_JK_Shown;
    t[15].chart = Analyze_GameChart_JK;
    t[15].strategy = &Joker_Deluxe_Driver();
    t[16].hand = Seek_Strategy_JX_Shown;
    t[16].chart = Analyze_GameChart_JX;
    t[16].strategy = &Ranked3K_Joker_Driver();

    // The high-pair games: the base and kicker-bonus counters paying the pair
    // from the high-pair rank.
    for (Integer g : {41, 43}) {
        Route& r = t[static_cast<std::size_t>(g)];
        r.hand = Seek_Strategy_AB;
        r.chart = Analyze_GameChart_AB;
        r.strategy = &High_Pair_Driver();
    }
    for (Integer g : {42, 44}) {
        Route& r = t[static_cast<std::size_t>(g)];
        r.hand = Seek_Strategy_XB;
        r.chart = Analyze_GameChart_XB;
        r.strategy = &High_Pair_Kicker_Driver();
    }
    // The qualified-quads games.
    for (Integer g : {51, 52}) {
        Route& r = t[static_cast<std::size_t>(g)];
        r.hand = Seek_Strategy_96;
        r.chart = Analyze_GameChart_96;
        r.strategy = &Qualified_Quads_Driver();
    }
    t[53].hand = Seek_Strategy_96B;
    t[53].chart = Analyze_GameChart_96B;
    t[53].strategy = &Sixes_Nines_Bonus_Driver();
    t[54].hand = Seek_Strategy_96D;
    t[54].chart = Analyze_GameChart_96D;
    t[54].strategy = &Aces_Kings_Bonus_Driver();
    // "Js,Jc Bonus": four of a kind split by a black-jack fifth card.
    t[61].hand = Seek_Strategy_XBJB;
    t[61].chart = Analyze_GameChart_XBJB;
    t[61].strategy = &Black_Jack_Driver();

    // The array method's whole-game runs: every game with a row in its run
    // table.
    for (const Module2::RunRow& row : Module2::RunRows()) {
        for (Integer g : row.games) {
            Route& r = t[static_cast<std::size_t>(g)];
            r.arrayTotals = Module2::Analyze_Genius_Total;
            r.arrayChart = Module2::Analyze_Genius_Chart;
        }
    }
    return t;
}

const std::array<Route, kHighestGame + 1>& Table() {
    static const std::array<Route, kHighestGame + 1> table = BuildTable();
    return table;
}

}  // namespace

const Route& RouteFor(Integer gamekind) {
    static const Route none{};
    if (gamekind < 0 || gamekind > kHighestGame) return none;
    return Table()[static_cast<std::size_t>(gamekind)];
}

const Module2::Member* ArrayHandMember(Integer gamekind) {
    return Module2::EvaluatorServes(gamekind) ? Module2::MemberOfGame(gamekind) : nullptr;
}

GameRun OrdinaryGameRun(Integer gamekind, bool buildRequested) {
    const Route& r = RouteFor(gamekind);
    return buildRequested || r.totals == nullptr ? r.chart : r.totals;
}

GameRun ArrayGameRun(Integer gamekind, bool buildRequested) {
    const Route& r = RouteFor(gamekind);
    return buildRequested ? r.arrayChart : r.arrayTotals;
}

String RefusalText(Integer gamekind, Method method, Surface surface) {
    const String number = std::to_string(gamekind);
    if (surface == Surface::HandWindow || method == Method::Array || Module1::TraitsOf(gamekind).notSupportRefusal)
        return "Not Support: " + number;
    return "This version do not support this game.\rCode: -" + number;
}

}  // namespace Session
