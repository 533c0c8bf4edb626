#pragma once
// "Joker Multiplier": edits the pay multipliers of hands made with one, two
// and three jokers; the one-joker multiplier also applies to every paytable
// row. Only the fields of the jokers the current deck holds can be edited.
// Opened by "Joker Multiplier..." from the main and the hand window.
#include <array>

#include "windows/option_dialog.h"

namespace Window_JokerMulti {

class Form final : public Windows::OptionDialog {
    Q_OBJECT
public:
    Form();

    // Field k (1..3): the multiplier of a hand made with k jokers.
    QLineEdit* EditField1(int k) const { return fields_.at(static_cast<std::size_t>(k - 1)); }
    QLabel* StaticText1 = nullptr;    // "Joker Multiplier (1) :"
    QLabel* StaticText11 = nullptr;   // "Joker Multiplier (2) :"
    QLabel* StaticText111 = nullptr;  // "Joker Multiplier (3) :"

    void Event_Open();

protected:
    bool Store() override;

private:
    std::array<QLineEdit*, 3> fields_{};
};

Form* Existing();
Form* Instance();
// The command of "Joker Multiplier...".
void ShowModal();

}  // namespace Window_JokerMulti
