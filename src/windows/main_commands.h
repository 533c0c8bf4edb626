#pragma once
// The main window's commands that go beyond its pay schedule: "Open..." and
// dropped chart files (the chart header import), "Add Batch", the About box,
// the Advanced and Power Aces switches of the Option menu, and the quick
// build launcher.
//
// The start-up registers them with the main window. The Advanced and Power
// Aces commands need the diagnostics window and the power-aces dialog: each
// is registered once its window hands over the calls it needs, and stays
// disabled until then, like the other option dialogs' commands.
#include <QString>
#include <functional>

namespace Window_Main {

// "Open...": an open-file dialog titled "Select a .z7t or .txt file" that
// starts in the user's Documents folder; the chosen file goes to Drop_File.
// Returns true (handled).
bool _File_Open_Action();

// Reads a chart header from the file and, when it is one, makes its game,
// pays and option values current, redraws the pay schedule and derives the
// wild-card rank order again. A file that is no chart header changes nothing.
void Drop_File(const QString& file);

// "Add Batch" (menu item and button): queues the current game as a job and
// has the open game analysis window list it.
void Batch_Add();
// The game analysis window's redraw of its batch list, called after a job
// was queued while that window is open.
void RegisterBatchListView(std::function<void()> drawBatchList);

// "Advanced...": shows or hides the diagnostics window and names the next
// action in the item's caption. The hand window's command is the same.
void Option_Advanced_Toggle();
// The diagnostics window's calls; registering them enables "Advanced...".
void RegisterAdvancedWindow(std::function<void()> show, std::function<void()> hide);
// The diagnostics window was closed with its close box.
void AdvancedWindowClosed();

// "Power Aces...": switches the power-aces form of games 12 and 13; switching
// it on opens the power-aces dialog and waits for it. Returns true.
bool _Option_PowerAces_Action();
// The power-aces dialog, shown modally; registering it enables the item.
void RegisterPowerAcesDialog(std::function<void()> showModal);

// The quick build launcher (no menu item or control calls it): refuses while
// a game analysis runs and refuses the games the quick build does not serve
// (Session::QuickBuildRefusal), else opens a new quick-strategy window, which
// reads the quick file and builds in the background.
void buildquick();
void Open_QuickBuild();
struct QuickBuildWindows {
    std::function<void()> openQuickStrategy;  // a new quick-strategy window
};
void RegisterQuickBuild(QuickBuildWindows windows);

// Start-up and shut-down: registers the commands above with the main window;
// ends the About box.
void RegisterMainCommands();
void ReleaseMainCommands();

}  // namespace Window_Main
