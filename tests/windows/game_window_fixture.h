#pragma once
// The game analysis window opened over the hand window's fixture, its timer
// stopped so that a test ticks it itself, and the waits that tick it until a
// run has come to where the test wants it.
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <thread>

#include "hand_fixture.h"
#include "platform/run_control.h"
#include "state/settings_state.h"
#include "state/window_state.h"
#include "windows/window2.h"

namespace HandTest {

class GameWindowFixture : public HandWindow {
public:
    void SetUp() override {
        HandWindow::SetUp();
        Module1::n_BatchJobs = 0;
        Module1::batchjoblist.resize(1);
        Module1::V_Sound = 0;
        Platform::ResetRunRequests();
        menu().WindowActivated(form);
        choose("Analyze_Game");
        w = Window2::Existing();
        ASSERT_NE(w, nullptr);
        w->Timer1->stop();  // the tests tick it themselves
    }

    // Ticks the window's timer until the condition holds (at most 5 minutes).
    bool until(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(5);
        while (std::chrono::steady_clock::now() < end) {
            w->Timer1_Action();
            QCoreApplication::processEvents();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    // The run has ended and its results are in the views.
    bool finished() {
        return until([&] {
            return w->State() != Window2::RunState::Running && !w->WorkerRunning() && !Window2::F_Refresh;
        });
    }
    void press() { QTest::mouseClick(w->PushButton1, Qt::LeftButton); }

    Window2::Form* w = nullptr;
};

}  // namespace HandTest
