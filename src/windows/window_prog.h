#pragma once
// "Quick Build": the small window that stands while a quick strategy build
// runs, with a caption, a bar of the elements valued so far and a Cancel
// button that asks the build to stop.
//
// One instance, created at the first reference; the end of a build hides it
// and a later build shows the same instance again. While it stands it is
// modal to the whole application: nothing else can start a run or change
// the game under the build.
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace Window_prog {

class Form final : public QWidget {
    Q_OBJECT
public:
    Form();

    QLabel* StaticText1 = nullptr;        // "Now Analyzing..."
    QProgressBar* ProgressBar1 = nullptr;  // elements valued of the elements read
    QPushButton* PushButton1 = nullptr;    // "Cancel"

    // Cancel: asks the build to stop after the element it is valuing.
    void PushButton1_Action();

    // A build starts: the bar back at 0 and shown, the window shown.
    void BuildStarted();
    // The build has ended, stopped or not: the bar hidden, the window hidden.
    void BuildEnded();
    // Reads the build's progress into the bar.
    void ShowProgress();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    QTimer* timer_ = nullptr;
};

// The window, created (hidden) at the first call.
Form* Instance();
// The window, or nullptr before the first reference.
Form* Existing();

}  // namespace Window_prog
