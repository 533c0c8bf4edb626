/*
 * Builds the PowerAces option dialog on the shared OptionDialog frame: three constant fields and
 * two multiplier fields, each with a label at the same top. Event_Open copies the session's five
 * texts into the fields. Store hands the five field texts back in the same order and returns
 * whatever Stored makes of the session's answer.
 */
#include "windows/window_pa.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Window_pa {
namespace {

Windows::Single<Form> g_dialog;

}  // namespace

Form::Form() : OptionDialog("Window_pa", "PowerAces Definition", 300, 300, 260) {
    const char* const constantCaptions[] = {"Any 4 Aces :", "Any 3 Aces :", "Both As and Ac :"};
    const int constantTops[] = {25, 57, 91};
    for (std::size_t i = 0; i < 3; ++i) {
        constants_[i] = AddField(QString("EditField1_%1").arg(i), constantTops[i], "0");
        constantLabels_[i] = AddLabel(QString("StaticText1_%1").arg(i), constantTops[i], constantCaptions[i]);
    }
    Separator1 = AddSeparator("Separator1", 133);
    const char* const multiplierCaptions[] = {"Multiplier of As or Ac :", "Multiplier of As and Ac :"};
    for (std::size_t i = 0; i < 2; ++i) {
        // Each multiplier row sits 32 below the last: i = 0 at 160, i = 1 at 192, below the
        // separator at 133.
        const int top = 160 + 32 * static_cast<int>(i);
        multipliers_[i] = AddField(QString("EditField2_%1").arg(i), top, "1");
        multiplierLabels_[i] = AddLabel(QString("StaticText2_%1").arg(i), top, multiplierCaptions[i]);
    }
    QWidget* order[] = {PushButton1, constants_[0], constants_[1], constants_[2],
                        multipliers_[0], multipliers_[1], PushButton2};
    // Links each widget to the next, so the 7 widgets give 6 links: PushButton1 first, then the
    // constants and multipliers, and PushButton2 last.
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
}

void Form::Event_Open() {
    // The texts keep the order Store sends back: 0..2 are the constants and 3..4 the multipliers.
    const std::array<std::string, 5> texts = Session::PowerAcesFields();
    for (std::size_t i = 1; i < 3; ++i) Fill(constants_[i], texts[i]);
    for (std::size_t i = 0; i < 2; ++i) Fill(multipliers_[i], texts[3 + i]);
    Fill(constants_[0], texts[0], true);  // typing replaces the first constant
}

bool Form::Store() {
    return Stored(Session::StorePowerAces({Text(constants_[0]), Text(constants_[1]), Text(constants_[2]),
                                           Text(multipliers_[0]), Text(multipliers_[1])}));
}

Form* Existing() { return g_dialog.Existing(); }
Form* Instance() { return g_dialog.Instance(); }
void ShowModal() { g_dialog.ShowModal(); }

}  // namespace Window_pa
