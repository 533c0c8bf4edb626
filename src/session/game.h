#pragma once
// The game in force as the windows see it: which game it is, its name and
// deck, the option items that fit it, the Game menu, and the use cases that
// change it (select a game, restore its default pays, import a chart header,
// queue it as a batch job), with notifications for the windows that show it.
//
// Whether a game analysis runs is asked here too: one analysis at a time, so
// while one runs no window offers anything that changes the game, the
// paytable, the options or the engine's shared state.
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/types.h"
#include "session/refusal.h"

namespace Session {

// ---- the run state ----

// Whether a game analysis runs: the run's state (session/run_state.h) is not
// idle. Every window asks this function, never a flag of its own.
bool GameAnalysisRunning();

// The refusal of a change of the game's options while a game analysis runs
// ("A game analysis is running. Change the options when it has ended."), or
// none when none runs.
std::optional<Refusal> OptionChangeRefusal();

// The refusal of a change of the game, its pays, the full paytable's joker
// blocks or a switch of the Option menu while a game analysis runs (a beep),
// or none when none runs. A run is on from its start until its results are
// taken (EndOfRun): every use case below that changes the rules refuses
// while it is, and changes nothing.
std::optional<Refusal> RuleChangeRefusal();

// A chart header dropped or opened while a game analysis runs.
inline constexpr const char* kImportDuringRun = "A game analysis is running. Drop the file again when it has ended.";

// ---- the game in force ----

Integer CurrentGame();  // the game number selected
Integer LoadedGame();   // the game whose rules are loaded; 0 before the first load
String GameName();      // its long name, as the main window shows it
Integer GameJokers();   // jokers in its deck, 0..3

// Enabled state to give each option item of the Option menu; an empty value
// leaves the item as it is.
struct OptionItems {
    std::optional<bool> JokerMulti;       // "Joker Multiplier..."
    std::optional<bool> SetFullPayTable;  // "Set Full Paytable"
    std::optional<bool> PowerAces;        // "Power Aces..."
    std::optional<bool> xb;               // "Specify HighPair Rank..."
    std::optional<bool> qk;               // "Specify Qualified Cards..."
    std::optional<bool> qq;               // "Specify Qualified Quads..."
    bool operator==(const OptionItems&) const = default;
};
// The option items that fit the game in force: with jokers only "Joker
// Multiplier..." and "Set Full Paytable" are set (enabled), the other four
// keep their state; without, all six are set.
OptionItems OptionItemsOfGame();

// One entry of the Game menu, in menu order.
struct GameMenuItem {
    enum class Kind {
        Submenu,    // its caption is the parent of the entries it holds
        Separator,  // caption "-"
        Game,       // selects the game `game`
        Inert,      // selects nothing and is never enabled
    };
    Kind kind = Kind::Inert;
    String parent;   // caption of the submenu holding it; "" for the Game menu itself
    String name;     // unique key in the menu bar, e.g. "Game_J_1"
    String caption;  // text shown
    Integer game = 0;  // Game: the game number chosen
};
std::vector<GameMenuItem> GameMenu();

// ---- use cases ----

// Makes `game` the game in force: its rules and default pays are loaded, the
// full paytable's joker blocks are initialised afresh from them (at once in
// the full layout, else when it is switched on) and the wild-card rank
// orders are derived from the pays; then the listeners hear
// PaytableChanged. An unknown number loads nothing and keeps the game in
// force (the listeners are told all the same). Refused while a run is on
// (RuleChangeRefusal).
std::optional<Refusal> SelectGame(Integer game);
// The same for the game number already selected: its rules loaded afresh.
std::optional<Refusal> ReloadGame();

// "Set Default": the game's rule setter alone, so the default pays and rule
// values come back while the menus stay as they are; the full paytable's
// joker blocks are initialised afresh and the rank orders derived again;
// the listeners hear PaytableChanged. Refused while a run is on.
std::optional<Refusal> RestoreDefaultPays();

// File > Open and dropped files: reads a chart header from the file and,
// when it is one, loads its game as ReloadGame does, then writes its pays,
// option values and switches (Module1::ApplyChartHeader); the joker blocks
// are those the chart lists when it was counted under the full paytable
// (the layout on), else derived afresh from the imported pays; then derives
// the rank orders and tells the listeners PaytableChanged. Returns
// whether the header was applied. The reader shows its own messages (a file
// that is no chart header, values it drops); a file that cannot be opened
// changes and shows nothing. While a run is on nothing is read: the message
// kImportDuringRun is shown and false returned.
bool ImportChart(const std::filesystem::path& file);

// "Add Batch": queues the game in force, its pays and option values as the
// next batch job. Shows nothing; refused while a run is on (the batch
// runner reads the queue).
std::optional<Refusal> QueueBatchJob();
// Whether the game analysis window, which lists the batch queue, is open;
// the window says so when it opens and closes.
bool GameWindowOpen();
void SetGameWindowOpen(bool open);
// Whether the hand analysis window is open (other windows lock its controls
// during a run only then); the window says so when it opens and closes.
bool HandWindowOpen();
void SetHandWindowOpen(bool open);

// ---- notifications ----

// A window that shows the game in force. The announcements of a rule load
// (check mark, option items, name) come while the rules are loaded;
// PaytableChanged once a use case above has put the game or pays in place.
class GameListener {
public:
    virtual ~GameListener() = default;
    // The Game menu's check mark goes to this game's item; 0 clears every mark.
    virtual void GameChecked(Integer /*game*/) {}
    virtual void OptionItemsEnabled(const OptionItems& /*items*/) {}
    // The long name of the game whose rules were loaded.
    virtual void GameLabel(const String& /*name*/) {}
    // The game or its pays changed as a whole: redraw what shows them.
    virtual void PaytableChanged() {}
};

// Listeners hear the announcements in the order they subscribed. A listener
// unsubscribes before it is destroyed.
void Subscribe(GameListener* listener);
void Unsubscribe(GameListener* listener);

}  // namespace Session
