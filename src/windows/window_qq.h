#pragma once
// "Qualified Rank Definition": edits the ranks X, Y and Z of the
// qualified-quads games (1 Ace, 2..10, 11 Jack, 12 Queen, 13 King). Opened by
// "Specify Qualified Quads..." from the main and the hand window.
#include <array>

#include "windows/option_dialog.h"

namespace Window_qq {

class Form final : public Windows::OptionDialog {
    Q_OBJECT
public:
    Form();

    // Field n (1..3) of the message is EditField1(n - 1).
    QLineEdit* EditField1(int index) const { return fields_.at(static_cast<std::size_t>(index)); }
    QLabel* StaticText1(int index) const { return labels_.at(static_cast<std::size_t>(index)); }

    void Event_Open();

protected:
    bool Store() override;

private:
    std::array<QLineEdit*, 3> fields_{};
    std::array<QLabel*, 3> labels_{};
};

Form* Existing();
Form* Instance();
// The command of "Specify Qualified Quads...".
void ShowModal();

}  // namespace Window_qq
