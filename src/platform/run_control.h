#pragma once
// Pause, resume and abort of a long computation running on a worker thread.
// The window that runs the work requests; the engine honours the requests at
// its check points (Module_Count::Pause and the per-deal checks): a pause
// blocks the worker until resumed, an abort unwinds it with AnalysisAborted,
// which the worker's entry catches.
#include <cstdint>

namespace Platform {

struct AnalysisAborted {};

void RequestPause();
void RequestResume();
void RequestAbort();
// Clears every request; the runner calls it before starting a job.
void ResetRunRequests();
bool PauseRequested();
bool AbortRequested();

// Blocks while a pause is requested; throws AnalysisAborted once an abort is.
void RunCheckPoint();

// Running time in ticks: Ticks() less every span the run stood still, in
// RunCheckPoint waiting for a resume or inside a PausedSpan. Elapsed times of
// a run are taken as differences of this clock, so paused time never counts.
std::int64_t RunTicks();

// Starts the running-time clock afresh: no paused time counted and no span
// open. For a newly installed host whose Ticks() starts again (each test's).
void ResetRunClock();

// A span the run stands still on its own thread (a pause waited out in
// RunCheckPoint, the message of a foreground run's pause key): left out of
// RunTicks. Spans do not nest; an inner one adds nothing.
class PausedSpan {
public:
    PausedSpan();
    ~PausedSpan();
    PausedSpan(const PausedSpan&) = delete;
    PausedSpan& operator=(const PausedSpan&) = delete;
};

}  // namespace Platform
