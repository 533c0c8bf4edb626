/*
 * Builds the modal Joker Multiplier dialog on the shared option dialog, with three labelled fields
 * stacked 32 pixels apart. Event_Open loads the session's three texts and enables only the fields
 * of jokers the deck holds. Store passes all three texts, disabled ones included, to the session
 * and reports the result through Stored.
 */
#include "windows/window_jokermulti.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Window_JokerMulti {
namespace {

Windows::Single<Form> g_dialog;

}  // namespace

Form::Form() : OptionDialog("Window_JokerMulti", "Joker Multiplier", 300, 200, 160) {
    QLabel** labels[] = {&StaticText1, &StaticText11, &StaticText111};
    const char* const names[] = {"StaticText1", "StaticText11", "StaticText111"};
    for (std::size_t i = 0; i < 3; ++i) {
        // Fields sit at y 32, 64 and 96, each starting as "1", and each label sits 2 pixels below
        // its field's top.
        const int top = 32 + 32 * static_cast<int>(i);
        fields_[i] = AddField(QString("EditField1_%1").arg(i + 1), top, "1");
        *labels[i] = AddLabel(names[i], top + 2, QString("Joker Multiplier (%1) :").arg(i + 1));
    }
    setTabOrder(PushButton1, PushButton2);
    setTabOrder(PushButton2, fields_[0]);
    setTabOrder(fields_[0], fields_[1]);
    setTabOrder(fields_[1], fields_[2]);
}

void Form::Event_Open() {
    const std::array<std::string, 3> texts = Session::JokerMultiFields();
    // Counts down from index 2 to 0, so field 1 is filled last and is the only one given true.
    for (std::size_t i = 3; i-- > 0;) Fill(fields_[i], texts[i], i == 0);
    // Only the multipliers of the jokers in the deck can be edited; the
    // others still show their values and are stored as shown.
    for (int k = 1; k <= 3; ++k) EditField1(k)->setEnabled(k <= Session::GameJokers());
}

bool Form::Store() {
    return Stored(Session::StoreJokerMulti({Text(fields_[0]), Text(fields_[1]), Text(fields_[2])}));
}

Form* Existing() { return g_dialog.Existing(); }
Form* Instance() { return g_dialog.Instance(); }
void ShowModal() { g_dialog.ShowModal(); }

}  // namespace Window_JokerMulti
