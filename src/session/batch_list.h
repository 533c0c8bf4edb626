#pragma once
// The batch queue as the game window's "Batch List" tab shows and edits it:
// one row of texts per queued job, its tick, deleting jobs. The jobs are
// queued by "Add Batch" (session/game.h) and run by the batch runner; the
// rows are copies taken under the queue's lock, so a list may be drawn while
// the runner writes a job.
#include <array>
#include <vector>

#include "platform/types.h"

namespace Session {

// The list's columns after the tick box: "Return", "Duration", "Game", "#",
// "Payoffs", "H", "J1", "J2", "J3", "X", "Y", "Z", "4A", "3A", "2bA", "A1",
// "A2", "Q1", "Q2", "full", "File".
inline constexpr std::size_t kBatchColumns = 21;

struct BatchRow {
    bool ticked = false;                     // the job is to run (the box)
    std::array<String, kBatchColumns> cells;  // the texts of columns 1..21, in order
    bool operator==(const BatchRow&) const = default;
};

// The queued jobs in queue order (row r is job r + 1). "Return" reads "-"
// while queued, "Analyzing" while running and the return once done ("0.000000"
// below 10, else "######0.00"); "Duration" reads "-" until done, then whole
// seconds and " s", or whole minutes and " m" above 1000 seconds; the pays of
// block 0 joined by "/" (whole pays without decimals).
std::vector<BatchRow> BatchRows();
Integer BatchJobCount();

// The box of job `job` (1..BatchJobCount()) ticked or cleared; another
// number changes nothing.
void TickBatchJob(Integer job, bool ticked);
// Whether any job is ticked to run.
bool AnyBatchJobTicked();

// "Delete All" (also the closing window) and "Delete Last" (nothing when
// the queue is empty).
void DeleteAllBatchJobs();
void DeleteLastBatchJob();

}  // namespace Session
