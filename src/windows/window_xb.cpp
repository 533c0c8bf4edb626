/*
 * Builds a modal dialog on an OptionDialog with one field for the high-pair rank. Event_Open fills
 * the field from the session and Store hands its text back, and the single instance is kept in
 * g_dialog.
 */
#include "windows/window_xb.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Window_xb {
namespace {

Windows::Single<Form> g_dialog;

}  // namespace

Form::Form() : OptionDialog("Window_xb", "Define HighPair Rank", 300, 150, 110) {
    EditField1 = AddField("EditField1", 32, "1");
    StaticText1 = AddLabel("StaticText1", 32, "HighPair Rank :");
    // Tab runs from PushButton1 to the field to PushButton2.
    setTabOrder(PushButton1, EditField1);
    setTabOrder(EditField1, PushButton2);
}

void Form::Event_Open() { Fill(EditField1, Session::HighPairField(), true); }

bool Form::Store() { return Stored(Session::StoreHighPair(Text(EditField1))); }

Form* Existing() { return g_dialog.Existing(); }
Form* Instance() { return g_dialog.Instance(); }
void ShowModal() { g_dialog.ShowModal(); }

}  // namespace Window_xb
