/*
 * Builds a batch job from the current game globals and appends it to Module1::batchjoblist.
 * add_batchlist takes the next job number from n_BatchJobs, makes that number a valid index of the
 * list, and fills the fresh entry with the rule settings, the paytable pays and two output names.
 * FileNameFromGameName supplies the form of the short game name that those file names use.
 */
#include "rules/batch_queue.h"

#include <algorithm>

#include "platform/format.h"
#include "state/game_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"
#include "state/settings_state.h"

namespace Module1 {

String FileNameFromGameName(std::string_view name) {
    String safe(name);
    // Example: "Deuces/Jokers" becomes "Deuces_Jokers", and every other character is kept.
    std::replace_if(safe.begin(), safe.end(), [](char c) { return c == '/' || c == '\\'; }, '_');
    return safe;
}

}  // namespace Module1

namespace Window_Main {

void add_batchlist() {
    using namespace Module1;
    const Integer n = n_BatchJobs + 1;
    n_BatchJobs = n;
    batchjoblist.resize(static_cast<std::size_t>(n) + 1);
    C_GameAnalysis& job = batchjoblist[static_cast<std::size_t>(n)];
    // The slot is reset so nothing from an earlier job at index n carries into fields that are not
    // set below.
    job = C_GameAnalysis{};

    job.gamekind = Module_Count::gamekind;
    job.gamerulename = Rule_Name;
    job.highpairrank = HighPair;
    for (Integer i = 1; i <= 3; ++i) job.joker_multiplier(i) = J_PayMulti(i);
    job.row_multiplier = RHOM(1);
    for (Integer i = 1; i <= 3; ++i) job.qualifiedrank(i) = Module_Count::qualifiedquads(i);
    job.pa_4A = B_PayAdd(4);
    // Index 4 is read as the four-ace constant and index 19 as the three-ace constant; a chart
    // header sets 4 together with 5 and 6, and 19 together with 23.
    job.pa_3A = B_PayAdd(19);
    job.pa_2bA = B_PayAdd(0);
    for (Integer i = 1; i <= 2; ++i) job.pa_multiplier(i) = A_PayMulti(i);
    for (Integer i = 1; i <= 2; ++i) job.qualifiedcard(i) = Module_Count::qualifiedpowercard(i);
    job.f_setfullpaytable = Module2::F_SetFullPayTable;
    job.f_poweraces = Module2::F_PowerAces;
    const Integer rows = N_HandswithReturn;
    job.n_hand = rows;

    // The full paytable holds one block of rows per number of jokers.
    const Integer blocks = Module2::F_SetFullPayTable ? N_Jokers + 1 : 1;
    // Example: with 20 rows, N_Jokers at 2 and the switch on, three blocks of 20 are copied,
    // RHO(1..60).
    job.rho.Redim(blocks * rows);
    for (Integer k = 0; k < blocks; ++k) {
        for (Integer j = 1; j <= rows; ++j) job.rho(j + k * rows) = RHO(j + k * rows);
    }

    const String stem = FileNameFromGameName(Rule_Name_S) + "-" + Fmt::FormatMask(n, "##00");
    job.outfilename(1) = stem + "-Elem_Strategy";
    job.outfilename(2) = stem + "-Strategy_Genius";

    job.status = 0;
    job.gamepayout = 0.0;
    job.duration = 0.0;
    job.submit = true;
}

}  // namespace Window_Main
