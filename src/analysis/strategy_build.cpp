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
        if (tab == String::npos) return false;
        const Integer card = Fmt::ValInt(std::string_view(text).substr(at, tab - at));
        if (card < 1 || card > 52 + Module1::N_Jokers) return false;
        Module1::D_cards(p) = card;
        at = tab + 1;
    }
    return true;
}

String Kept_Pattern() {
    String pattern;
    for (Integer p = 1; p <= 5; ++p)
        pattern += Hold_EVstrategy(p) ? Module1::Dealthand.substr(static_cast<std::size_t>(p - 1), 1) : String("-");
    return pattern;
}

void Sort_Strategy() {
    const Integer k = Window2::k_Strategies;
    const Integer kJ = static_cast<Integer>(k * 0.5);
    std::vector<double> w(static_cast<std::size_t>(std::max(k, 0)) + 1, 0.0);
    sortlabels.Redim(k);
    sortlabels_J.Redim(kJ);
    Order_List(totalstrategycount, elem_EV, sortlabels, w);
    if (Module1::N_Jokers == 1 && totalstrategycount_J > 0) Order_List(totalstrategycount_J, elem_EV_J, sortlabels_J, w);
}

void Build_Strategy(const DealDriver& driver) {
    const Integer k = Window2::k_Strategies;
    const long room = std::min<long>({static_cast<long>(k), elem_EV.UBound(), elem_Strategy.UBound(),
                                      elem_predrawhand.UBound(), elem_count.UBound()});
    driver.Start();
    handcount = 0;
    totalstrategycount = 0;
    totalstrategycount_J = 0;  // this build makes no joker list
    Integer total = 0;
    for (Integer h = 0; h <= 31; ++h) total += N_Strategy_lastEV(h);
    totalanalyzehand = total;
    Window2::Set_t_Progress("Building Strategy...");

    Integer m = 0;
    Integer mismatches = 0;
    for (Integer h = 0; h <= 31; ++h) {
        for (Integer n = 1; n <= N_Strategy_lastEV(h); ++n) {
            for (Integer row = 1; row <= Module1::N_HandswithReturn; ++row) F_Count(row) = 0;
            if (Read_Deal(hand_Strategy(h, n))) {
                driver.Value();
                if (C_EV(maxEVstrategy) != lastEV(h, n)) {
                    if (mismatches == 0)
                        Platform::MsgBox(Fmt::Str(h) + " " + Fmt::Str(n) + " lastEV:" + Fmt::Str(lastEV(h, n)) +
                                         " C_EV:" + Fmt::Str(C_EV(maxEVstrategy)));
                    ++mismatches;
                }
                MaxEVstgy_2_holdcard(maxEVstrategy);
                Predraw_Description();
                Module1::Textize_5Cards();
                if (h != 0 && m < room) {
                    ++m;
                    elem_EV(m) = lastEV(h, n);
                    elem_Strategy(m) = Module1::Dealthand_long + "\t" + Kept_Pattern();
                    elem_predrawhand(m) = Predrawhand;
                    elem_count(m) = count(h, n);
                }
            }
            handcount += 1;
            Window2::k_Progress = static_cast<Integer>((static_cast<double>(handcount) / total) * 100);
            Pause();
        }
    }
    if (mismatches > 1)
        Platform::MsgBox(Fmt::Str(mismatches - 1) + " more elements differ from their stored EV.");
    totalstrategycount = m;
    Window2::Set_t_Progress("Sorting Strategy...");
    Sort_Strategy();
    Write_Chart_Full("Strategy_F");
    Write_Chart("Elem_Strategy");
    Window2::k_Progress = -1;
}

}  // namespace Module_Count
