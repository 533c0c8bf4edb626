#pragma once
// A platform host for benchmarks: messages are dropped and files go to a
// folder of their own.
#include <filesystem>
#include <string>

#include "platform/platform.h"

namespace BenchSupport {

class QuietHost final : public Platform::Host {
public:
    QuietHost() : folder_(std::filesystem::temp_directory_path() / "quil-bench") {
        std::filesystem::create_directories(folder_);
    }
    void MsgBox(const std::string&) override {}
    void Beep() override {}
    void PlayEndSound() override {}
    std::int64_t Ticks() override { return 0; }
    void YieldPoint() override {}
    bool ShiftDown() override { return false; }
    bool KeyPolled(Platform::PollKey) override { return false; }
    std::filesystem::path AppFolder() override { return folder_; }

private:
    std::filesystem::path folder_;
};

}  // namespace BenchSupport
