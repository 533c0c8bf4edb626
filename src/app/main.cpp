#include <QApplication>
#include <QMainWindow>

#include "app/qt_host.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    App::QtHost host;
    Platform::Install(&host);

    QMainWindow window;
    window.setWindowTitle("Tessarine QUIL");
    window.resize(640, 480);
    window.show();
    const int rc = app.exec();
    Platform::Install(nullptr);
    return rc;
}
