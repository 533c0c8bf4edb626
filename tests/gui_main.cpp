// Entry point of the GUI test programs: one QApplication for the whole run,
// on whatever platform QT_QPA_PLATFORM names (CTest sets "offscreen"), and
// on "offscreen" when it names none, as when the build lists the tests.
#include <QApplication>
#include <gtest/gtest.h>

// Qt keeps some allocations for the life of the process (multimedia back-end
// threads among them), which LeakSanitizer would report as leaks of ours; the
// engine's test programs keep leak checking on.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
