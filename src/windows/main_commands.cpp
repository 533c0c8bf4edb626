/*
 * Carries out the main window's menu commands: chart import, batch queueing, the advanced-window
 * and power-aces switches, quick build and About. Windows hand in their callbacks through the
 * Register functions, which store them in one shared Hooks record. The two option commands are
 * registered only once their callbacks exist, so every Register call repeats that registration and
 * removes the command when it is given an empty callback. Session functions decide whether an
 * action is refused; a refusal is shown and the action stops.
 */
#include "windows/main_commands.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QStandardPaths>
#include <QStringList>
#include <filesystem>
#include <optional>

#include "platform/platform.h"
#include "session/diagnostics.h"
#include "session/game.h"
#include "session/options.h"
#include "session/quick_strategy.h"
#include "shell/commands.h"
#include "shell/menu.h"
#include "windows/window_about.h"
#include "windows/window_main.h"

namespace Window_Main {
namespace {

// Callbacks supplied by other windows; each stays empty until its Register function is called.
struct Hooks {
    std::function<void()> drawBatchList;
    std::function<void()> showAdvanced, hideAdvanced;
    std::function<void()> powerAcesDialog;
    QuickBuildWindows quickBuild;
};
// A function-local static is built on first use, so Register calls made in any start-up order all
// reach the same record.
Hooks& Hook() {
    static Hooks hooks;
    return hooks;
}

// Gives null when there is no menu bar or no item of that name, so callers check before touching
// the item.
QAction* Item(const char* name) {
    App::Menu* menu = App::MenuBar();
    return menu ? menu->FindItem(name) : nullptr;
}

void RegisterOptionCommands() {
    // The advanced command is registered only when both the show and the hide callback are set.
    if (Hook().showAdvanced && Hook().hideAdvanced) App::RegisterCommand("Option_Advanced", Option_Advanced_Toggle);
    if (Hook().powerAcesDialog) App::RegisterCommand("Option_PowerAces", [] { _Option_PowerAces_Action(); });
}

}  // namespace

// ---- chart header import ----

bool _File_Open_Action() {
    QFileDialog dialog(Existing(), "Select a .z7t or .txt file",
                       QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // A cancelled dialog imports nothing, and the action returns true either way.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        Drop_File(dialog.selectedFiles().front());
    }
    return true;
}

// The main window, when open, redraws its schedule as the import tells it.
void Drop_File(const QString& file) {
    // encodeName converts the name to the local file-system encoding before std::filesystem
    // receives it.
    Session::ImportChart(std::filesystem::path(QFile::encodeName(file).toStdString()));
}

// ---- batch ----

void Batch_Add() {
    if (const std::optional<Session::Refusal> refused = Session::QueueBatchJob()) {
        Session::Show(*refused);
        return;
    }
    // The list is redrawn only when the game window is open and a drawing callback has been
    // registered.
    if (Session::GameWindowOpen() && Hook().drawBatchList) Hook().drawBatchList();
}

void RegisterBatchListView(std::function<void()> drawBatchList) { Hook().drawBatchList = std::move(drawBatchList); }

// ---- option switches ----

void Option_Advanced_Toggle() {
    QAction* item = Item("Option_Advanced");
    // The session flag, not the menu text, decides which way the toggle goes; the text and the
    // callback follow it.
    if (!Session::AdvancedWindowShown()) {
        Session::SetAdvancedWindowShown(true);
        if (item) item->setText("Hide Advanced Window");
        if (Hook().showAdvanced) Hook().showAdvanced();
    } else {
        Session::SetAdvancedWindowShown(false);
        if (item) item->setText("Show Advanced Window...");
        if (Hook().hideAdvanced) Hook().hideAdvanced();
    }
}

void RegisterAdvancedWindow(std::function<void()> show, std::function<void()> hide) {
    Hook().showAdvanced = std::move(show);
    Hook().hideAdvanced = std::move(hide);
    // An empty callback removes the command first, and RegisterOptionCommands then adds it back
    // only if both callbacks are set.
    if (!Hook().showAdvanced || !Hook().hideAdvanced) App::RegisterCommand("Option_Advanced", nullptr);
    RegisterOptionCommands();
}

// Resets the flag and the menu text without calling the hide callback.
void AdvancedWindowClosed() {
    Session::SetAdvancedWindowShown(false);
    if (QAction* item = Item("Option_Advanced")) item->setText("Show Advanced Window...");
}

bool _Option_PowerAces_Action() {
    QAction* item = Item("Option_PowerAces");
    const bool on = !Session::PowerAces();
    // On a refusal the check mark is set back to the switch in force, so it does not show the
    // rejected state.
    if (const std::optional<Session::Refusal> refused = Session::SetPowerAces(on)) {
        Session::Show(*refused);
        if (item) item->setChecked(Session::PowerAces());
        return true;
    }
    if (item) item->setChecked(on);
    // Only switching on opens the dialog; switching off just updates the check mark.
    if (!on) return true;
    if (Hook().powerAcesDialog) Hook().powerAcesDialog();
    return true;
}

void RegisterPowerAcesDialog(std::function<void()> showModal) {
    Hook().powerAcesDialog = std::move(showModal);
    if (!Hook().powerAcesDialog) App::RegisterCommand("Option_PowerAces", nullptr);
    RegisterOptionCommands();
}

// ---- quick build ----

void buildquick() {
    // The quick file replaces the strategy elements a game analysis uses.
    if (const std::optional<Session::Refusal> busy = Session::OptionChangeRefusal()) {
        Session::Show(*busy);
        return;
    }
    // This check runs only after the busy check passes, and its refusal is plain text shown in a
    // message box.
    if (const std::optional<String> refusal = Session::QuickBuildRefusal()) {
        Platform::MsgBox(*refusal);
        return;
    }
    Open_QuickBuild();
}

void Open_QuickBuild() {
    if (Hook().quickBuild.openQuickStrategy) Hook().quickBuild.openQuickStrategy();
}

void RegisterQuickBuild(QuickBuildWindows windows) { Hook().quickBuild = std::move(windows); }

// ---- start-up ----

void RegisterMainCommands() {
    App::RegisterCommand("File_Open", [] { _File_Open_Action(); });
    App::RegisterDropFile(Drop_File);
    App::RegisterCommand("Batch_Add", Batch_Add);
    App::RegisterCommand("About", window_About::Show);
    // Registers only those option commands whose callbacks are already set; later Register calls
    // add the others.
    RegisterOptionCommands();
}

void ReleaseMainCommands() { window_About::Release(); }

}  // namespace Window_Main
