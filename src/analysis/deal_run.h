#pragma once
// The parallel deal runner of the whole-game runs. A run frame hands it the
// enumeration of its deal set, the frame's own visitor for the enumeration's
// events and three parts: the per-worker state, the valuation of one deal
// with that state, and the merge of one valued deal into the frame's results.
//
// The frame's thread walks the enumeration (cheap next to valuing a deal) and
// records it into blocks of deals with their weights and event marks. Worker
// threads (one less than the run's threads) value whole blocks, each with its
// own state; the frame's thread takes the blocks back in deal order and, while
// the oldest is not done, values blocks no worker has taken yet with a state
// of its own. It replays the blocks in deal order: every deal's merge
// and every event (PhaseStart, BlockEnd, OuterPassEnd, PhaseEnd) in exactly
// the order the enumeration made them. So whatever the frame does in its
// merge and its events (sums in a fixed order, strategy elements, progress,
// Module_Count::Pause) happens as on one thread; what a worker adds into its
// own state must be order-free (exact integers), folded into the frame's by
// the finish part after the last deal.
//
// Only a window of blocks is in flight (four per thread): the frame waits for
// the oldest before it records more. Workers call Platform::RunCheckPoint
// before every deal and the frame before merging each, so a pause holds each
// within one deal and the frame's progress stands still; workers are marked
// Platform::RunWorkerThread (YieldPoint returns at once there); an abort (or any
// exception while a block is valued, by a worker or by the frame's thread) is
// kept with its block, and rethrown on the frame's thread when the frame
// reaches that block, after every worker was stopped and joined. An exception
// of the frame's own (its merge or events, the keyboard polls of a foreground
// run) stops and joins the workers too.
//
// With one thread the runner values and merges each deal in turn on the
// frame's thread, with one worker state: the run of a single thread.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "analysis/suit_classes.h"
#include "platform/platform.h"
#include "platform/run_control.h"
#include "platform/types.h"

namespace Module_Count {

// Threads of a whole-game run: the number set by SetRunThreads, else
// QUIL_THREADS in the environment when it is a whole number of at least 1,
// else every processor the program may run on (Platform::ProcessorsAvailable).
Integer RunThreads();
// Sets the number of threads for the runs to come; 0 returns to the default.
// For tests and benchmarks.
void SetRunThreads(Integer threads);

// Deals of a block: enough to keep the merge and hand-over cheap, few enough
// that every worker gets many blocks of a deal set.
Integer DealRunBlockSize(Integer deals, Integer threads);

template <typename Work, typename Outcome>
struct DealRunParts {
    // The state of one worker; called on the frame's thread before the run.
    std::function<std::unique_ptr<Work>()> makeWork;
    // Values one deal with the worker's own state (a worker's thread).
    std::function<void(Work&, const Deal5& cards, Integer weight, Outcome& out)> value;
    // Takes one valued deal back, in deal order (the frame's thread).
    std::function<void(const Deal5& cards, Integer weight, const Outcome& out)> merge;
    // After the last deal, in worker order: folds a worker's own sums into
    // the frame's (the frame's thread). Not called when the run unwinds.
    std::function<void(Work&)> finish;
};

namespace DealRunDetail {

enum class EventKind : std::uint8_t { PhaseStart, BlockEnd, OuterPassEnd, PhaseEnd };
struct Mark {
    EventKind kind;
    Integer phase;
    Integer weight;
    std::size_t at;  // deals of the block recorded before the event
};

}  // namespace DealRunDetail

template <typename Work, typename Outcome>
class DealRun {
public:
    DealRun(SuitClassVisitor& events, const DealRunParts<Work, Outcome>& parts, Integer threads, Integer deals)
        : events_(events), parts_(parts), threads_(threads < 1 ? 1 : threads),
          blockSize_(static_cast<std::size_t>(DealRunBlockSize(deals, threads_))),
          window_(static_cast<std::size_t>(4 * threads_)) {}

    DealRun(const DealRun&) = delete;
    DealRun& operator=(const DealRun&) = delete;
    ~DealRun() { Stop(); }

