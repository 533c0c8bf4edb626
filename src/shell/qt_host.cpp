#include "shell/qt_host.h"

#include <atomic>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSoundEffect>
#include <QThread>

#include "shell/menu.h"
#include "shell/resources.h"

namespace App {

// Follows the key events of the whole application: a foreground run lets
// them through at its yield points and polls what is down between them.
class QtHost::KeyWatch final : public QObject {
public:
    KeyWatch() {
        if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
    }
    bool Down(Platform::PollKey key) const {
        return (key == Platform::PollKey::Pause ? pause_ : break_).load(std::memory_order_relaxed);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress: {
            const auto* k = static_cast<QKeyEvent*>(e);
            if (k->modifiers() & Qt::ControlModifier) {
                if (k->key() == Qt::Key_P) pause_ = true;
                if (k->key() == Qt::Key_Period) break_ = true;
            }
            break;
        }
        case QEvent::KeyRelease: {
            const auto* k = static_cast<QKeyEvent*>(e);
            if (k->isAutoRepeat()) break;
            if (k->key() == Qt::Key_P || k->key() == Qt::Key_Control) pause_ = false;
            if (k->key() == Qt::Key_Period || k->key() == Qt::Key_Control) break_ = false;
            break;
        }
        case QEvent::ApplicationDeactivate:
            // The releases go to another application now.
            pause_ = false;
            break_ = false;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, e);
    }

private:
    std::atomic<bool> pause_{false};
    std::atomic<bool> break_{false};
};

QtHost::QtHost() : keys_(std::make_unique<KeyWatch>()) { clock_.start(); }

QtHost::~QtHost() = default;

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

bool QtHost::KeyPolled(Platform::PollKey key) { return keys_->Down(key); }

void QtHost::QuitApplication() {
    QMetaObject::invokeMethod(qApp, [] { Quit(0); }, Qt::QueuedConnection);
}

std::filesystem::path QtHost::AppFolder() {
    return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
}

}  // namespace App
