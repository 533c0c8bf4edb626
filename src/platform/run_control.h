#pragma once
// Pause, resume and abort of a long computation running on a worker thread.
// The window that runs the work requests; the engine honours the requests at
// its check points (Module_Count::Pause and the per-deal checks): a pause
// blocks the worker until resumed, an abort unwinds it with AnalysisAborted,
// which the worker's entry catches.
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

}  // namespace Platform
