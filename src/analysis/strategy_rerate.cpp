#include "analysis/strategy_rerate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "analysis/analysis_setup.h"
#include "analysis/chart_files.h"
#include "analysis/strategy_build.h"
#include "counting/dead_cards.h"
#include "counting/hold_core.h"
#include "counting/holds.h"
#include "counting/labels.h"
#include "platform/format.h"
#include "rules/cards.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/results.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"
#include "state/tables.h"
#include "state/totals.h"
#include "state/window_state.h"

namespace Module_Count {
namespace {

constexpr const char* kLogMask = "#.########e+";

enum class Play { BestHold, FiledHold };

// The entries the list can take: the cap, held to the list arrays.
Integer ListRoom(Integer cap) {
    return static_cast<Integer>(std::min<long>({static_cast<long>(cap), elem_EV.UBound(), elem_Strategy.UBound(),
                                                elem_predrawhand.UBound(), elem_count.UBound()}));
}

// One pass over the elements: values every deal, fills the list and the
// totals, and (re-rating with a log) composes the log lines.
void Play_Elements(const DealDriver& driver, Play play, Integer cap, String* log) {
    const Integer rows = Module1::N_HandswithReturn;
    const Integer room = ListRoom(cap);
    // Per-hold sums, by row and by row and cards kept.
    std::vector<double> sum(static_cast<std::size_t>(Module1::kMaxRow) + 1);
    std::vector<std::array<double, 6>> sumKept(static_cast<std::size_t>(Module1::kMaxRow) + 1);

    handcount = 0;
    totalstrategycount = 0;
    totalstrategycount_J = 0;
    for (Integer row = 1; row <= rows; ++row) {
        Total_Count(row) = 0;
        for (Integer c = 0; c <= 5; ++c) Total_Count_d(row, c) = 0;
    }
    Record_Totals(false);
    driver.Start();
    Integer total = 0;
    for (Integer h = 0; h <= 31; ++h) total += N_Strategy_lastEV(h);
    totalanalyzehand = total;
    Window2::k_Progress = 0;

    Integer m = 0;
    for (Integer h = 0; h <= 31; ++h) {
        std::fill(sum.begin(), sum.end(), 0.0);
        std::fill(sumKept.begin(), sumKept.end(), std::array<double, 6>{});
        for (Integer n = 1; n <= N_Strategy_lastEV(h); ++n) {
            for (Integer row = 1; row <= rows; ++row) F_Count(row) = 0;
            handcount += 1;
            if (Read_Deal(hand_Strategy(h, n))) {
                driver.Value();
                const Integer b = play == Play::BestHold ? maxEVstrategy : h;
                lastEV(h, n) = C_EV(b);
                if (play == Play::BestHold) {
                    lastHit(h, n) = C_Hit(b);
                } else {
                    // The filed hold's row probabilities replace the best hold's.
                    const double v = static_cast<double>(C_Variation(b));
                    for (Integer row = 1; row <= rows; ++row)
                        F_Count(row) = static_cast<double>(C_Count(b, Inv_C(row))) / v;
                }
                MaxEVstgy_2_holdcard(b);
                Predraw_Description();
                Module1::Textize_5Cards();
                if (h != 0 && m < room) {
                    ++m;
                    elem_EV(m) = lastEV(h, n);
                    elem_Strategy(m) = Module1::Dealthand_long + "\t" + Kept_Pattern();
                    elem_predrawhand(m) = Predrawhand;
                    elem_count(m) = count(h, n);
                }
                const std::size_t kept = static_cast<std::size_t>(Holds::CardsKept(b));
                const double weight = count(h, n);
                if (log) {
                    *log += hand_Strategy(h, n) + "\t" + Fmt::Str(count(h, n)) + "\t" + Fmt::Str(h) + "\t" +
                            Fmt::FormatMask(lastEV(h, n), kLogMask) + "\t" + Fmt::FormatMask(lastHit(h, n), kLogMask) +
                            "\t";
                }
                for (Integer row = 1; row <= rows; ++row) {
                    const double w = F_Count(row) * weight;
                    sum[static_cast<std::size_t>(row)] += w;
                    sumKept[static_cast<std::size_t>(row)][kept] += w;
                    if (log) *log += "\t" + Fmt::FormatMask(w, kLogMask);
                }
                if (log) *log += "\n";
            }
            const double share = static_cast<double>(handcount) / static_cast<double>(total) * 100.0;
            Window2::k_Progress =
                static_cast<Integer>(play == Play::BestHold ? std::floor(share) : std::ceil(share));
        }
        Pause();
        for (Integer row = 1; row <= rows; ++row) {
            Total_Count(row) += sum[static_cast<std::size_t>(row)];
            for (Integer c = 0; c <= 5; ++c) Total_Count_d(row, c) += sumKept[static_cast<std::size_t>(row)][c];
        }
    }
    totalstrategycount = m;
    Sort_Strategy();
}

}  // namespace

void Build_Strategy_Refurbish(const DealDriver& driver, bool log) {
    String text;
    if (log) text = Module1::Rule_Name + "\t" + Fmt::Str(gamekind) + "\n";
    Play_Elements(driver, Play::BestHold, kRerateListCap, log ? &text : nullptr);
    if (log) {
        text += "//end\n";
        Save_Text("RefurbishLog", text);
    }
    Write_Chart_Full("Strategy_F_R");
    Write_Chart("Elem_Strategy_R");
    Window2::k_Progress = -1;
}

void Adopt_Strategy(const DealDriver& driver) {
    Play_Elements(driver, Play::FiledHold, kAdoptListCap, nullptr);
    Write_Chart_Full("Strategy_F_R_Ad");
    Write_Chart("Elem_Strategy_R_Ad");
    Window2::k_Progress = -1;
}

}  // namespace Module_Count
