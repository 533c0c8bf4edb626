#pragma once
// A platform host for tests: records every message and sound, serves ticks
// from a counter the test controls, and points the application folder at a
// fresh temporary folder. Installed for the lifetime of the object.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace TestSupport {

class RecordingHost final : public Platform::Host {
public:
    RecordingHost();
    ~RecordingHost() override;
    RecordingHost(const RecordingHost&) = delete;
    RecordingHost& operator=(const RecordingHost&) = delete;

    void MsgBox(const std::string& text) override {
        messages.push_back(text);
        if (onMessage) onMessage(text);
    }
    void Beep() override { ++beeps; }
    void PlayEndSound() override { ++sounds; }
    std::int64_t Ticks() override { return ticks; }
    void YieldPoint() override {
        ++yields;
        if (onYield) onYield();
    }
    bool ShiftDown() override { return shift; }
    bool KeyPolled(Platform::PollKey key) override {
        if (key == Platform::PollKey::Pause) ++pausePolls;
        return key == Platform::PollKey::Pause ? pausePressed : breakPressed;
    }
    std::filesystem::path AppFolder() override { return folder; }
    void QuitApplication() override { ++quits; }

    std::vector<std::string> messages;
    int beeps = 0;
    int sounds = 0;
    int quits = 0;
    long yields = 0;
    std::function<void()> onYield;  // runs at every yield: a test's way to act inside a run
    std::function<void(const std::string&)> onMessage;  // runs while a message stands, once recorded
    long pausePolls = 0;  // polls of the pause key: one per pause of a foreground run
    // A test may move the clock from another thread while a run reads it.
    std::atomic<std::int64_t> ticks{0};
    bool shift = false;
    bool pausePressed = false;
    bool breakPressed = false;
    std::filesystem::path folder;

private:
    Platform::Host* previous_;
};

}  // namespace TestSupport
