#pragma once
// The engine's platform layer served by Qt: message boxes, beep, ticks,
// yield, keyboard state and the application folder.
#include <QElapsedTimer>

#include "platform/platform.h"

namespace App {

class QtHost final : public Platform::Host {
public:
    QtHost();
    void MsgBox(const std::string& text) override;
    void Beep() override;
    void PlayEndSound() override;
    std::int64_t Ticks() override;
    void YieldPoint() override;
    bool ShiftDown() override;
    bool KeyPolled(Platform::PollKey key) override;
    std::filesystem::path AppFolder() override;

private:
    QElapsedTimer clock_;
};

}  // namespace App
