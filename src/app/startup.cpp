/*
 * Sets the application up at start and takes it down at exit. StartUp registers file types and
 * builds the menu bar. It subscribes a listener that carries each rule load into the menus,
 * registers the commands and dialogs of the windows, and creates the main window. ShutDown undoes
 * this: it releases sound and the main commands, deletes the windows that exist, unsubscribes the
 * listener and drops the menu last.
 */
#include "app/startup.h"

#include <QApplication>
#include <QLabel>
#include <memory>

#include "arraymethod/strategy_build_genius.h"
#include "platform/app_version.h"
#include "session/game.h"
#include "session/pay_schedule.h"
#include "session/window2_run.h"
#include "shell/commands.h"
#include "shell/menu.h"
#include "shell/resources.h"
#include "windows/main_commands.h"
#include "windows/window1.h"
#include "windows/window2.h"
#include "windows/window3.h"
#include "windows/window_advanced.h"
#include "windows/window_jokermulti.h"
#include "windows/window_main.h"
#include "windows/window_pa.h"
#include "windows/window_prog.h"
#include "windows/window_qk.h"
#include "windows/window_qq.h"
#include "windows/window_settings.h"
#include "windows/window_xb.h"

namespace App {
namespace {

// What loading a game's rules shows in the menus: the check mark on the
// game's item and the option items' enabled states. The main and hand
// windows listen for themselves.
class RuleView final : public Session::GameListener {
public:
    // Both hooks leave the menu alone while MenuBar() gives none, so a rule load with no menu set
    // does nothing here.
    void GameChecked(Integer gamekind) override {
        if (Menu* menu = MenuBar()) menu->GameChecked(gamekind);
    }
    void OptionItemsEnabled(const Session::OptionItems& states) override {
        if (Menu* menu = MenuBar()) menu->OptionItemsEnabled(states);
    }
};

std::unique_ptr<Menu> g_menu;
RuleView g_ruleView;

}  // namespace

QString ShortVersion() { return QString::fromStdString(AppInfo::ShortVersion); }
QString LongVersion() { return QString::fromStdString(AppInfo::LongVersion); }

void StartUp() {
    FileTypes();
    g_menu = std::make_unique<Menu>();
    SetMenuBar(g_menu.get());
    // The check mark is set once by hand, and the listener is subscribed after it, so the menu
    // shows the loaded game at once and follows every later load.
    g_menu->GameChecked(Session::LoadedGame());  // none before the first rule load
    Session::Subscribe(&g_ruleView);
    Window_Main::RegisterMainCommands();
    App::RegisterCommand("Analyze_Hand", [] { Window1::ShowInFront(); });
    App::RegisterCommand("Option_Settings", Window_Settings::Show);
    App::RegisterCommand("Option_xb", Window_xb::ShowModal);
    App::RegisterCommand("Option_qq", Window_qq::ShowModal);
    App::RegisterCommand("Option_JokerMulti", Window_JokerMulti::ShowModal);
    App::RegisterCommand("Option_qk", Window_qk::ShowModal);
    Window_Main::RegisterPowerAcesDialog(Window_pa::ShowModal);
    Window_Main::RegisterAdvancedWindow(Window_Advanced::Show, Window_Advanced::Hide);
    Window2::RegisterWindowCommands();
    Window2::RegisterStrategyBuild(Window2::Ordinary_Strategy_Build);
    Window2::RegisterArrayStrategyBuild(Module2::Build_Strategy_Genius);
    Window3::RegisterQuickBuild();
    // The main window is reached only after every command, dialog and strategy build above is
    // registered.
    Window_Main::Instance();
}

void ShutDown() {
    SetQuitGuard(nullptr);
    Resources().ReleaseSound();
    Window_Main::ReleaseMainCommands();
    delete Window_Advanced::Existing();
    delete Window_Settings::Existing();
    delete Window2::Existing();
    Window3::ReleaseAll();
    delete Window_prog::Existing();
    delete Window1::Existing();
    delete Window_Main::Existing();
    // The listener is unsubscribed and the menu bar cleared before the menu is destroyed, so
    // nothing keeps a pointer to the menu once it is gone.
    Session::Unsubscribe(&g_ruleView);
    SetMenuBar(nullptr);
    g_menu.reset();
}

}  // namespace App
