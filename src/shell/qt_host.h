#pragma once
// The engine's platform layer served by Qt: message boxes, beep, ticks,
// yield, keyboard state and the application folder.
#include <memory>

#include <QElapsedTimer>

#include "platform/platform.h"

namespace App {

class QtHost final : public Platform::Host {
public:
    QtHost();
    ~QtHost() override;
    void MsgBox(const std::string& text) override;
    void Beep() override;
    void PlayEndSound() override;
    std::int64_t Ticks() override;
    void YieldPoint() override;
    bool ShiftDown() override;
    bool KeyPolled(Platform::PollKey key) override;
    // The break key's quit: once the run has unwound and control is back in
    // the event loop, the program quits as File > "Quit" does.
    void QuitApplication() override;
    std::filesystem::path AppFolder() override;

private:
    class KeyWatch;
    QElapsedTimer clock_;
    // Control-P and Control-period as the application's key events leave
    // them: down from the press to the release (or until the application
    // loses the keyboard).
    std::unique_ptr<KeyWatch> keys_;
};

}  // namespace App
