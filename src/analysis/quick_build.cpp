/*
 * Values the quick file's strategy elements again under the current paytable and turns them into a
 * ranked list and chart text. Build_Quick runs the driver on each element, fills the elem_ arrays,
 * and adds each element's weighted best-hold row probabilities to Total_Count. Quick_Listed then
 * reads the order in sortlabels and keeps the first entry of each label, and Quick_Chart_Text
 * formats those entries. The later two therefore only see this build's list after Build_Quick has
 * run.
 */
#include "analysis/quick_build.h"

#include <algorithm>
#include <cctype>
#include <unordered_set>

#include "analysis/chart_reader.h"
#include "analysis/strategy_build.h"
#include "counting/holds.h"
#include "counting/labels.h"
#include "platform/format.h"
#include "rules/cards.h"
#include "rules/catalogue.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/results.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"
#include "state/totals.h"

namespace Module_Count {

void Build_Quick(const DealDriver& driver) {
    const Integer rows = Module1::N_HandswithReturn;
    handcount = 0;
    totalstrategycount = 0;
    for (Integer r = 1; r <= rows; ++r) {
        F_Count(r) = 0;
        Total_Count(r) = 0;
    }
    driver.Start();
    Integer all = 0;
    for (Integer h = 0; h <= 31; ++h) all += N_Strategy_lastEV(h);
    totalanalyzehand = all;
    const long room = std::min<long>({kQuickListCap, elem_EV.UBound(), elem_Strategy.UBound(), elem_predrawhand.UBound()});
    Integer listed = 0;
    bool stopped = false;
    for (Integer h = 0; h <= 31 && !stopped; ++h) {
        for (Integer n = 1; n <= N_Strategy_lastEV(h); ++n) {
            // The driver's Accumulate adds into F_Count, so it is zeroed for each element; the
            // weighted sum below must see only this element's best hold.
            for (Integer r = 1; r <= rows; ++r) F_Count(r) = 0;
            // An element whose deal does not read is neither valued nor totalled, but it still
            // counts in handcount below.
            if (Read_Deal(hand_Strategy(h, n))) {
                driver.Value();
                lastEV(h, n) = C_EV(maxEVstrategy);
                MaxEVstgy_2_holdcard(maxEVstrategy);
                Predraw_Description();
                Module1::Textize_5Cards();
                // Hold 0 elements are valued and totalled but never listed, and room caps the
                // entries at the smallest of the cap and the three arrays' upper bounds.
                if (h != 0 && listed < room) {
                    ++listed;
                    elem_EV(listed) = lastEV(h, n);
                    elem_Strategy(listed) = Module1::Dealthand_long + "\t" + Kept_Pattern();
                    elem_predrawhand(listed) = Predrawhand;
                }
                // For example, a weight of 12 with F_Count(r) = 0.5 adds 6 to Total_Count(r).
                const double weight = static_cast<double>(count(h, n));
                for (Integer r = 1; r <= rows; ++r) Total_Count(r) = Total_Count(r) + F_Count(r) * weight;
            }
            handcount += 1;
            // The flag is read only after the totals, so a stop never leaves an element half
            // counted; the outer loop's !stopped test then ends the hold loop as well.
            if (F_Quick_Stop) {
                stopped = true;
                break;
            }
        }
    }
    totalstrategycount = listed;
    if (!F_Quick_Stop) Sort_Strategy();
}

std::vector<Integer> Quick_Listed() {
    std::vector<Integer> listed;
    std::unordered_set<String> seen;
    // The count is bounded by sortlabels' upper bound, so a count larger than the array never
    // reads past it.
    const long n = std::min<long>(totalstrategycount, sortlabels.UBound());
    for (long j = 1; j <= n; ++j) {
        const Integer e = sortlabels(j);
        if (e < 1 || e > elem_EV.UBound() || e > elem_Strategy.UBound() || e > elem_predrawhand.UBound()) continue;
        // Labels are compared in lower case, so "Pair" and "pair" are one label; insert reports
        // true only the first time, which keeps the highest-ranked entry of each label.
        String key = elem_predrawhand(e);
        std::transform(key.begin(), key.end(), key.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (seen.insert(std::move(key)).second) listed.push_back(e);
    }
    return listed;
}

String Quick_Chart_Text(const std::vector<Integer>& listed) {
    String out = Module1::Rule_Name + '\r';
    out += "Hand Rank\tPayoff\r";
    for (Integer row = 1; row <= Module1::N_HandswithReturn; ++row)
        out += Module1::HS(Module1::RH(row)) + '\t' + Fmt::Str(Module1::RHO(row)) + '\r';
    out += "---\r";
    for (Integer e : listed) out += elem_Strategy(e) + '\t' + elem_predrawhand(e) + '\t' + Fmt::Str(elem_EV(e)) + '\r';
    return out;
}

}  // namespace Module_Count
