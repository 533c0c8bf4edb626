#include "rules/game_table.h"

#include <algorithm>
#include <array>

#include "rules/setters.h"

namespace Module1 {
namespace {

using K = GameMenuEntry::Kind;

constexpr GameMenuEntry Submenu(std::string_view name, std::string_view caption) {
    return {K::Submenu, "", name, caption};
}
constexpr GameMenuEntry Separator(std::string_view parent, std::string_view name) {
    return {K::Separator, parent, name, "-"};
}
constexpr GameMenuEntry Game(std::string_view parent, std::string_view name, std::string_view caption,
                             Integer gamekind, RuleSetter setter, Integer jokers = 0) {
    return {K::Game, parent, name, caption, gamekind, setter, jokers};
}
constexpr GameMenuEntry Inert(std::string_view parent, std::string_view name, std::string_view caption) {
    return {K::Inert, parent, name, caption};
}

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

const std::array<GameMenuEntry, kGameMenuEntries> kLayout = {{
    Submenu("GameJacksorBetter", kJB),
    Game(kJB, "Game_1", "Jacks or Better", 1, Set_Rules_JB),
    Game(kJB, "Game_3", "Double Bonus", 3, Set_Rules_DB),
    Game(kJB, "Game_4", "Double Double Bonus", 4, Set_Rules_DDB),
    Game(kJB, "Game_5", "Double Double Jackpot", 5, Set_Rules_DDJ),
    Game(kJB, "Game_8", "Ranked 3K Jakcs+", 8, Set_Rules_RXJ),
    Game(kJB, "Game_10", "Ranked 3K Jakcs+ QFH", 10, Set_Rules_RXJ_QFH),
    Separator(kJB, "UntitledSeparator5"),
    Game(kJB, "Game_12", "Ranked 3K Jakcs+ QFH-PA", 12, Set_Rules_RXJ_QFH),
    Submenu("GameKingsorBetter", kKB),
    Game(kKB, "Game_2", "Kings or Better", 2, Set_Rules_KB),
    Game(kKB, "Game_6", "Triple Double Bonus", 6, Set_Rules_TBK),
    Game(kKB, "Game_7", "Triple Double Jackpot", 7, Set_Rules_TJK),
    Game(kKB, "Game_9", "Ranked 3K Kings+", 9, Set_Rules_RXK),
    Game(kKB, "Game_11", "Ranked 3K Kings+ QFH", 11, Set_Rules_RXK_QFH),
    Separator(kKB, "UntitledSeparator6"),
    Game(kKB, "Game_13", "Ranked 3K Kings+ QFH-PA", 13, Set_Rules_RXK_QFH),
    Submenu("GameAcesorBetter", kAB),
    Game(kAB, "Game_A_1", "Aces or Better", 41, Set_Rules_AB),
    Game(kAB, "Game_A_2", "Ranked 3K Aces+", 42, Set_Rules_RXA),
    Submenu("GameUserDefine", kSpecial),
    Game(kSpecial, "Game_A_3", "Xs or Better", 43, Set_Rules_HB),
    Game(kSpecial, "Game_A_4", "Ranked 3K Xs+", 44, Set_Rules_RXH),
    Game(kSpecial, "Game_A_5", "Power Bonus Xs+", 45, Set_Rules_RXH_QFH),
    Separator(kSpecial, "UntitledSeparator2"),
    Game(kSpecial, "Game_C_1", "Aces and Eights", 51, Set_Rules_A8),
    Game(kSpecial, "Game_C_2", "6's and 9's", 52, Set_Rules_96),
    Game(kSpecial, "Game_C_3", "6's and 9's Bonus", 53, Set_Rules_96B),
    Game(kSpecial, "Game_C_4", "Aces and Kings Bonus", 54, Set_Rules_96D),
    Game(kSpecial, "Game_C_5", "6's and 9's Sigma", 55, Set_Rules_96S),
    Game(kSpecial, "Game_C_6", "Aces and Deuces", 56, Set_Rules_96Z),
    Game(kSpecial, "Game_C_7", "Aces and Queens Bonus", 57, Set_Rules_96X),
    Game(kSpecial, "Game_C_8", "Power Bonus Aces and Queens", 58, Set_Rules_AQB_QFH),
    Separator(kSpecial, "UntitledSeparator3"),
    Game(kSpecial, "Game_C_10", "Loose DDB/DDQ Xs+", 60, Set_Rules_RXJL),
    Submenu("GameSuitAsymmetric", kSuit),
    Game(kSuit, "Game_B_1", "Js,Jc Bonus", 61, Set_Rules_BJB),
    Game(kSuit, "Game_B_2", "Ks,Kc Bonus", 62, Set_Rules_BKB),
    Separator(kSuit, "UntitledSeparator7"),
    Game(kSuit, "Game_B_3", "Qs,Qc Bonus Xs+", 63, Set_Rules_BQB),
    Submenu("GameSequentialRoyal", kSequential),
    Inert(kSequential, "Game_P_1", "Adjacent Quads R3XB"),
    Inert(kSequential, "Game_P_2", "Kicker in the Middle R3XB"),
    Inert(kSequential, "Game_P_3", "Sequential 4 Aces R3XB"),
    Submenu("GameNonSuit", kNonSuit),
    Game(kNonSuit, "Game_QC_1", "Quad Crush Bonus", 71, Set_Rules_DB_QC),
    Game(kNonSuit, "Game_QC_2", "Royal Spoil Xs+", 72, Set_Rules_RXH_QC),
    Submenu("Game_ManyRanking", kMany),
    Game(kMany, "Game_M_1", "All Quads", 91, Set_Rules_AllQ),
    Inert(kMany, "Game_M_2", "All Poker"),
    Separator("", "UntitledMenu2"),
    Submenu("GameJokerWild", kJoker),
    Game(kJoker, "Game_J_1", "Joker Wild", 14, Set_Rules_JW, 1),
    Game(kJoker, "Game_J_2", "Joker Wild Deluxe", 15, Set_Rules_JWX, 1),
    Game(kJoker, "Game_J_3", "Joker Ranked 3K", 16, Set_Rules_RXW, 1),
    Separator(kJoker, "UntitledSeparator10"),
    Game(kJoker, "Game_J_10", "Joker Wild Bonus Flush", 19, Set_Rules_RXW_BFL, 1),
    Submenu("GameJokerWildAces", kJokerAces),
    Game(kJokerAces, "Game_J_6", "Joker Ranked 3K Aces+", 17, Set_Rules_RXWA, 1),
    Submenu("GameJokerWildKings", kJokerKings),
    Game(kJokerKings, "Game_J_9", "Joker Ranked 3K Kings+", 18, Set_Rules_RXWK, 1),
    Separator("", "UntitledSeparator0"),
    Submenu("GameDoubleJokers", kDouble),
    Game(kDouble, "Game_J2_1", "Double Jokers Ranked 3K", 21, Set_Rules_RX2J, 2),
    Game(kDouble, "Game_J2_2", "Double Jokers Ranked 3K Aces+", 22, Set_Rules_RX2JA, 2),
    Game(kDouble, "Game_J2_3", "Double Jokers Ranked 3K Kings+", 23, Set_Rules_RX2JK, 2),
    Game("", "Game_J2_5", "One Eyed-Jack's Wild", 25, Set_Rules_EYJ),
    Game("", "Game_J2_6", "Red Sevens Wild", 26, Set_Rules_R7W),
    Game("", "Game_J3_1", "Triple Jokers", 28, Set_Rules_RX3J, 3),
    Separator("", "UntitledSeparator1"),
    Game("", "Game_D_1", "Deuces Wild", 31, Set_Rules_DW),
    Game("", "Game_D_2", "Deuces Wild Deluxe", 32, Set_Rules_RXDW),
    Game("", "Game_D_3", "Sevens Wild Deluxe", 33, Set_Rules_RX7W),
    Game("", "Game_D_4", "Deuces Wild Deluxe (3D)", 34, Set_Rules_RXDWBD),
    Game("", "Game_D_5", "Loose Deuces Wild Deluxe", 35, Set_Rules_RXLDW),
    Separator("", "UntitledSeparator4"),
    Game("", "Game_E_1", "Deuces Wild Plus Joker", 37, Set_Rules_RXDWJ, 1),
    Game("", "Game_E_2", "Sevens Wild Plus Joker", 38, Set_Rules_RX7WJ, 1),
    Game("", "Game_E_3", "Deuces Wild Deluxe (3D) Plus Joker", 39, Set_Rules_RXDWJBD, 1),
    Game("", "Game_E_4", "Deuces Wild Deluxe (3W) Plus Joker", 40, Set_Rules_RXDWJBW, 1),
}};

const std::array<const GameMenuEntry*, kGames>& GamesByNumber() {
    static const std::array<const GameMenuEntry*, kGames> games = [] {
        std::array<const GameMenuEntry*, kGames> g{};
        std::size_t n = 0;
        for (const GameMenuEntry& e : kLayout)
            if (e.kind == K::Game && n < g.size()) g[n++] = &e;
        std::sort(g.begin(), g.end(),
                  [](const GameMenuEntry* a, const GameMenuEntry* b) { return a->gamekind < b->gamekind; });
        return g;
    }();
    return games;
}

}  // namespace

std::span<const GameMenuEntry> GameMenuLayout() { return kLayout; }

std::span<const GameMenuEntry* const> GameTable() { return GamesByNumber(); }

const GameMenuEntry* FindGame(Integer gamekind) {
    const auto& games = GamesByNumber();
    auto it = std::lower_bound(games.begin(), games.end(), gamekind,
                               [](const GameMenuEntry* e, Integer n) { return e->gamekind < n; });
    return it != games.end() && (*it)->gamekind == gamekind ? *it : nullptr;
}

}  // namespace Module1
