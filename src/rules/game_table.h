#pragma once
// The game table: one row per game, and the Game menu as data. The menu's 80
// entries stand in menu order (12 submenus, 10 separators, 54 items that
// select a game and 4 that are never enabled); each game item is the game's
// row: its number, rule setter and traits. The rule loaders find a game's
// setter here, the GUI builds the Game menu from the same table, and every
// other part of the program asks a game's row what it needs to know of the
// game (TraitsOf) rather than testing game numbers.
#include <span>
#include <string_view>

#include "platform/types.h"
#include "state/result_blocks.h"

namespace Module1 {

using RuleSetter = void (*)();

// The paytable rows whose pays a game's hand evaluator compares, directly or
// through the rank orders the pay schedule derives from them.
enum class ComparedPays {
    None,
    // The ranked three of a kind, rows 15-18: their pay order ranks the trips
    // a wild card makes (RHO_Order_3K).
    RankedTrips,
    // The same, and rows 2-11: five of a kind by rank, the wild royal and the
    // straight flush that three jokers weigh against the ranked quads, whose
    // pay order (rows 8-11) ranks the quads (RHO_Order_4K).
    RankedTripsAndQuads,
    // The rows of the hand ids above 8: the deuces and sevens wild games
    // choose between two readings of a hand by their pays.
    WildHands,
};

// What a game is, beyond its rules: the traits the code outside the table
// asks a game's row for.
struct GameTraits {
    Integer jokers = 0;  // jokers in the deck its setter loads
    // The array method's result blocks beyond block 0: one per joker, or the
    // power cards a final hand holds. PowerAces (games 12 and 13) stand only
    // while "Power Aces" is on; without it the game has block 0 alone.
    Module_Count::ResultBlocks resultBlocks = Module_Count::ResultBlocks::None;
    // The high-pair rank H is the user's: "Specify HighPair Rank...", the
    // chart header's "HighPair H:" option and the charts' "HighPair H:" line.
    bool highPairOption = false;
    // Quads (and more) qualify by the ranks X, Y, Z: "Specify Qualified
    // Quads...", the chart header's "X:", "Y:", "Z:" options and lines.
    bool qualifiedRanks = false;
    // The kept-cards labels name pairs, trips and quads of X or Y and of Z.
    bool qualifiedRankLabels = false;
    // Quads have a hand id per rank and kicker; all five cards kept are
    // labelled by the hand of the paytable row that pays them.
    bool kickerQuadIds = false;
    ComparedPays comparedPays = ComparedPays::None;
    // The quick strategy build takes the game's type: the games up to 42
    // without jokers (it refuses a joker game for its jokers first).
    bool quickBuildAllowed = false;
    // The ordinary method's game run is refused with "Not Support: " and the
    // number, like the array method's refusals: games the ordinary dispatch
    // lists with the natural games but whose rules load no engine categories.
    bool notSupportRefusal = false;
    // The long name the array method's block rules give the game, where it
    // differs from its rule setter's; nullptr where it does not.
    const char* arrayMethodName = nullptr;

    // Whether the final hands are split by the power cards they hold (the
    // power aces whatever the switch, or the qualified power cards).
    bool PowerCards() const {
        return resultBlocks == Module_Count::ResultBlocks::PowerAces ||
               resultBlocks == Module_Count::ResultBlocks::QualifiedCards;
    }
    // The result blocks with "Power Aces" on or off.
    Module_Count::ResultBlocks BlocksInForce(bool powerAces) const {
        return resultBlocks == Module_Count::ResultBlocks::PowerAces && !powerAces ? Module_Count::ResultBlocks::None
                                                                                   : resultBlocks;
    }
    // The result blocks with block 0, "Power Aces" on or off: three by the
    // power cards a hand holds (none, one or both), else one per number of
    // jokers.
    Integer ResultBlockCount(bool powerAces) const {
        return BlocksInForce(powerAces) == Module_Count::ResultBlocks::PowerAces ||
                       BlocksInForce(powerAces) == Module_Count::ResultBlocks::QualifiedCards
                   ? 3
                   : jokers + 1;
    }
    // The full charts write the "HighPair H:" line in the high-pair games
    // without qualified power cards; the strategy chart in all of them.
    bool FullChartHighPairLine() const {
        return highPairOption && resultBlocks != Module_Count::ResultBlocks::QualifiedCards;
    }
};

// An entry of the Game menu; a game item is also the game's row.
struct GameMenuEntry : GameTraits {
    enum class Kind {
        Submenu,    // a submenu; its caption is the parent of the entries it holds
        Separator,  // caption "-"
        Game,       // selects the game `gamekind`
        Inert,      // an item that selects nothing and is never enabled
    };
    Kind kind = Kind::Inert;
    std::string_view parent;   // caption of the submenu holding the entry; "" for the Game menu itself
    std::string_view name;     // unique key of the entry in the menu bar, e.g. "Game_J_1"
    std::string_view caption;  // text shown
    Integer gamekind = 0;      // Game: the game number chosen; 0 otherwise
    RuleSetter setter = nullptr;  // Game: the rule setter (games 12 and 13 share those of 10 and 11)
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

// The traits of a game number: its row's. A number that names no game has
// none, except 59: the qualified-quads games own the numbers 51 to 59, and a
// chart of number 59 writes, and its header applies, the "X:", "Y:", "Z:"
// lines as theirs do. A lookup by index, cheap enough for any loop.
const GameTraits& TraitsOf(Integer gamekind);

}  // namespace Module1
