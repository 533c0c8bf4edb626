#pragma once
// Windows that exist at most once: created on first reference, opened (their
// opening code runs) and shown; closing destroys them and the next reference
// creates them afresh.
#include <QPointer>

namespace App {

template <typename F>
F* OpenSingle(QPointer<F>& form) {
    if (!form) {
        form = new F;
        form->Event_Open();
        form->show();
    }
    return form.data();
}

}  // namespace App
