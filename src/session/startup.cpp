/*
 * Sets up the engine's shared state once per process: hand catalogue, default palette,
 * preferences, the starting game's rules, the counting tables and fixed power-card multipliers. It
 * also locates the results folder that runs write into. Main wraps Main_Steps in an atomic
 * once-flag, so a main window created again skips start-up. FindResultsFolder keeps the folder
 * path in Window_Main::resultsfolderloc.
 */
#include "session/startup.h"

#include <atomic>
#include <filesystem>
#include <system_error>

#include "counting/binomial.h"
#include "counting/phase_weights.h"
#include "counting/sf_windows.h"
#include "joker/joker_tables.h"
#include "platform/platform.h"
#include "rules/catalogue.h"
#include "rules/game_table.h"
#include "rules/preferences.h"
#include "rules/rule_loading.h"
#include "session/game.h"
#include "state/game_state.h"
#include "state/rule_maps.h"
#include "state/settings_state.h"
#include "state/window_state.h"

namespace Module1 {

void Set_Color() {
    // The slot order matters because strategy rows pick their background by index, for example the
    // default pen 19 is "Single".
    static constexpr RGBColor kPalette[21] = {
        {0, 0, 0},       // "Option Color 2"
        {255, 63, 63},   // "Royal Flush"
        {0, 63, 207},    // "Straight Flush"
        {63, 159, 63},   // "Pair"
        {159, 207, 63},  // "Option Color 1"
        {207, 111, 159}, // "Flush"
        {159, 111, 63},  // "Straight"
        {255, 111, 0},   {111, 0, 159},   {111, 159, 255}, {0, 111, 111},  {0, 63, 159},
        {111, 207, 159}, {255, 111, 111}, {207, 159, 63},  {255, 111, 0},  {207, 111, 207},
        {255, 207, 0},   {255, 159, 0},
        {111, 111, 111}, // "Single"
        {255, 255, 255}, // "Text Color"
    };
    for (int i = 0; i <= 20; ++i) PenColor(i) = kPalette[i];
}

void Main_Steps() {
    Set_Hands();
    Set_Color();
    F_Show_AdvancedWindow = false;
    // Preferences are read before the game is chosen, because the choice below reads
    // V_DefaultGameKind from them.
    Read_Preferences();

    // The preferred game when it names one, else game 1; the setting itself
    // is kept as read and written back so.
    Module_Count::gamekind = V_DefaultGameKind > 0 && IsGame(V_DefaultGameKind) ? V_DefaultGameKind : 1;
    // Set_Rule follows the assignment so that it loads the game just stored in gamekind.
    Set_Rule();

    Module_Count::Make_CombinB();
    Module_Count::Set_C_Variation();
    Module_Count_J::Set_C_Variation_J();
    Module_Count_2J::Set_C_Variation_2J();
    Module_Count_2J::Set_C_Variation_3J();
    Module_Investigating::Set_K_SF();
    Module_Investigating::Set_K_SF_J();
    Module_Count::Set_Phase_Multiplier();

    LogString.clear();
    // After the rules: these overwrite what the default game's setter wrote.
    A_PayMulti(0) = 1;
    // Slot k holds 2 to the power k, from 1 at slot 0 to 16 at slot 4.
    A_PayMulti(1) = 2;
    A_PayMulti(2) = 4;
    A_PayMulti(3) = 8;
    A_PayMulti(4) = 16;
    B_PayAdd.Clear();
}

bool Main() {
    static std::atomic<bool> done{false};
    // exchange returns the old value: the first caller sees false and runs the steps, and every
    // later caller gets false at once, even while the first is still running.
    if (done.exchange(true)) return false;
    Main_Steps();
    return true;
}

}  // namespace Module1

namespace Session {

bool StartEngine() { return Module1::Main(); }

bool FindResultsFolder() {
    std::error_code ec;
    const std::filesystem::path results = Platform::AppFolder() / "results";
    // During a run it only checks, leaving resultsfolderloc as the run expects it. Passing ec
    // makes a filesystem error count as "no folder" rather than throw.
    if (GameAnalysisRunning()) return std::filesystem::is_directory(results, ec);
    if (std::filesystem::is_directory(results, ec)) {
        // Appending an empty element ends the path in a separator, for example ".../results/", so
        // file names can be joined on directly.
        Window_Main::resultsfolderloc = (std::filesystem::absolute(results, ec) / "").string();
        return true;
    }
    // Clearing leaves no path from an earlier lookup in force.
    Window_Main::resultsfolderloc.clear();
    return false;
}

}  // namespace Session
