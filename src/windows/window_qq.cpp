/*
 * Builds a modal dialog of three labelled rank fields on an OptionDialog. Event_Open fills the
 * fields from the session, and Store hands their text back to it. The one instance lives in
 * g_dialog, which the free functions at the end reach.
 */
#include "windows/window_qq.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Window_qq {
namespace {

Windows::Single<Form> g_dialog;

}  // namespace

Form::Form() : OptionDialog("Window_qq", "Qualified Rank Definition", 300, 200, 160) {
    const char* const captions[] = {"Rank X :", "Rank Y :", "Rank Z :"};
    const char* const designs[] = {"1", "8", "7"};
    for (std::size_t i = 0; i < 3; ++i) {
        // Rows are 32 pixels apart from 25, so fields 0, 1 and 2 sit at tops 25, 57 and 89.
        const int top = 25 + 32 * static_cast<int>(i);
        fields_[i] = AddField(QString("EditField1_%1").arg(i), top, designs[i]);
        labels_[i] = AddLabel(QString("StaticText1_%1").arg(i), top, captions[i]);
    }
    // Tab runs from PushButton1 through fields X, Y and Z to PushButton2.
    setTabOrder(PushButton1, fields_[0]);
    setTabOrder(fields_[0], fields_[1]);
    setTabOrder(fields_[1], fields_[2]);
    setTabOrder(fields_[2], PushButton2);
}

void Form::Event_Open() {
    const std::array<std::string, 3> texts = Session::QualifiedQuadsFields();
    // Counts down from 2 to 0, so field 0 is filled last and is the only one given true.
    for (std::size_t i = 3; i-- > 0;) Fill(fields_[i], texts[i], i == 0);
}

bool Form::Store() {
    // All three texts go to the session in one call, in the order X, Y, Z, and its answer passes
    // through Stored.
    return Stored(Session::StoreQualifiedQuads({Text(fields_[0]), Text(fields_[1]), Text(fields_[2])}));
}

Form* Existing() { return g_dialog.Existing(); }
Form* Instance() { return g_dialog.Instance(); }
void ShowModal() { g_dialog.ShowModal(); }

}  // namespace Window_qq
