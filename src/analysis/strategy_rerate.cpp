/*
 * Replays every strategy element of holds 0..31 to rate it again: with BestHold each deal takes
 * its best hold's EV and hit now, with FiledHold the hold it was filed under and that hold's row
 * probabilities. Play_Pass adds each element's rows, times its weight, into Total_Count and the
 * split by cards kept, and fills the pass's list. Play_Elements clears the totals first, runs the
 * natural pass and, in one-joker games, the joker pass, then orders the lists. Refurbish and Adopt
 * each end by writing their two charts.
 */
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
#include "state/joker_state.h"
#include "state/results.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"
#include "state/tables.h"
#include "state/totals.h"
#include "state/window_state.h"

namespace Module_Count {
namespace {

constexpr const char* kLogMask = "#.########e+";

// BestHold plays maxEVstrategy; FiledHold plays the hold h the element sits under.
enum class Play { BestHold, FiledHold };

// What one run over the elements shares between its passes.
struct Run {
    const DealDriver& driver;
    Play play;
    bool joker;        // one-joker deck: the totals keep the joker's part apart
    Integer total = 0; // elements of every pass: the progress denominator
    String* log = nullptr;
};

// The filed hold's row probabilities, in all and (one joker) the part whose
// final hand uses the joker, replace the best hold's.
void Filed_Hold_Rows(Integer b, bool joker) {
    const Integer rows = Module1::N_HandswithReturn;
    if (joker) {
        const double v = Module_Count_J::C_Variation_J(b);
        for (Integer row = 1; row <= rows; ++row) {
            F_Count(row) = static_cast<double>(C_Count_T(b, row)) / v;
            F_Count_J(row) = static_cast<double>(C_Count_Multi(b, row)) / v;
        }
    } else {
        const double v = static_cast<double>(C_Variation(b));
        for (Integer row = 1; row <= rows; ++row) F_Count(row) = static_cast<double>(C_Count(b, Inv_C(row))) / v;
    }
}

// One pass over the elements of holds 0..31: values every deal, fills the
// pass's list and adds into the totals, and (re-rating with a log) composes
// the log lines. Returns the entries filled.
Integer Play_Pass(const ElementPass& pass, Run& run) {
    const Integer rows = Module1::N_HandswithReturn;
    const long room = List_Room(pass);
    // Per-hold sums by row: all final hands, the joker's part, and by cards
    // kept the final hands without the joker and those with it.
    const std::size_t size = static_cast<std::size_t>(Module1::kMaxRow) + 1;
    std::vector<double> sum(size), sumJ(size);
    std::vector<std::array<double, 6>> sumKept(size), sumKeptJ(size);
    Integer m = 0;
    for (Integer h = 0; h <= 31; ++h) {
        // Cleared per hold, since each hold's sums go into the totals after its elements.
        std::fill(sum.begin(), sum.end(), 0.0);
        std::fill(sumJ.begin(), sumJ.end(), 0.0);
        std::fill(sumKept.begin(), sumKept.end(), std::array<double, 6>{});
        std::fill(sumKeptJ.begin(), sumKeptJ.end(), std::array<double, 6>{});
        for (Integer n = 1; n <= pass.n(h); ++n) {
            for (Integer row = 1; row <= rows; ++row) {
                F_Count(row) = 0;
                F_Count_J(row) = 0;
            }
            // Counted before the read, so an unreadable deal still moves the progress.
            handcount += 1;
            if (Read_Deal(pass.hand(h, n))) {
                run.driver.Value();
                const Integer b = run.play == Play::BestHold ? maxEVstrategy : h;
                // The stored EV is overwritten, so the charts written later carry the new one.
                pass.ev(h, n) = C_EV(b);
                // BestHold keeps the rows the valuation left in F_Count; FiledHold replaces them
                // and keeps the stored hit.
                if (run.play == Play::BestHold)
                    pass.hit(h, n) = C_Hit(b);
                else
                    Filed_Hold_Rows(b, run.joker);
                MaxEVstgy_2_holdcard(b);
                pass.label();
                Module1::Textize_5Cards();
                List_Element(pass, h, n, m, room);
                const std::size_t kept = static_cast<std::size_t>(Holds::CardsKept(b));
                const double weight = pass.count(h, n);
                String* log = run.log;
                if (log) {
                    *log += pass.hand(h, n) + "\t" + Fmt::Str(pass.count(h, n)) + "\t" + Fmt::Str(h) + "\t" +
                            Fmt::FormatMask(pass.ev(h, n), kLogMask) + "\t" +
                            Fmt::FormatMask(pass.hit(h, n), kLogMask) + "\t";
                }
                for (Integer row = 1; row <= rows; ++row) {
                    const std::size_t r = static_cast<std::size_t>(row);
                    const double all = F_Count(row) * weight;
                    const double withJoker = run.joker ? F_Count_J(row) * weight : 0.0;
                    // F_Count 0.3 with a joker part of 0.1 and weight 4 gives 1.2 in all, 0.4 with
                    // the joker and 0.8 without.
                    const double natural = run.joker ? (F_Count(row) - F_Count_J(row)) * weight : all;
                    sum[r] += all;
                    sumJ[r] += withJoker;
                    // The per-kept split gets only the part without the joker; the joker's part
                    // goes to its own split.
                    sumKept[r][kept] += natural;
                    sumKeptJ[r][kept] += withJoker;
                    if (log) *log += "\t" + Fmt::FormatMask(natural, kLogMask);
                }
                if (log && run.joker)
                    for (Integer row = 1; row <= rows; ++row)
                        *log += "\t" + Fmt::FormatMask(F_Count_J(row) * weight, kLogMask);
                if (log) *log += "\n";
            }
            // 1 of 3 elements shows 33 when re-rating and 34 when adopting.
            const double share = static_cast<double>(handcount) / static_cast<double>(run.total) * 100.0;
            Window2::k_Progress =
                static_cast<Integer>(run.play == Play::BestHold ? std::floor(share) : std::ceil(share));
        }
        // Pause runs once per hold, after its elements.
        Pause();
        for (Integer row = 1; row <= rows; ++row) {
            const std::size_t r = static_cast<std::size_t>(row);
            Total_Count(row) += sum[r];
            for (Integer c = 0; c <= 5; ++c) Total_Count_d(row, c) += sumKept[r][static_cast<std::size_t>(c)];
            // Plain decks leave the joker totals at the zero Play_Elements set.
            if (!run.joker) continue;
            Total_Count_J(row) += sumJ[r];
            for (Integer c = 0; c <= 5; ++c) Total_Count_d_J(row, c) += sumKeptJ[r][static_cast<std::size_t>(c)];
        }
    }
    return m;
}

Integer Elements(const Arr<Integer, 32>& n) {
    Integer total = 0;
    for (Integer h = 0; h <= 31; ++h) total += n(h);
    return total;
}

// A whole run: the totals cleared, the natural pass and (one joker) the
// joker pass, with the log's "---" between them, then the lists ordered.
void Play_Elements(const DealDriver& driver, Play play, long cap, long capJ, bool joker, String* log) {
    const Integer rows = Module1::N_HandswithReturn;
    handcount = 0;
    totalstrategycount = 0;
    totalstrategycount_J = 0;
    // Every total is cleared, the joker ones too, so a plain run leaves them at zero.
    for (Integer row = 1; row <= rows; ++row) {
        Total_Count(row) = 0;
        Total_Count_J(row) = 0;
        for (Integer c = 0; c <= 5; ++c) {
            Total_Count_d(row, c) = 0;
            Total_Count_d_J(row, c) = 0;
        }
    }
    Record_Totals(false);
    driver.Start();
    // The denominator adds the joker elements only in a joker run, matching the passes that run.
    Run run{driver, play, joker, Elements(N_Strategy_lastEV) + (joker ? Elements(N_Strategy_lastEV_J) : 0), log};
    totalanalyzehand = run.total;
    Window2::k_Progress = 0;
    totalstrategycount = Play_Pass(Natural_Elements(cap), run);
    if (joker) {
        // The log's "---" line divides the natural element lines from the joker ones.
        if (log) *log += "---\n";
        totalstrategycount_J = Play_Pass(Joker_Elements(capJ), run);
    }
    // Ordered after both passes, so both lists are complete.
    Sort_Strategy();
}

// The re-rating's run with its log, when asked for.
void Refurbish(const DealDriver& driver, bool log, bool joker) {
    String text;
    // The log opens with the rule name and gamekind; each element's line follows, and "//end"
    // closes it.
    if (log) text = Module1::Rule_Name + "\t" + Fmt::Str(gamekind) + "\n";
    Play_Elements(driver, Play::BestHold, kRerateListCap, kJokerListCap, joker, log ? &text : nullptr);
    if (log) {
        text += "//end\n";
        Save_Text("RefurbishLog", text);
    }
    // Written whether or not a log was kept.
    Write_Chart_Full("Strategy_F_R");
    Write_Chart("Elem_Strategy_R");
    Window2::k_Progress = -1;
}

void Adopt(const DealDriver& driver, bool joker) {
    // Adoption keeps no log and uses its own natural cap.
    Play_Elements(driver, Play::FiledHold, kAdoptListCap, kJokerListCap, joker, nullptr);
    Write_Chart_Full("Strategy_F_R_Ad");
    Write_Chart("Elem_Strategy_R_Ad");
    Window2::k_Progress = -1;
}

}  // namespace

void Build_Strategy_Refurbish(const DealDriver& driver, bool log) { Refurbish(driver, log, false); }

void Build_Strategy_Refurbish_JW(const DealDriver& driver, bool log) { Refurbish(driver, log, true); }

void Adopt_Strategy(const DealDriver& driver) { Adopt(driver, false); }

void Adopt_Strategy_JW(const DealDriver& driver) { Adopt(driver, true); }

}  // namespace Module_Count
