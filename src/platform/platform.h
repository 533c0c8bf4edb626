#pragma once
// The engine's only road to the outside world. The GUI installs a Qt host at
// start-up; tests install a recording host. Without any host installed the
// engine runs silently (messages go to standard error).
#include <cstdint>
#include <filesystem>
#include <string>

namespace Platform {

// Keys a foreground run polls between blocks of deals.
enum class PollKey {
    Pause,  // Control-P: pause with a message
    Break,  // Control-period: stop and quit
};

class Host {
public:
    virtual ~Host() = default;
    virtual void MsgBox(const std::string& text) = 0;  // modal; returns when closed
    virtual void Beep() = 0;
    virtual void PlayEndSound() = 0;
    virtual std::int64_t Ticks() = 0;  // 1/60 s since some fixed moment
    virtual void YieldPoint() = 0;     // lets the GUI breathe during long work
    virtual bool ShiftDown() = 0;
    virtual bool KeyPolled(PollKey key) = 0;
    virtual std::filesystem::path AppFolder() = 0;  // the folder of the executable
    // Ends the application once the current event returns (the user broke a
    // foreground run from the keyboard).
    virtual void QuitApplication() {}
};

// Installs a host (nullptr restores the silent default). Returns the previous one.
Host* Install(Host* host);
Host* Current();

void MsgBox(const std::string& text);
void Beep();
void PlayEndSound();
std::int64_t Ticks();
void YieldPoint();
bool ShiftDown();
bool KeyPolled(PollKey key);
std::filesystem::path AppFolder();
void QuitApplication();

// Marks the calling thread, while the marker lives, as a worker of a parallel
// run: YieldPoint returns at once there (the GUI is let breathe from the run's
// own thread, and a host need not know the workers).
class RunWorkerThread {
public:
    RunWorkerThread();
    ~RunWorkerThread();
    RunWorkerThread(const RunWorkerThread&) = delete;
    RunWorkerThread& operator=(const RunWorkerThread&) = delete;
};

// The processors this process may run on: the CPUs of its affinity mask
// where the system tells them (a program started under taskset or in a
// container pinned to some cores), else every hardware thread; at least 1.
int ProcessorsAvailable();

// Resolves a relative file name against the application folder.
std::filesystem::path AppFile(const std::string& name);

// The program's one pseudo-random generator: uniform numbers 0 <= x < 1.
// It starts from an arbitrary seed; SeedRandom makes a run reproducible.
double Rnd();
void SeedRandom(std::uint64_t seed);

}  // namespace Platform
