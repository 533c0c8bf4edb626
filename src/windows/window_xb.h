#pragma once
// "Define HighPair Rank": edits the lowest pair rank that pays as a high pair
// (1 aces only, n ranks n to King and aces, 0 no paying pair). Opened by
// "Specify HighPair Rank..." from the main and the hand window.
#include "windows/option_dialog.h"

namespace Window_xb {

class Form final : public Windows::OptionDialog {
    Q_OBJECT
public:
    Form();

    QLineEdit* EditField1 = nullptr;  // the rank
    QLabel* StaticText1 = nullptr;    // "HighPair Rank :"

    void Event_Open();

protected:
    bool Store() override;
};

Form* Existing();
// The open dialog, created and filled when there is none.
Form* Instance();
// The command of "Specify HighPair Rank...".
void ShowModal();

}  // namespace Window_xb
