/*
 * Runs the application: a Qt host is installed for the platform layer around start-up, the event
 * loop and shutdown.
 */
#include <QApplication>

#include "app/startup.h"
#include "shell/qt_host.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tessarine QUIL");
    QApplication::setApplicationVersion(App::ShortVersion());
    App::QtHost host;
    Platform::Install(&host);

    App::StartUp();
    const int rc = QApplication::exec();
    App::ShutDown();

    Platform::Install(nullptr);
    return rc;
}
