#pragma once
// "Qualified Cards Definition": edits the two qualified power cards of games
// 45 and 58 (card numbers 1..52) and the multipliers of a hand holding one or
// both of them. Opened by "Specify Qualified Cards..." from the main and the
// hand window.
#include <array>

#include "windows/option_dialog.h"

class QFrame;

namespace Window_qk {

class Form final : public Windows::OptionDialog {
    Q_OBJECT
public:
    Form();

    // The cards QC1 and QC2 (0..1); field number i of the message is index i - 1.
    QLineEdit* EditField1(int index) const { return cards_.at(static_cast<std::size_t>(index)); }
    QLabel* StaticText1(int index) const { return cardLabels_.at(static_cast<std::size_t>(index)); }
    // The multipliers of one and of both qualified cards (0..1).
    QLineEdit* EditField2(int index) const { return multipliers_.at(static_cast<std::size_t>(index)); }
    QLabel* Label1 = nullptr;  // "Multiplier of QC1 or QC2 :"
    QLabel* Label2 = nullptr;  // "Multiplier of QC1and QC2 :"
    QFrame* Separator1 = nullptr;

    void Event_Open();

protected:
    bool Store() override;

private:
    std::array<QLineEdit*, 2> cards_{};
    std::array<QLabel*, 2> cardLabels_{};
    std::array<QLineEdit*, 2> multipliers_{};
};

Form* Existing();
Form* Instance();
// The command of "Specify Qualified Cards...".
void ShowModal();

}  // namespace Window_qk
