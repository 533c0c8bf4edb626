/*
 * Rebuilds the exact whole-game sums and the strategy list from the stored elements. Both entry
 * points clear F_Count and F_Count_d, reset the list counters, and replay every element with its
 * count as the weight; Seek_Strategy_Genius adds the best hold's counts into the sums. They then
 * sort the list and write the charts last. The refurbish path also scales the sums by L into
 * Total_Count, collects the joker blocks into the _J totals and records them.
 */
#include "arraymethod/strategy_build_genius.h"

#include <algorithm>

#include "analysis/analysis_setup.h"
#include "analysis/chart_files.h"
#include "analysis/strategy_build.h"
#include "arraymethod/chart_genius.h"
#include "arraymethod/hold_evaluator.h"
#include "arraymethod/members.h"
#include "arraymethod/tables.h"
#include "counting/hold_core.h"
#include "counting/holds.h"
#include "counting/labels.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "rules/cards.h"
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

// Result indexes 0..blocks x N of F_Count and F_Count_d back to 0.
void ClearSums(Integer blocks) {
    // F_Count packs N result indexes per block with no gaps. Example: 3 blocks with N 20 clears
    // 0..60.
    const Integer last = blocks * Module1::N_HandswithReturn;
    for (Integer e = 0; e <= last; ++e) {
        F_Count(e) = 0;
        for (Integer d = 0; d <= 5; ++d) F_Count_d(e, d) = 0;
    }
}

// Replays every element of holds 0..31 in filed order with the game's
// evaluator, its count as weight, and lists those of holds 1..31 up to the
// list's room. Returns the entries made.
Integer Replay_Elements() {
    using namespace Module_Count;
    const Member* member = MemberOfGame(gamekind);
    Integer all = 0;
    // The element total across all holds is the denominator of the progress shown.
    for (Integer h = 0; h <= 31; ++h) all += N_strategy_lastEV(h);
    handcount = 0;
    totalanalyzehand = all;
    Window2::Set_t_Progress("Building Strategy...");
    // Room is the smallest of k_strategy_size and the four list arrays' upper bounds, so an entry
    // never passes the end of any of them.
    const long room = std::min<long>({static_cast<long>(k_strategy_size), elem_EV.UBound(), elem_Strategy.UBound(),
                                      elem_predrawhand.UBound(), elem_count.UBound()});
    const double scale = static_cast<double>(k_drawLCM(31));
    Integer made = 0;
    for (Integer h = 0; h <= 31; ++h) {
        for (Integer n = 1; n <= N_strategy_lastEV(h); ++n) {
            // The element's count becomes the weight, so its deal adds count times the best hold's
            // counts into the sums.
            Module2::phase = count(h, n);
            // An element is skipped, though still counted in progress, when the game has no
            // member, its deal cannot be read, or the dealt hand has no result index. With no
            // member, Read_Deal is not called.
            if (member && Read_Deal(hand_Strategy(h, n)) && Seek_Strategy_Genius(*member, Module2::phase)) {
                maxEVstrategy = C_Best;
                MaxEVstgy_2_holdcard(maxEVstrategy);
                Predraw_Description_ByWilds();
                Module1::Textize_5Cards();
                // Hold 0 elements, and elements beyond the room, still feed the sums but are not
                // listed.
                if (h != 0 && made < room) {
                    ++made;
                    // The stored EV is on the scale L. Example: lastEV 3·L lists as 3.0.
                    elem_EV(made) = static_cast<double>(lastEV(h, n)) / scale;
                    elem_Strategy(made) = Module1::Dealthand_long + "\t" + Kept_Pattern();
                    elem_predrawhand(made) = Predrawhand;
                    elem_count(made) = static_cast<Integer>(count(h, n));
                }
            }
            handcount += 1;
            Window2::k_Progress = static_cast<Integer>((static_cast<double>(handcount) / all) * 100);
            Window2::Set_t_Progress("Building Strategy...(" + Fmt::Str(handcount.load()) + "/" + Fmt::Str(all) + ")");
            Pause();
        }
    }
    return made;
}

// The list of `made` entries ordered; the joker list of the ordinary method
// has no part in it.
void Sort_List(Integer made) {
    // The count is set before sorting so that Sort_Strategy sees exactly the made entries.
    Module_Count::totalstrategycount = made;
    Module_Count::totalstrategycount_J = 0;
    Window2::Set_t_Progress("Sorting Strategy...(" + Fmt::Str(made) + ")");
    Module_Count::Sort_Strategy();
}

}  // namespace

void Build_Strategy_Genius() {
    ClearSums(Blocks(Module_Count::gamekind));
    Module_Count::totalstrategycount = 0;
    Module_Count::totalstrategycount_J = 0;
    const Integer made = Replay_Elements();
    Sort_List(made);
    // Files are written only after replay and sort have finished.
    Write_Chart_Full_Genius_Of_Game(fname_str_genius);
    Module_Count::Write_Chart(fname_str_elem);
}

void Build_Strategy_Refurbish_Genius() {
    using Module_Count::Total_Count;
    using Module_Count::Total_Count_d;
    const Integer blocks = Blocks(Module_Count::gamekind);
    ClearSums(blocks);
    Module_Count::totalstrategycount = 0;
    Module_Count::totalstrategycount_J = 0;
    const Integer made = Replay_Elements();
    Sort_List(made);
    const Integer n = Module1::N_HandswithReturn;
    const double scale = static_cast<double>(k_drawLCM(31));
    // Maps the packed layout to Total_Count's 100-per-block layout. Example: N 20, block 2, j 3
    // copies F_Count(43)/L into Total_Count(203).
    for (Integer b = 0; b < blocks; ++b) {
        for (Integer j = 1; j <= n; ++j) {
            Total_Count(j + 100 * b) = static_cast<double>(F_Count(j + n * b)) / scale;
            for (Integer d = 5; d >= 0; --d)
                Total_Count_d(j + 100 * b, d) = static_cast<double>(F_Count_d(j + n * b, d)) / scale;
        }
    }
    // The detail file's "(w/ Wild)" table: the final hands made with jokers,
    // blocks 1.. of a joker game; nothing in any other game.
    const bool jokerBlocks = Chart_Blocks_Of_Game() == ChartBlocks::Jokers;
    // The _J totals are zeroed for every j in every game. Block 0 holds hands with no joker, so
    // the sum starts at block 1.
    for (Integer j = 1; j <= n; ++j) {
        Module_Count::Total_Count_J(j) = 0;
        for (Integer d = 0; d <= 5; ++d) Module_Count::Total_Count_d_J(j, d) = 0;
        for (Integer b = 1; jokerBlocks && b < blocks; ++b) {
            Module_Count::Total_Count_J(j) += Total_Count(j + 100 * b);
            for (Integer d = 0; d <= 5; ++d) Module_Count::Total_Count_d_J(j, d) += Total_Count_d(j + 100 * b, d);
        }
    }
    Module_Count::Record_Totals(true);
    if (Window2::F_CreateRefurbishLog)
        Module_Count::Save_Text("RefurbishLog_Genius",
                                Module1::Rule_Name + "\t" + Fmt::Str(Module_Count::gamekind) + "\n//end\n");
    Write_Chart_Full_Genius_Of_Game("Strategy_Genius_R");
    Module_Count::Write_Chart("Elem_Strategy_R");
    // Progress is set to -1 only after the files are written.
    Window2::k_Progress = -1;
}

}  // namespace Module2
