/*
 * Shows the Quick Build progress window. BuildStarted resets and shows the bar and starts a 100 ms
 * timer. On each tick, ShowProgress polls Session::QuickProgress into the bar, and BuildEnded
 * stops the timer and hides the window. Cancel only calls Session::RequestQuickStop. Instance
 * creates a window whenever g_form is null, which a QPointer also becomes once its window is
 * deleted.
 */
#include "windows/window_prog.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "session/quick_strategy.h"

namespace Window_prog {
namespace {

QPointer<Form> g_form;

}  // namespace

Form::Form() {
    setObjectName("Window_prog");
    setWindowTitle("Quick Build");
    // A title bar without a close box.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(250, 115);

    StaticText1 = new QLabel("Now Analyzing...", this);
    StaticText1->setObjectName("StaticText1");
    StaticText1->setGeometry(25, 15, 200, 20);
    QFont font = StaticText1->font();
    font.setPixelSize(12);
    StaticText1->setFont(font);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setGeometry(25, 50, 200, 12);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);

    PushButton1 = new QPushButton("Cancel", this);
    PushButton1->setObjectName("PushButton1");
    PushButton1->setGeometry(155, 80, 70, 20);
    PushButton1->setFont(font);
    PushButton1->setAutoDefault(false);
    PushButton1->setDefault(false);
    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    // A new Cancel button: no stop is asked for yet.
    Session::ClearQuickStop();

    timer_ = new QTimer(this);
    // The bar is polled every 100 ms rather than pushed by the build.
    timer_->setInterval(100);
    connect(timer_, &QTimer::timeout, this, [this] { ShowProgress(); });
}

void Form::PushButton1_Action() { Session::RequestQuickStop(); }

void Form::BuildStarted() {
    // The range goes back to 0..100 because ShowProgress leaves it at the previous build's total.
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setVisible(true);
    show();
    raise();
    timer_->start();
}

void Form::BuildEnded() {
    timer_->stop();
    ProgressBar1->setVisible(false);
    repaint();
    hide();
}

void Form::ShowProgress() {
    const Session::QuickBuildProgress progress = Session::QuickProgress();
    const Integer all = progress.all;
    const Integer done = progress.done;
    // Until the build reports a total, all is 0 and the bar stays as BuildStarted left it, 0 of
    // 100, instead of getting an empty range.
    if (all <= 0) return;
    ProgressBar1->setRange(0, all);
    // done is clamped to all, so 120 done of 100 shows a full bar and not an out-of-range value.
    ProgressBar1->setValue(std::min(done, all));
}

void Form::closeEvent(QCloseEvent* e) {
    // No close box: while it stands, the window goes only when the build ends.
    if (isVisible()) {
        e->ignore();
        return;
    }
    // Once BuildEnded has hidden the window, a close is let through.
    e->accept();
}

Form* Instance() {
    // The constructor clears the stop request, so a window made here starts with no Cancel
    // pending.
    if (!g_form) g_form = new Form();
    return g_form;
}

Form* Existing() { return g_form; }

}  // namespace Window_prog