    // Runs the enumeration through the parts; lets the first exception of a
    // worker or of the frame through once the workers are stopped.
    void Run(void (*enumerate)(SuitClassVisitor&)) {
        if (threads_ == 1) {
            Inline one(*this);
            std::unique_ptr<Work> work = parts_.makeWork();
            one.work = work.get();
            enumerate(one);
            if (parts_.finish) parts_.finish(*work);
            return;
        }
        // threads - 1 workers; the frame's thread values blocks too while it
        // waits for the oldest.
        for (Integer t = 0; t < threads_; ++t) works_.push_back(parts_.makeWork());
        for (Integer t = 1; t < threads_; ++t)
            pool_.emplace_back([this, t] { WorkerLoop(*works_[static_cast<std::size_t>(t)]); });
        Recorder rec(*this);
        enumerate(rec);
        Submit();
        while (!inflight_.empty()) MergeOldest();
        Stop();
        if (parts_.finish)
            for (auto& w : works_) parts_.finish(*w);
    }

private:
    using Mark = DealRunDetail::Mark;
    using EventKind = DealRunDetail::EventKind;

    struct Block {
        std::vector<Deal5> deals;
        std::vector<Integer> weights;
        std::vector<Mark> marks;
        std::vector<Outcome> out;
        std::exception_ptr error;
        bool done = false;  // guarded by the run's lock
    };

    // One thread: each deal valued and merged on the spot.
    struct Inline final : SuitClassVisitor {
        explicit Inline(DealRun& r) : run(r) {}
        void PhaseStart(Integer p, Integer w) override {
            weight = w;
            run.events_.PhaseStart(p, w);
        }
        void Deal(const Deal5& cards) override {
            Outcome out{};
            Platform::RunCheckPoint();
            run.parts_.value(*work, cards, weight, out);
            run.parts_.merge(cards, weight, out);
        }
        void BlockEnd(Integer p) override { run.events_.BlockEnd(p); }
        void OuterPassEnd(Integer p) override { run.events_.OuterPassEnd(p); }
        void PhaseEnd(Integer p, Integer w) override { run.events_.PhaseEnd(p, w); }
        DealRun& run;
        Work* work = nullptr;
        Integer weight = 0;
    };

    // Several threads: the enumeration recorded into blocks.
    struct Recorder final : SuitClassVisitor {
        explicit Recorder(DealRun& r) : run(r) {}
        void PhaseStart(Integer p, Integer w) override {
            weight = w;
            run.Note(EventKind::PhaseStart, p, w);
        }
        void Deal(const Deal5& cards) override {
            Block& b = run.Current();
            b.deals.push_back(cards);
            b.weights.push_back(weight);
            if (b.deals.size() >= run.blockSize_) run.Submit();
        }
        void BlockEnd(Integer p) override { run.Note(EventKind::BlockEnd, p, 0); }
        void OuterPassEnd(Integer p) override { run.Note(EventKind::OuterPassEnd, p, 0); }
        void PhaseEnd(Integer p, Integer w) override { run.Note(EventKind::PhaseEnd, p, w); }
        DealRun& run;
        Integer weight = 0;
    };

    Block& Current() {
        if (!current_) {
            current_ = std::make_unique<Block>();
            current_->deals.reserve(blockSize_);
            current_->weights.reserve(blockSize_);
        }
        return *current_;
    }

    void Note(EventKind kind, Integer phase, Integer weight) {
        Block& b = Current();
        b.marks.push_back({kind, phase, weight, b.deals.size()});
    }

    // Hands the block being recorded to the workers; merges the oldest
    // blocks while the window is full.
    void Submit() {
        if (!current_) return;
        Block* b = current_.get();
        inflight_.push_back(std::move(current_));
        {
            std::lock_guard<std::mutex> lock(mutex_);
            pending_.push_back(b);
        }
        workAvailable_.notify_one();
        while (inflight_.size() >= window_) MergeOldest();
    }

