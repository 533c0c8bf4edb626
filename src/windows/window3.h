#pragma once
// "Quick Build": the quick-strategy window. Each opening builds a strategy
// of its own from the strategy elements of the quick file "Strategy_Q",
// valued again under the current paytable on a worker thread, and lists the
// best entry of each kept-cards label. It keeps the quick chart text, which
// File > "Save" and "Save As..." write, and hands a picked row's dealt hand
// to the hand analysis window as the game window's strategy list does.
//
// Every opening creates a new window; it is shown only once its build has
// completed. A quick file that cannot be read, or a build stopped through
// the progress window's Cancel, leaves no window.
#include <QMainWindow>
#include <memory>
#include <vector>

#include "platform/types.h"
#include "session/quick_strategy.h"
#include "shell/menu.h"

class QLabel;
class QTableView;

namespace Window2 {
class ResultListModel;
}

namespace App {
class ColumnFit;
}

namespace Window3 {

class Form final : public QMainWindow, public App::MenuWindow {
    Q_OBJECT
public:
    Form();
    ~Form() override;

    QTableView* ListBox1 = nullptr;  // "Dealt Hand", "Hold", "Predraw Hand Ranking", "Expected"
    QLabel* StaticText1 = nullptr;   // "This Strategy Does Not Guarantee Your Winning."
    Window2::ResultListModel* Model = nullptr;
    // The list's columns, fitted to what they show (18 %, 18 %, 45 % and
    // 19 % of the list the least).
    App::ColumnFit* Columns = nullptr;

    // The quick chart text (CR line ends), whether it changed since it was
    // last saved, and the file it was last saved to (empty: none yet).
    String QuickText;
    Boolean QuickHasChanged = false;
    QString QuickChart;

    // Reads the quick file and starts the build on the worker thread; a file
    // that cannot be read (its message shown) ends the window at once.
    void Quick_Do();
    // The list's rows from the ordered list, and the quick chart text.
    void Show_Quick();
    void Fill_Quick(const String& chartText);
    // Writes the quick chart text: to the file chosen before, or (none
    // chosen, or saveAs) to the one picked in the save dialog.
    bool SaveFile(const String& proposed, bool saveAs);

    // The build runs (started and its end not yet taken over).
    bool Building() const { return build_ != nullptr; }

    // App::MenuWindow
    QWidget* Widget() override { return this; }
    void EnableMenuItems() override;
    bool HandleMenuCommand(const QString& itemName) override;

signals:
    // The build's worker has returned (emitted on the worker; taken on the
    // GUI thread by BuildEnded).
    void BuildReturned();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void BuildEnded();

    std::unique_ptr<Session::QuickBuild> build_;
    std::vector<Integer> listed_;  // the listed entries of the build, in rank order
};

// A new quick-strategy window running its build; nullptr when the quick
// file could not be read. The window deletes itself when its build stops.
Form* Open_QuickBuild();

// Start-up: hands the quick build launcher its window. Shut-down: ends every
// quick-strategy window, a build under way first.
void RegisterQuickBuild();
void ReleaseAll();

}  // namespace Window3
