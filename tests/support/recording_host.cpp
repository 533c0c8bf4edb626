#include "support/recording_host.h"

#include <atomic>
#include <unistd.h>

#include "platform/run_control.h"

namespace TestSupport {

RecordingHost::RecordingHost() {
    static std::atomic<int> serial{0};
    folder = std::filesystem::temp_directory_path() /
             ("quil-test-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    previous_ = Platform::Install(this);
    // The ticks start again at 0: so does the running-time clock, whatever
    // paused time an earlier test left in it.
    Platform::ResetRunClock();
}

RecordingHost::~RecordingHost() {
    Platform::Install(previous_);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

}  // namespace TestSupport