    // Waits for the oldest block, valuing blocks no worker has taken yet in
    // the meantime, then replays it.
    void MergeOldest() {
        // The oldest stays in the window until it is done: a worker may still
        // be writing it, and an unwinding run frees the window only after the
        // workers are joined.
        Block* oldest = inflight_.front().get();
        for (;;) {
            Block* help = nullptr;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                blockDone_.wait(lock, [&] { return oldest->done || !pending_.empty(); });
                if (oldest->done) break;
                help = pending_.front();
                pending_.pop_front();
            }
            // Valued as a worker values it: an exception is kept with its
            // block and comes when the replay reaches that block, so a run
            // fails at the same deal whichever thread valued it.
            try {
                ValueBlock(*works_.front(), *help);
            } catch (...) {
                help->error = std::current_exception();
            }
            {
                std::lock_guard<std::mutex> lock(mutex_);
                help->done = true;
            }
        }
        const std::unique_ptr<Block> b = std::move(inflight_.front());
        inflight_.pop_front();
        if (b->error) std::rethrow_exception(b->error);
        std::size_t m = 0;
        const std::size_t n = b->deals.size();
        for (std::size_t i = 0; i <= n; ++i) {
            for (; m < b->marks.size() && b->marks[m].at == i; ++m) Replay(b->marks[m]);
            if (i < n) {
                // As a run on one thread checks before each deal: a pause
                // holds the frame's merging too.
                Platform::RunCheckPoint();
                parts_.merge(b->deals[i], b->weights[i], b->out[i]);
            }
        }
    }

    void ValueBlock(Work& work, Block& b) {
        b.out.resize(b.deals.size());
        for (std::size_t i = 0; i < b.deals.size(); ++i) {
            Platform::RunCheckPoint();
            if (stopping_.load(std::memory_order_relaxed)) throw Platform::AnalysisAborted{};
            parts_.value(work, b.deals[i], b.weights[i], b.out[i]);
        }
    }

    void Replay(const Mark& mark) {
        switch (mark.kind) {
            case EventKind::PhaseStart: events_.PhaseStart(mark.phase, mark.weight); break;
            case EventKind::BlockEnd: events_.BlockEnd(mark.phase); break;
            case EventKind::OuterPassEnd: events_.OuterPassEnd(mark.phase); break;
            case EventKind::PhaseEnd: events_.PhaseEnd(mark.phase, mark.weight); break;
        }
    }

    void WorkerLoop(Work& work) {
        const Platform::RunWorkerThread worker;
        for (;;) {
            Block* b = nullptr;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                workAvailable_.wait(lock, [&] { return stop_ || !pending_.empty(); });
                if (stop_) return;
                b = pending_.front();
                pending_.pop_front();
            }
            try {
                ValueBlock(work, *b);
            } catch (...) {
                b->error = std::current_exception();
            }
            {
                std::lock_guard<std::mutex> lock(mutex_);
                b->done = true;
            }
            blockDone_.notify_all();
        }
    }

    // Stops the workers (the deal under way is finished or abandoned at its
    // check point) and joins them.
    void Stop() {
        stopping_ = true;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        workAvailable_.notify_all();
        for (std::thread& t : pool_)
            if (t.joinable()) t.join();
        pool_.clear();
    }

    SuitClassVisitor& events_;
    const DealRunParts<Work, Outcome>& parts_;
    const Integer threads_;
    const std::size_t blockSize_;
    const std::size_t window_;

    std::vector<std::unique_ptr<Work>> works_;
    std::vector<std::thread> pool_;
    std::unique_ptr<Block> current_;                // being recorded (frame)
    std::deque<std::unique_ptr<Block>> inflight_;   // handed over, in deal order (frame)

    std::mutex mutex_;
    std::condition_variable workAvailable_;
    std::condition_variable blockDone_;
    std::deque<Block*> pending_;  // not yet taken by a worker
    bool stop_ = false;
    std::atomic<bool> stopping_{false};
};

// Runs the enumeration with the parts on `threads` threads (RunThreads() by
// default); `deals` is the number of deals the enumeration makes, to size
// the blocks.
template <typename Work, typename Outcome>
void Run_Deals(void (*enumerate)(SuitClassVisitor&), SuitClassVisitor& events,
               const DealRunParts<Work, Outcome>& parts, Integer deals, Integer threads = RunThreads()) {
    DealRun<Work, Outcome> run(events, parts, threads, deals);
    run.Run(enumerate);
}

}  // namespace Module_Count
