/*
 * Turns the batch job queue into the Batch List tab's rows and edits the queue. Each read or edit
 * takes Window2's queue lock, so it cannot interleave with the batch runner's writes. Jobs sit at
 * indices 1..n_BatchJobs of batchjoblist, and slot 0 is never a job. The deletions resize the list
 * to n_BatchJobs + 1 to keep that layout.
 */
#include "session/batch_list.h"

#include <cmath>
#include <mutex>

#include "platform/format.h"
#include "session/window2_run.h"
#include "state/batch_job.h"
#include "state/settings_state.h"

namespace Session {
namespace {

String Number(Integer n) { return std::to_string(n); }

// The text of a job's pays: block 0, whole pays without decimals.
String PaysText(const C_GameAnalysis& job) {
    String pays;
    // Stops at n_hand or at rho's upper bound, whichever comes first, so a job holding fewer pays
    // than n_hand is never read past its end.
    for (Integer j = 1; j <= job.n_hand && j <= job.rho.UBound(); ++j) {
        const double pay = job.rho(j);
        // Chooses the mask: 2.5 gives 3 - 2.5 = 0.5 > 0, so the decimal mask; 8 gives 0, so the
        // whole mask.
        const bool fraction = std::ceil(pay) - pay > 0;
        if (j > 1) pays += '/';
        pays += Fmt::FormatMask(pay, fraction ? "####0.0###" : "########0");
    }
    return pays;
}

BatchRow RowOf(const C_GameAnalysis& job) {
    BatchRow row;
    row.ticked = job.submit;
    auto& c = row.cells;
    String ret = "-", duration = "-";
    if (job.status == 1) ret = "Analyzing";
    if (job.status == 2) {
        ret = Fmt::FormatMask(job.gamepayout, job.gamepayout < 10 ? "0.000000" : "######0.00");
        // Example: a duration of 120000 gives 120000 / 60 = 2000 > 1000, so 120000 / 3600, shown
        // as whole number with " m"; 3000 gives 50 with " s".
        duration = job.duration / 60 > 1000 ? Fmt::FormatMask(job.duration / 3600, "######0") + " m"
                                            : Fmt::FormatMask(job.duration / 60, "######0") + " s";
    }
    c[0] = ret;
    c[1] = duration;
    c[2] = job.gamerulename;
    c[3] = Number(job.gamekind);
    c[4] = PaysText(job);
    c[5] = Number(job.highpairrank);
    // Cells 6..8 take joker_multiplier(1..3), cells 9..11 qualifiedrank(1..3); the offsets keep
    // the column order of kBatchColumns.
    for (Integer i = 1; i <= 3; ++i) c[static_cast<std::size_t>(5 + i)] = Fmt::Str(job.joker_multiplier(i));
    for (Integer i = 1; i <= 3; ++i) c[static_cast<std::size_t>(8 + i)] = Number(job.qualifiedrank(i));
    c[12] = Number(job.pa_4A);
    c[13] = Number(job.pa_3A);
    c[14] = Number(job.pa_2bA);
    for (Integer i = 1; i <= 2; ++i) c[static_cast<std::size_t>(14 + i)] = Fmt::Str(job.pa_multiplier(i));
    for (Integer i = 1; i <= 2; ++i) c[static_cast<std::size_t>(16 + i)] = Number(job.qualifiedcard(i));
    c[19] = job.f_setfullpaytable ? "true" : "false";
    c[20] = job.outfilename(1);
    return row;
}

}  // namespace

std::vector<BatchRow> BatchRows() {
    // The lock is held while every row is formatted, so all rows come from one consistent state of
    // the queue.
    std::lock_guard<std::mutex> guard(Window2::BatchJobsLock());
    std::vector<BatchRow> rows;
    for (Integer i = 1; i <= Module1::n_BatchJobs; ++i)
        rows.push_back(RowOf(Module1::batchjoblist.at(static_cast<std::size_t>(i))));
    return rows;
}

Integer BatchJobCount() { return Module1::n_BatchJobs; }

void TickBatchJob(Integer job, bool ticked) {
    std::lock_guard<std::mutex> guard(Window2::BatchJobsLock());
    // Numbers outside 1..n_BatchJobs return without touching the list, including 0, which would
    // address slot 0.
    if (job < 1 || job > Module1::n_BatchJobs) return;
    Module1::batchjoblist.at(static_cast<std::size_t>(job)).submit = ticked;
}

bool AnyBatchJobTicked() { return Window2::AnyBatchJobTicked(); }

void DeleteAllBatchJobs() {
    std::lock_guard<std::mutex> guard(Window2::BatchJobsLock());
    Module1::n_BatchJobs = 0;
    // Leaves only slot 0, so a later job is again stored at index 1.
    Module1::batchjoblist.resize(1);
}

void DeleteLastBatchJob() {
    std::lock_guard<std::mutex> guard(Window2::BatchJobsLock());
    // With an empty queue the count stays 0 and the resize leaves just slot 0.
    if (Module1::n_BatchJobs > 0) Module1::n_BatchJobs -= 1;
    Module1::batchjoblist.resize(static_cast<std::size_t>(Module1::n_BatchJobs) + 1);
}

}  // namespace Session
