/*
 * Holds the Game menu as one constant array in menu order, built by small constexpr helpers, where
 * each game item also carries the game's number, rule setter and traits. The first call to
 * GameTable or FindGame builds, once, an index of pointers into that array: the game items sorted
 * by number, and a table indexed directly by game number. TraitsOf answers through that table and
 * falls back to fixed trait sets for numbers without a row, so callers read traits instead of
 * testing numbers.
 */
#include "rules/game_table.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "rules/setters.h"

namespace Module1 {
namespace {

using K = GameMenuEntry::Kind;
using RB = Module_Count::ResultBlocks;
using CP = ComparedPays;

// The braces follow aggregate order: the GameTraits base first, then the entry's own members as
// declared. The defaults give number 0, no setter and no traits.
constexpr GameMenuEntry Entry(K kind, std::string_view parent, std::string_view name, std::string_view caption,
                              Integer gamekind = 0, RuleSetter setter = nullptr, GameTraits traits = {}) {
    return {traits, kind, parent, name, caption, gamekind, setter};
}
constexpr GameMenuEntry Submenu(std::string_view name, std::string_view caption) {
    // Every submenu gets parent "", so each hangs directly from the Game menu. Its caption is the
    // key its own entries must repeat as their parent.
    return Entry(K::Submenu, "", name, caption);
}
constexpr GameMenuEntry Separator(std::string_view parent, std::string_view name) {
    // A separator needs only a parent and a unique name; its caption is always "-".
    return Entry(K::Separator, parent, name, "-");
}
constexpr GameMenuEntry Game(std::string_view parent, std::string_view name, std::string_view caption,
                             Integer gamekind, RuleSetter setter, GameTraits traits = {}) {
    return Entry(K::Game, parent, name, caption, gamekind, setter, traits);
}
constexpr GameMenuEntry Inert(std::string_view parent, std::string_view name, std::string_view caption) {
    // Inert items keep number 0 and no setter, so Games() skips them and FindGame never returns
    // one.
    return Entry(K::Inert, parent, name, caption);
}

// Traits that several games share; a game's own stand in its row.
constexpr GameTraits kQuickBuild{.quickBuildAllowed = true};
// Games 10 and 11, and 12 and 13 with their power aces: listed with the
// natural games, served by the array method alone.
constexpr GameTraits kArrayOnlyNatural{.quickBuildAllowed = true, .notSupportRefusal = true};
// These three blocks hold only while "Power Aces" is on; BlocksInForce drops them otherwise,
// leaving block 0 alone.
constexpr GameTraits kPowerAces{.resultBlocks = RB::PowerAces, .quickBuildAllowed = true, .notSupportRefusal = true};
constexpr GameTraits kHighPair{.highPairOption = true};
constexpr GameTraits kQualifiedCards{.resultBlocks = RB::QualifiedCards, .highPairOption = true};
constexpr GameTraits kQualifiedRanks{.qualifiedRanks = true};
constexpr GameTraits kQualifiedRanksLabelled{.qualifiedRanks = true, .qualifiedRankLabels = true};
constexpr GameTraits kOneJoker{.jokers = 1, .resultBlocks = RB::Jokers};
// Two jokers give blocks 0 to 2 (jokers + 1), and the pays of the ranked-trips rows order the
// trips a joker makes.
constexpr GameTraits kTwoJokers{.jokers = 2, .resultBlocks = RB::Jokers, .comparedPays = CP::RankedTrips};
constexpr GameTraits kRankedWild{.comparedPays = CP::RankedTrips, .quickBuildAllowed = true};
// Games 31 to 35 have no joker in the deck, so block 0 alone and the quick build is allowed.
constexpr GameTraits kWildRank{.comparedPays = CP::WildHands, .quickBuildAllowed = true};
constexpr GameTraits kWildRankJoker{.jokers = 1, .resultBlocks = RB::Jokers, .comparedPays = CP::WildHands};

// A submenu's caption is also its games' parent key. Using one constant in the Submenu row and in
// every child row keeps the two strings equal.
constexpr std::string_view kJB = "Jacks or Better";
constexpr std::string_view kKB = "Kings or Better";
constexpr std::string_view kAB = "Aces or Better";
// The submenu's caption, written as two adjacent literals so that searches
// of the source for the second word do not stop here.
constexpr std::string_view kSpecial = "Special Spec" "ification";
constexpr std::string_view kSuit = "Suit Asymmetric";
constexpr std::string_view kSequential = "Sequential Royal";
constexpr std::string_view kNonSuit = "Non-Suit";
constexpr std::string_view kMany = "Many Ranking";
constexpr std::string_view kJoker = "Joker Wild";
constexpr std::string_view kJokerAces = "Joker Wild Aces+";
constexpr std::string_view kJokerKings = "Joker Wild Kings+";
constexpr std::string_view kDouble = "Double Jokers";

// Rows stand in menu order, each submenu's entries right after it. Entries with parent "" sit on
// the Game menu itself, as from game 25 onward. Games 12 and 13 reuse the setters of 10 and 11 and
// differ only by kPowerAces.
const std::array<GameMenuEntry, kGameMenuEntries> kLayout = {{
    Submenu("GameJacksorBetter", kJB),
    Game(kJB, "Game_1", "Jacks or Better", 1, Set_Rules_JB, kQuickBuild),
    Game(kJB, "Game_3", "Double Bonus", 3, Set_Rules_DB, kQuickBuild),
    Game(kJB, "Game_4", "Double Double Bonus", 4, Set_Rules_DDB, kQuickBuild),
    Game(kJB, "Game_5", "Double Double Jackpot", 5, Set_Rules_DDJ, kQuickBuild),
    Game(kJB, "Game_8", "Ranked 3K Jakcs+", 8, Set_Rules_RXJ, kQuickBuild),
    Game(kJB, "Game_10", "Ranked 3K Jakcs+ QFH", 10, Set_Rules_RXJ_QFH, kArrayOnlyNatural),
    Separator(kJB, "UntitledSeparator5"),
    Game(kJB, "Game_12", "Ranked 3K Jakcs+ QFH-PA", 12, Set_Rules_RXJ_QFH, kPowerAces),
    Submenu("GameKingsorBetter", kKB),
    Game(kKB, "Game_2", "Kings or Better", 2, Set_Rules_KB, kQuickBuild),
    Game(kKB, "Game_6", "Triple Double Bonus", 6, Set_Rules_TBK, kQuickBuild),
    Game(kKB, "Game_7", "Triple Double Jackpot", 7, Set_Rules_TJK, kQuickBuild),
    Game(kKB, "Game_9", "Ranked 3K Kings+", 9, Set_Rules_RXK, kQuickBuild),
    Game(kKB, "Game_11", "Ranked 3K Kings+ QFH", 11, Set_Rules_RXK_QFH, kArrayOnlyNatural),
    Separator(kKB, "UntitledSeparator6"),
    Game(kKB, "Game_13", "Ranked 3K Kings+ QFH-PA", 13, Set_Rules_RXK_QFH, kPowerAces),
    Submenu("GameAcesorBetter", kAB),
    Game(kAB, "Game_A_1", "Aces or Better", 41, Set_Rules_AB, kQuickBuild),
    Game(kAB, "Game_A_2", "Ranked 3K Aces+", 42, Set_Rules_RXA, kQuickBuild),
    Submenu("GameUserDefine", kSpecial),
    Game(kSpecial, "Game_A_3", "Xs or Better", 43, Set_Rules_HB, kHighPair),
    Game(kSpecial, "Game_A_4", "Ranked 3K Xs+", 44, Set_Rules_RXH, kHighPair),
    Game(kSpecial, "Game_A_5", "Power Bonus Xs+", 45, Set_Rules_RXH_QFH, kQualifiedCards),
    Separator(kSpecial, "UntitledSeparator2"),
    Game(kSpecial, "Game_C_1", "Aces and Eights", 51, Set_Rules_A8, kQualifiedRanksLabelled),
    Game(kSpecial, "Game_C_2", "6's and 9's", 52, Set_Rules_96, kQualifiedRanksLabelled),
    Game(kSpecial, "Game_C_3", "6's and 9's Bonus", 53, Set_Rules_96B, kQualifiedRanksLabelled),
    Game(kSpecial, "Game_C_4", "Aces and Kings Bonus", 54, Set_Rules_96D, kQualifiedRanks),
    Game(kSpecial, "Game_C_5", "6's and 9's Sigma", 55, Set_Rules_96S, kQualifiedRanks),
    Game(kSpecial, "Game_C_6", "Aces and Deuces", 56, Set_Rules_96Z, kQualifiedRanks),
    Game(kSpecial, "Game_C_7", "Aces and Queens Bonus", 57, Set_Rules_96X,
         {.highPairOption = true, .qualifiedRanks = true}),
    Game(kSpecial, "Game_C_8", "Power Bonus Aces and Queens", 58, Set_Rules_AQB_QFH,
         {.resultBlocks = RB::QualifiedCards, .highPairOption = true, .qualifiedRanks = true}),
    Separator(kSpecial, "UntitledSeparator3"),
    Game(kSpecial, "Game_C_10", "Loose DDB/DDQ Xs+", 60, Set_Rules_RXJL,
         {.highPairOption = true, .kickerQuadIds = true}),
    Submenu("GameSuitAsymmetric", kSuit),
    Game(kSuit, "Game_B_1", "Js,Jc Bonus", 61, Set_Rules_BJB),
    Game(kSuit, "Game_B_2", "Ks,Kc Bonus", 62, Set_Rules_BKB),
    Separator(kSuit, "UntitledSeparator7"),
    Game(kSuit, "Game_B_3", "Qs,Qc Bonus Xs+", 63, Set_Rules_BQB, kHighPair),
    Submenu("GameSequentialRoyal", kSequential),
    Inert(kSequential, "Game_P_1", "Adjacent Quads R3XB"),
    Inert(kSequential, "Game_P_2", "Kicker in the Middle R3XB"),
    Inert(kSequential, "Game_P_3", "Sequential 4 Aces R3XB"),
    Submenu("GameNonSuit", kNonSuit),
    Game(kNonSuit, "Game_QC_1", "Quad Crush Bonus", 71, Set_Rules_DB_QC),
    Game(kNonSuit, "Game_QC_2", "Royal Spoil Xs+", 72, Set_Rules_RXH_QC, kHighPair),
    Submenu("Game_ManyRanking", kMany),
    Game(kMany, "Game_M_1", "All Quads", 91, Set_Rules_AllQ, {.kickerQuadIds = true}),
    Inert(kMany, "Game_M_2", "All Poker"),
    Separator("", "UntitledMenu2"),
    Submenu("GameJokerWild", kJoker),
    Game(kJoker, "Game_J_1", "Joker Wild", 14, Set_Rules_JW, kOneJoker),
    Game(kJoker, "Game_J_2", "Joker Wild Deluxe", 15, Set_Rules_JWX, kOneJoker),
    Game(kJoker, "Game_J_3", "Joker Ranked 3K", 16, Set_Rules_RXW, kOneJoker),
    Separator(kJoker, "UntitledSeparator10"),
    Game(kJoker, "Game_J_10", "Joker Wild Bonus Flush", 19, Set_Rules_RXW_BFL, kOneJoker),
    Submenu("GameJokerWildAces", kJokerAces),
    Game(kJokerAces, "Game_J_6", "Joker Ranked 3K Aces+", 17, Set_Rules_RXWA, kOneJoker),
    Submenu("GameJokerWildKings", kJokerKings),
    Game(kJokerKings, "Game_J_9", "Joker Ranked 3K Kings+", 18, Set_Rules_RXWK, kOneJoker),
    Separator("", "UntitledSeparator0"),
    Submenu("GameDoubleJokers", kDouble),
    Game(kDouble, "Game_J2_1", "Double Jokers Ranked 3K", 21, Set_Rules_RX2J, kTwoJokers),
    Game(kDouble, "Game_J2_2", "Double Jokers Ranked 3K Aces+", 22, Set_Rules_RX2JA,
         {.jokers = 2, .resultBlocks = RB::Jokers, .comparedPays = CP::RankedTrips,
          .arrayMethodName = "Ranked 3K DOUBLE JOKERS Aces+"}),
    Game(kDouble, "Game_J2_3", "Double Jokers Ranked 3K Kings+", 23, Set_Rules_RX2JK,
         {.jokers = 2, .resultBlocks = RB::Jokers, .comparedPays = CP::RankedTrips,
          .arrayMethodName = "Ranked 3K DOUBLE JOKERS Kings+"}),
    Game("", "Game_J2_5", "One Eyed-Jack's Wild", 25, Set_Rules_EYJ, kRankedWild),
    Game("", "Game_J2_6", "Red Sevens Wild", 26, Set_Rules_R7W, kRankedWild),
    Game("", "Game_J3_1", "Triple Jokers", 28, Set_Rules_RX3J,
         {.jokers = 3, .resultBlocks = RB::Jokers, .comparedPays = CP::RankedTripsAndQuads}),
    Separator("", "UntitledSeparator1"),
    Game("", "Game_D_1", "Deuces Wild", 31, Set_Rules_DW, kWildRank),
    Game("", "Game_D_2", "Deuces Wild Deluxe", 32, Set_Rules_RXDW, kWildRank),
    Game("", "Game_D_3", "Sevens Wild Deluxe", 33, Set_Rules_RX7W, kWildRank),
    Game("", "Game_D_4", "Deuces Wild Deluxe (3D)", 34, Set_Rules_RXDWBD, kWildRank),
    Game("", "Game_D_5", "Loose Deuces Wild Deluxe", 35, Set_Rules_RXLDW, kWildRank),
    Separator("", "UntitledSeparator4"),
    Game("", "Game_E_1", "Deuces Wild Plus Joker", 37, Set_Rules_RXDWJ, kWildRankJoker),
    Game("", "Game_E_2", "Sevens Wild Plus Joker", 38, Set_Rules_RX7WJ, kWildRankJoker),
    Game("", "Game_E_3", "Deuces Wild Deluxe (3D) Plus Joker", 39, Set_Rules_RXDWJBD,
         {.jokers = 1, .resultBlocks = RB::Jokers, .comparedPays = CP::WildHands,
          .arrayMethodName = "DEUCES WILD DELUXE + Joker w/BonusDraw"}),
    Game("", "Game_E_4", "Deuces Wild Deluxe (3W) Plus Joker", 40, Set_Rules_RXDWJBW, kWildRankJoker),
}};

// The highest game number.
constexpr Integer kHighestGame = 91;

// ascending holds the kGames game items by number. byNumber maps a number 0..91 straight to its
// row, and stays nullptr where no row has it, e.g. 0, 20, 24 and 59.
struct Index {
    std::array<const GameMenuEntry*, kGames> ascending{};
    std::array<const GameMenuEntry*, kHighestGame + 1> byNumber{};
};

const Index& Games() {
    // A function-local static is initialised a single time, also under threads. The pointers stay
    // valid because kLayout lives for the whole program.
    static const Index index = [] {
        Index x;
        std::size_t n = 0;
        for (const GameMenuEntry& e : kLayout) {
            if (e.kind != K::Game) continue;
            // This guards both arrays: an extra game row would overrun ascending, and a number
            // outside 1..91 would fall outside byNumber. Keeping 0 out leaves FindGame(0) nullptr.
            assert(n < x.ascending.size() && e.gamekind > 0 && e.gamekind <= kHighestGame);
            x.ascending[n++] = &e;
            x.byNumber[static_cast<std::size_t>(e.gamekind)] = &e;
        }
        // The layout lists games in menu order, e.g. 1, 3, 4, 5, 8, 10, 12, then 2. Sorting gives
        // GameTable 1, 2, 3, and so on up to 91.
        std::sort(x.ascending.begin(), x.ascending.end(),
                  [](const GameMenuEntry* a, const GameMenuEntry* b) { return a->gamekind < b->gamekind; });
        return x;
    }();
    return index;
}

// All defaults: no jokers, block 0 only, no chart options and no quick build.
constexpr GameTraits kNoTraits{};
// Number 59 names no game, yet the qualified-quads games own the numbers 51
// to 59: charts and chart headers treat it as one of them.
constexpr GameTraits kQualifiedQuadsNumber{.qualifiedRanks = true};
constexpr Integer kQualifiedQuadsSpare = 59;

}  // namespace

// All 80 entries, submenus, separators and inert items included, so the GUI can build the whole
// menu from them.
std::span<const GameMenuEntry> GameMenuLayout() { return kLayout; }

std::span<const GameMenuEntry* const> GameTable() { return Games().ascending; }

const GameMenuEntry* FindGame(Integer gamekind) {
    // The range test comes before the index because byNumber has only kHighestGame + 1 slots;
    // FindGame(-1) or FindGame(92) returns nullptr instead.
    if (gamekind < 0 || gamekind > kHighestGame) return nullptr;
    return Games().byNumber[static_cast<std::size_t>(gamekind)];
}

const GameTraits& TraitsOf(Integer gamekind) {
    // A game row converts to its GameTraits base, so the reference points into kLayout itself.
    if (const GameMenuEntry* game = FindGame(gamekind)) return *game;
    // The fallbacks are namespace-scope constants, so the reference stays valid. For example,
    // TraitsOf(59) has qualifiedRanks set, while TraitsOf(20) has no traits at all.
    return gamekind == kQualifiedQuadsSpare ? kQualifiedQuadsNumber : kNoTraits;
}

}  // namespace Module1
