// Entry point of the engine's test programs. Every test starts from the
// run-control state a fresh program has: background jobs allowed (so the
// check points honour pause and abort) and no pause or abort requested.
// Shuffled runs otherwise let one test's leftovers decide another's result.
#include <gtest/gtest.h>

#include "platform/run_control.h"
#include "state/window_state.h"

namespace {

class FreshRunState : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        Window2::F_AllowBackgroundJobs = true;
        Platform::ResetRunRequests();
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshRunState);
    return RUN_ALL_TESTS();
}
