#pragma once
// "Advanced Info.": a small floating window for looking into the engines. It
// shows the diagnostics log, takes the five card numbers of the current hand
// in the order typed ("Set", which presses them in the hand window), writes
// the straight-flush window counts ("Calculate K constants") or the last
// classification ("Info.") into the log, and empties the log ("Clear").
//
// The log is shown when the window opens and on "Update"; each report
// replaces the log whole. Lines of the log end in carriage returns; the text
// area breaks lines there.
//
// One instance at a time: the Option menu's "Advanced..." shows it (creating
// it) and hides it again; "Hide" and the close box close it, which destroys it.
#include <QWidget>
#include <array>
#include <string>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace Window_Advanced {

class Form final : public QWidget {
    Q_OBJECT
public:
    Form();

    QPlainTextEdit* EditField1 = nullptr;  // the log
    QPushButton* BevelButton1 = nullptr;   // "Update"
    QPushButton* BevelButton2 = nullptr;   // "Hide"
    QPushButton* BevelButton3 = nullptr;   // "Clear"
    QPushButton* BevelButton4 = nullptr;   // "Set"
    QPushButton* BevelButton5 = nullptr;   // "Calculate K constants"
    QPushButton* BevelButton6 = nullptr;   // "Info."
    QLabel* StaticText1 = nullptr;         // "Card rawdata :"
    // The card numbers of positions 1..5 (index 0..4).
    QLineEdit* EditField2(int index) const { return cards_.at(static_cast<std::size_t>(index)); }

    void Event_Open();
    void BevelButton1_Action();
    void BevelButton2_Action();
    void BevelButton3_Action();
    void BevelButton4_Action();
    void BevelButton5_Action();
    void BevelButton6_Action();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void CreateControls();
    // "Set" and "Calculate K constants" change what a running game analysis
    // uses: they are offered only while none runs.
    void FollowRun();

    std::array<QLineEdit*, 5> cards_{};
    QTimer* runWatch_ = nullptr;
};

Form* Existing();
// The window, created, opened and shown when there is none.
Form* Instance();
// "Advanced..." showing the window: created when there is none, else shown
// again as it was left.
void Show();
// "Advanced..." hiding it: hidden, not closed, so its texts stay.
void Hide();

}  // namespace Window_Advanced
