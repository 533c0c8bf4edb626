/*
 * Builds the strategy list from the elements Make_Chart filed: each element's example deal is read
 * back, valued again with the driver, its best hold's cards labelled and listed with the stored EV
 * and weight, then the list is ordered by EV and written. Replay_Elements makes one pass over one
 * kind of elements, with ElementPass binding that kind's tables, label and list. The shared Replay
 * carries the driver, the progress denominator and the mismatch count across passes.
 */
#include "analysis/strategy_build.h"

#include <algorithm>
#include <vector>

#include "analysis/chart_files.h"
#include "counting/hold_core.h"
#include "counting/holds.h"
#include "counting/labels.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "platform/run_control.h"
#include "rules/cards.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/results.h"
#include "state/strategy_state.h"
#include "state/totals.h"
#include "state/window_state.h"

namespace Module_Count {
namespace {

constexpr long kComparisonsPerCheckPoint = 1000000;

// Exchange sort of order(1..n) by the EVs ev(1..n), highest first.
void Order_List(Integer n, const DynArr<Double>& ev, DynArr<Integer>& order, std::vector<double>& w) {
    // The count is held to both arrays; Sort_Strategy sizes w to cover order's bound.
    n = static_cast<Integer>(std::min<long>({n, ev.UBound(), order.UBound()}));
    long sinceCheck = 0;
    for (Integer i = 1; i <= n; ++i) {
        order(i) = i;
        w[static_cast<std::size_t>(i)] = ev(i);
    }
    for (Integer i = 1; i < n; ++i) {
        double& wi = w[static_cast<std::size_t>(i)];
        for (Integer j = i + 1; j <= n; ++j) {
            double& wj = w[static_cast<std::size_t>(j)];
            // Only a strictly smaller EV swaps: EVs 0.2, 0.5, 0.5 give the order 2, 3, 1.
            if (wi < wj) {
                std::swap(wi, wj);
                std::swap(order(i), order(j));
            }
            if (++sinceCheck == kComparisonsPerCheckPoint) {
                sinceCheck = 0;
                Platform::RunCheckPoint();
            }
        }
    }
}

}  // namespace

bool Read_Deal(const String& text) {
    std::size_t at = 0;
    for (Integer p = 1; p <= 5; ++p) {
        const std::size_t tab = text.find('\t', at);
        // A text with fewer than five Tabs fails; the cards read before the failure stay in
        // D_cards.
        if (tab == String::npos) return false;
        const Integer card = Fmt::ValInt(std::string_view(text).substr(at, tab - at));
        // Card numbers run 1..52 plus one per joker: with one joker, 53 is accepted.
        if (card < 1 || card > 52 + Module1::N_Jokers) return false;
        Module1::D_cards(p) = card;
        at = tab + 1;
    }
    return true;
}

String Kept_Pattern() {
    String pattern;
    // Keeping positions 1 and 3 gives their two characters with "-" at positions 2, 4 and 5.
    for (Integer p = 1; p <= 5; ++p)
        pattern += Hold_EVstrategy(p) ? Module1::Dealthand.substr(static_cast<std::size_t>(p - 1), 1) : String("-");
    return pattern;
}

ElementPass Natural_Elements(long cap) {
    return {N_Strategy_lastEV, hand_Strategy,    lastEV,          lastHit,    count, Predraw_Description,
            elem_EV,           elem_Strategy,    elem_predrawhand, elem_count, cap};
}

ElementPass Joker_Elements(long cap) {
    return {N_Strategy_lastEV_J, hand_Strategy_J,    lastEV_J,           lastHit_J,    count_J, Predraw_Description_JW,
            elem_EV_J,           elem_Strategy_J,    elem_predrawhand_J, elem_count_J, cap};
}

long List_Room(const ElementPass& pass) {
    return std::min<long>(
        {pass.cap, pass.elemEV.UBound(), pass.elemStrategy.UBound(), pass.elemPredraw.UBound(), pass.elemCount.UBound()});
}

void List_Element(const ElementPass& pass, Integer h, Integer n, Integer& m, long room) {
    // Hold 0 keeps no card, so its elements are replayed for the EV check but never listed; once
    // the room is full, further elements are not listed.
    if (h == 0 || m >= room) return;
    ++m;
    pass.elemEV(m) = pass.ev(h, n);
    pass.elemStrategy(m) = Module1::Dealthand_long + "\t" + Kept_Pattern();
    pass.elemPredraw(m) = Predrawhand;
    pass.elemCount(m) = pass.count(h, n);
}

void Sort_Strategy() {
    const Integer k = Window2::k_Strategies;
    // Truncates toward zero: k = 7 gives a joker list of 3.
    const Integer kJ = static_cast<Integer>(k * 0.5);
    // One buffer serves both lists; its k + 1 places cover the natural list and the shorter joker
    // list.
    std::vector<double> w(static_cast<std::size_t>(std::max(k, 0)) + 1, 0.0);
    sortlabels.Redim(k);
    sortlabels_J.Redim(kJ);
    Order_List(totalstrategycount, elem_EV, sortlabels, w);
    if (Module1::N_Jokers == 1 && totalstrategycount_J > 0) Order_List(totalstrategycount_J, elem_EV_J, sortlabels_J, w);
}

namespace {

struct Replay {
    const DealDriver& driver;
    Integer total = 0;       // elements of every pass: the progress denominator
    Integer mismatches = 0;  // over every pass
};

// Replays the elements of holds 0..31 in filed order with the driver,
// checks the stored EV, labels the best hold's cards and lists the
// elements of holds 1..31 up to the cap; returns the entries filled.
Integer Replay_Elements(const ElementPass& pass, Replay& replay) {
    const long room = List_Room(pass);
    Integer m = 0;
    for (Integer h = 0; h <= 31; ++h) {
        for (Integer n = 1; n <= pass.n(h); ++n) {
            // Cleared before each valuation so every deal's rows start from zero.
            for (Integer row = 1; row <= Module1::N_HandswithReturn; ++row) F_Count(row) = 0;
            if (Read_Deal(pass.hand(h, n))) {
                replay.driver.Value();
                // An exact comparison: only the first differing element is shown; the rest are
                // only counted for Finish_Build.
                if (C_EV(maxEVstrategy) != pass.ev(h, n)) {
                    if (replay.mismatches == 0)
                        Platform::MsgBox(Fmt::Str(h) + " " + Fmt::Str(n) + " lastEV:" + Fmt::Str(pass.ev(h, n)) +
                                         " C_EV:" + Fmt::Str(C_EV(maxEVstrategy)));
                    ++replay.mismatches;
                }
                MaxEVstgy_2_holdcard(maxEVstrategy);
                pass.label();
                Module1::Textize_5Cards();
                List_Element(pass, h, n, m, room);
            }
            // Unreadable deals still count here, so the bar reaches 100 once every pass is done.
            handcount += 1;
            // A truncated percent: 250 of 1,000 elements gives 25; 1 of 3 gives 33.
            Window2::k_Progress = static_cast<Integer>((static_cast<double>(handcount) / replay.total) * 100);
            Pause();
        }
    }
    return m;
}

Integer Elements(const Arr<Integer, 32>& n, Integer firstHold) {
    Integer total = 0;
    // firstHold 0 counts every element, the progress denominator; firstHold 1 counts those a list
    // could take, for the cut check.
    for (Integer h = firstHold; h <= 31; ++h) total += n(h);
    return total;
}

// The end of a build: the closing count of mismatches, the order and both
// files.
void Finish_Build(const Replay& replay) {
    // The first mismatch was already shown, so the closing message counts the others: three
    // mismatches give "2 more".
    if (replay.mismatches > 1)
        Platform::MsgBox(Fmt::Str(replay.mismatches - 1) + " more elements differ from their stored EV.");
    Window2::Set_t_Progress("Sorting Strategy...");
    Sort_Strategy();
    Write_Chart_Full("Strategy_F");
    Write_Chart("Elem_Strategy");
    Window2::k_Progress = -1;
}

}  // namespace

void Build_Strategy(const DealDriver& driver) {
    driver.Start();
    handcount = 0;
    totalstrategycount = 0;
    totalstrategycount_J = 0;  // this build makes no joker list
    // The denominator counts natural elements only, the one pass this build runs.
    Replay replay{driver, Elements(N_Strategy_lastEV, 0)};
    totalanalyzehand = replay.total;
    Window2::Set_t_Progress("Building Strategy...");
    totalstrategycount = Replay_Elements(Natural_Elements(Window2::k_Strategies), replay);
    Finish_Build(replay);
}

void Build_Strategy_JW(const DealDriver& driver) {
    const Integer k = Window2::k_Strategies;
    driver.Start();
    handcount = 0;
    totalstrategycount = 0;
    totalstrategycount_J = 0;
    Replay replay{driver, Elements(N_Strategy_lastEV, 0) + Elements(N_Strategy_lastEV_J, 0)};
    totalanalyzehand = replay.total;
    Window2::Set_t_Progress("Building Strategy...");
    // With k = 3,000 the caps are 3,000 natural and 1,000 joker entries.
    const long capNatural = std::min<long>(kStrategyListCap, k);
    const long capJoker = std::min<long>(kStrategyListCap_J, static_cast<long>(0.5 * k));
    totalstrategycount = Replay_Elements(Natural_Elements(capNatural), replay);
    // The joker pass carries handcount on from the natural pass, against a total that includes
    // both.
    totalstrategycount_J = Replay_Elements(Joker_Elements(capJoker), replay);
    // A list that could not take every element of holds 1..31 says so.
    const bool cut = totalstrategycount < Elements(N_Strategy_lastEV, 1) ||
                     totalstrategycount_J < Elements(N_Strategy_lastEV_J, 1);
    Finish_Build(replay);
    // Set after Finish_Build, so this line replaces its "Sorting Strategy..." status.
    if (cut)
        Window2::Set_t_Progress("Strategy lists cut: " + Fmt::Str(totalstrategycount) + " natural, " +
                                Fmt::Str(totalstrategycount_J) + " joker entries.");
}

}  // namespace Module_Count
