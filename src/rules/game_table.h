#pragma once
// The Game menu as data: its 80 entries in menu order (12 submenus, 10
// separators, 54 items that select a game and 4 that are never enabled),
// each game item with its game number and rule setter. The rule loaders find
// a game's setter here, and the GUI builds the Game menu from the same table.
#include <span>
#include <string_view>

#include "platform/types.h"

namespace Module1 {

using RuleSetter = void (*)();

struct GameMenuEntry {
    enum class Kind {
        Submenu,    // a submenu; its caption is the parent of the entries it holds
        Separator,  // caption "-"
        Game,       // selects the game `gamekind`
        Inert,      // an item that selects nothing and is never enabled
    };
    Kind kind;
    std::string_view parent;   // caption of the submenu holding the entry; "" for the Game menu itself
    std::string_view name;     // unique key of the entry in the menu bar, e.g. "Game_J_1"
    std::string_view caption;  // text shown
    Integer gamekind = 0;      // Game: the game number chosen; 0 otherwise
    RuleSetter setter = nullptr;  // Game: the rule setter (games 12 and 13 share those of 10 and 11)
    Integer jokers = 0;        // Game: jokers in the deck its setter loads
};

inline constexpr int kGameMenuEntries = 80;
inline constexpr int kGames = 54;

// Every entry of the Game menu, in menu order. A submenu's entries follow it
// directly; the menu itself holds the entries whose parent is "".
std::span<const GameMenuEntry> GameMenuLayout();

// The 54 game items, in ascending game number.
std::span<const GameMenuEntry* const> GameTable();

// The game item of a game number, or nullptr when the number names no game.
const GameMenuEntry* FindGame(Integer gamekind);
inline bool IsGame(Integer gamekind) { return FindGame(gamekind) != nullptr; }

}  // namespace Module1
