#pragma once
// The program started as main() starts it, on a recording host whose
// application folder is a fresh temporary folder holding a "results" folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QTableWidget>
#include <filesystem>

#include "app/startup.h"
#include "rules/rule_loading.h"
#include "shell/menu.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"
#include "state/settings_state.h"
#include "state/window_state.h"
#include "support/recording_host.h"
#include "windows/window_main.h"

// Readable failure messages for Qt strings.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace ShellTest {

// The commands other windows and dialogs register with the main window.
inline const QStringList kForeignCommands{"File_Open",   "Analyze_Hand",      "Analyze_Game",  "Batch_Add",
                                          "Batch_List",  "Option_Settings",   "Option_xb",     "Option_qq",
                                          "Option_JokerMulti", "Option_PowerAces", "Option_qk", "Option_Advanced",
                                          "About"};

class Shell : public ::testing::Test {
public:
    void SetUp() override {
        std::filesystem::create_directory(host.folder / "results");
        Module1::F_Game_Busy = false;
        Module2::F_SetFullPayTable = false;
        // The engine's start-up runs once per process, so a game loaded by an
        // earlier test would outlive it: every test starts on game 1, as the
        // program does.
        Module_Count::gamekind = 1;
        Module1::Set_Rule_Batch();
        App::StartUp();
        form = Window_Main::Existing();
        ASSERT_NE(form, nullptr);
    }
    void TearDown() override {
        for (const QString& name : kForeignCommands) Window_Main::RegisterCommand(name, nullptr);
        App::ShutDown();
        Module1::F_Game_Busy = false;
        Module2::F_SetFullPayTable = false;
    }

    App::Menu& menu() { return *App::MenuBar(); }
    QAction* item(const QString& name) { return menu().FindItem(name); }
    // Chooses a menu item as the user does (the action fires its command).
    void choose(const QString& name) {
        menu().Update();
        ASSERT_TRUE(item(name)->isEnabled()) << name.toStdString();
        item(name)->trigger();
    }
    QString cell(int row, int column) { return form->Listbox1->item(row, column)->text(); }

    TestSupport::RecordingHost host;
    Window_Main::Form* form = nullptr;
};

}  // namespace ShellTest
