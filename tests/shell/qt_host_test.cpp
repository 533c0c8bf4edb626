// The keys a run without background jobs polls between its blocks: Control-P
// (pause) and Control-period (stop and quit), down from their press to their
// release, whichever window the key events go to; and the quit that follows
// the stop.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>

#include "platform/platform.h"
#include "shell/qt_host.h"

namespace {

using Platform::PollKey;

TEST(QtHostKeys, ControlPAndControlPeriodAreDownFromPressToRelease) {
    App::QtHost host;
    QWidget window;
    const struct {
        Qt::Key key;
        PollKey poll, other;
    } cases[] = {{Qt::Key_P, PollKey::Pause, PollKey::Break}, {Qt::Key_Period, PollKey::Break, PollKey::Pause}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_FALSE(host.KeyPolled(c.poll));
        // The key alone is not the command.
        QTest::keyPress(&window, c.key);
        EXPECT_FALSE(host.KeyPolled(c.poll));
        QTest::keyRelease(&window, c.key);

        QTest::keyPress(&window, c.key, Qt::ControlModifier);
        EXPECT_TRUE(host.KeyPolled(c.poll));
        EXPECT_TRUE(host.KeyPolled(c.poll));  // held: down at every poll
        EXPECT_FALSE(host.KeyPolled(c.other));
        QTest::keyRelease(&window, c.key, Qt::ControlModifier);
        EXPECT_FALSE(host.KeyPolled(c.poll));

        // Control let go first ends it too.
        QTest::keyPress(&window, c.key, Qt::ControlModifier);
        QTest::keyRelease(&window, Qt::Key_Control, Qt::ControlModifier);
        EXPECT_FALSE(host.KeyPolled(c.poll));
        QTest::keyRelease(&window, c.key);

        // So does the application losing the keyboard, whose releases then
        // go elsewhere.
        QTest::keyPress(&window, c.key, Qt::ControlModifier);
        QEvent deactivate(QEvent::ApplicationDeactivate);
        QCoreApplication::sendEvent(qApp, &deactivate);
        EXPECT_FALSE(host.KeyPolled(c.poll));
        QTest::keyRelease(&window, c.key);
    }
}

// The break key's quit waits for the event loop, so that the run unwinds
// first; then the windows close as File > "Quit" closes them.
TEST(QtHostQuit, TheBreakKeysQuitClosesTheWindowsOnceEventsRun) {
    App::QtHost host;
    QWidget window;
    window.show();
    host.QuitApplication();
    EXPECT_TRUE(window.isVisible());
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
