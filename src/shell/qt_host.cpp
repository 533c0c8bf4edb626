#include "shell/qt_host.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSoundEffect>
#include <QThread>

#include "shell/resources.h"

namespace App {

QtHost::QtHost() { clock_.start(); }

void QtHost::MsgBox(const std::string& text) {
    const QString message = QString::fromStdString(text);
    auto show = [message] { QMessageBox::information(QApplication::activeWindow(), QString(), message); };
    if (QThread::currentThread() == qApp->thread()) {
        show();
    } else {
        // A worker asks: the GUI thread shows the box and the worker waits.
        QMetaObject::invokeMethod(qApp, show, Qt::BlockingQueuedConnection);
    }
}

void QtHost::Beep() { QApplication::beep(); }

// The end-of-analysis sound, played on the main thread (the sound is a Qt
// object of that thread); the system beep stands in when it cannot be loaded.
void QtHost::PlayEndSound() {
    auto play = [] {
        if (QSoundEffect* sound = App::tirrelon()) {
            sound->play();
        } else {
            QApplication::beep();
        }
    };
    if (QThread::currentThread() == qApp->thread()) {
        play();
    } else {
        QMetaObject::invokeMethod(qApp, play, Qt::QueuedConnection);
    }
}

std::int64_t QtHost::Ticks() { return clock_.elapsed() * 60 / 1000; }

void QtHost::YieldPoint() {
    if (QThread::currentThread() == qApp->thread()) QCoreApplication::processEvents();
}

bool QtHost::ShiftDown() { return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier; }

bool QtHost::KeyPolled(Platform::PollKey) { return false; }

std::filesystem::path QtHost::AppFolder() {
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
}

}  // namespace App
