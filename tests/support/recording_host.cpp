#include "support/recording_host.h"

#include <atomic>
#include <unistd.h>

namespace TestSupport {

RecordingHost::RecordingHost() {
    static std::atomic<int> serial{0};
    folder = std::filesystem::temp_directory_path() /
             ("quil-test-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    previous_ = Platform::Install(this);
}

RecordingHost::~RecordingHost() {
    Platform::Install(previous_);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

}  // namespace TestSupport
