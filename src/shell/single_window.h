#pragma once
// Windows that exist at most once: created on first reference, opened (their
// opening code runs) and shown; closing destroys them and the next reference
// creates them afresh.
#include <QPointer>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace App {

// Shrinks a window to its screen's free area where it is larger (down to its
// minimum size) and moves it wholly onto that area.
inline void KeepOnScreen(QWidget* w) {
    const QScreen* screen = w->screen();
    if (!screen) return;
    const QRect free = screen->availableGeometry();
    const QSize frameExtra = w->frameGeometry().size() - w->size();
    const int width = std::max(w->minimumWidth(), std::min(w->width(), free.width() - frameExtra.width()));
    const int height = std::max(w->minimumHeight(), std::min(w->height(), free.height() - frameExtra.height()));
    if (width != w->width() || height != w->height()) w->resize(width, height);
    const QRect frame = w->frameGeometry();
    const int x = std::clamp(frame.x(), free.left(), std::max(free.left(), free.right() + 1 - frame.width()));
    const int y = std::clamp(frame.y(), free.top(), std::max(free.top(), free.bottom() + 1 - frame.height()));
    if (x != frame.x() || y != frame.y()) w->move(x, y);
}

template <typename F>
F* OpenSingle(QPointer<F>& form) {
    if (!form) {
        form = new F;
        form->Event_Open();
        form->show();
        KeepOnScreen(form.data());
    }
    return form.data();
}

}  // namespace App
