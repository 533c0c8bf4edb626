#pragma once
// "PowerAces Definition": edits the power-ace rule of games 12 and 13, the
// constants kept out of the multiplication for the four-aces rows, the
// three-aces rows and a hand with both black aces, and the multipliers of a
// hand with one and with both black aces. Opened by "Power Aces..." from the
// main window when it switches the power aces on.
#include <array>

#include "windows/option_dialog.h"

class QFrame;

namespace Window_pa {

class Form final : public Windows::OptionDialog {
    Q_OBJECT
public:
    Form();

    // The constants: "Any 4 Aces", "Any 3 Aces", "Both As and Ac" (0..2).
    QLineEdit* EditField1(int index) const { return constants_.at(static_cast<std::size_t>(index)); }
    QLabel* StaticText1(int index) const { return constantLabels_.at(static_cast<std::size_t>(index)); }
    // The multipliers of one and of both black aces (0..1).
    QLineEdit* EditField2(int index) const { return multipliers_.at(static_cast<std::size_t>(index)); }
    QLabel* StaticText2(int index) const { return multiplierLabels_.at(static_cast<std::size_t>(index)); }
    QFrame* Separator1 = nullptr;

    void Event_Open();

protected:
    bool Store() override;

private:
    std::array<QLineEdit*, 3> constants_{};
    std::array<QLabel*, 3> constantLabels_{};
    std::array<QLineEdit*, 2> multipliers_{};
    std::array<QLabel*, 2> multiplierLabels_{};
};

Form* Existing();
Form* Instance();
// The dialog shown modally; "Power Aces..." calls it after switching on.
void ShowModal();

}  // namespace Window_pa
