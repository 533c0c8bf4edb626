#pragma once
// The rule flags and parameters that the kept-cards labels read, for every
// game of natural cards, as each game's rule setter writes them: the paying
// pair flags, the bonus, kicker, wheel, ranked-trips and two-pair flags, the
// high-pair rank and the qualified ranks X, Y, Z. Tests load a game with
// LoadLabelGame instead of running its setter.
#include <span>

#include "counting/rule_maps.h"
#include "rules/game_state.h"

namespace TestSupport {

struct LabelGame {
    int game;
    bool jacksOrBetter, kingsOrBetter, acesOrBetter;
    bool bonusQuads, highKicker, lowKicker, aceKicker;
    bool wheelSF, ranked3K, quadsDetail, twoPairJB;
    int highPair;
    int x, y, z;  // qualified ranks (games 51-58; 0 elsewhere)
};

namespace label_game_detail {
constexpr bool T = true, F = false;
// clang-format off
//   game  JB KB AB   BQ HK LK AK   WSF R3K QD 2PJB  HighPair  X  Y  Z
inline constexpr LabelGame kGames[] = {
    {1,    T, F, F,   F, F, F, F,   F, F, F, F,   11,  0, 0, 0},
    {2,    F, T, F,   F, F, F, F,   F, F, F, F,   13,  0, 0, 0},
    {3,    T, F, F,   T, F, F, F,   F, F, F, F,   11,  0, 0, 0},
    {4,    T, F, F,   T, F, T, F,   F, F, F, F,   11,  0, 0, 0},
    {5,    T, F, F,   T, T, F, F,   F, F, F, F,   11,  0, 0, 0},
    {6,    F, T, F,   T, F, T, F,   F, F, F, F,   13,  0, 0, 0},
    {7,    F, T, F,   T, T, F, F,   F, F, F, F,   13,  0, 0, 0},
    {8,    T, F, F,   T, T, T, T,   T, T, T, T,   11,  0, 0, 0},
    {9,    F, T, F,   T, T, T, T,   T, T, T, T,   13,  0, 0, 0},
    {10,   T, F, F,   T, T, T, T,   T, T, T, T,   11,  0, 0, 0},
    {11,   F, T, F,   T, T, T, T,   T, T, T, T,   13,  0, 0, 0},
    {12,   T, F, F,   T, T, T, T,   T, T, T, T,   11,  0, 0, 0},
    {13,   F, T, F,   T, T, T, T,   T, T, T, T,   13,  0, 0, 0},
    {41,   F, F, T,   T, F, F, F,   F, F, F, F,    1,  0, 0, 0},
    {42,   F, F, T,   T, T, T, T,   T, T, T, T,    1,  0, 0, 0},
    {43,   F, F, F,   T, F, F, F,   F, F, F, F,   10,  0, 0, 0},
    {44,   F, F, F,   T, T, T, T,   T, T, T, T,   12,  0, 0, 0},
    {45,   F, F, F,   T, T, T, T,   T, T, T, T,   12,  0, 0, 0},
    {51,   T, F, F,   T, T, F, F,   F, F, F, F,    0,  1, 8, 7},
    {52,   F, F, F,   T, T, F, F,   F, F, F, F,    0,  9, 6, 7},
    {53,   F, F, F,   T, T, F, F,   T, T, F, T,    0,  9, 6, 7},
    {54,   F, F, F,   T, T, F, F,   T, T, T, T,    0,  1, 13, 11},
    {55,   T, F, F,   T, T, F, F,   T, T, F, T,    0,  9, 6, 7},
    {56,   T, F, F,   T, T, F, F,   T, T, T, T,    0,  1, 2, 7},
    {57,   F, F, F,   T, T, F, F,   T, T, T, T,   12,  1, 12, 11},
    {58,   F, F, F,   T, T, F, F,   T, T, T, T,   12,  1, 12, 13},
    {60,   F, F, F,   T, T, T, T,   T, T, T, T,   12,  0, 0, 0},
    {61,   T, F, F,   T, T, T, T,   T, T, T, T,   11,  0, 0, 0},
    {62,   F, T, F,   T, T, T, T,   T, T, T, T,   13,  0, 0, 0},
    {63,   F, F, F,   T, T, T, T,   T, T, T, T,   12,  0, 0, 0},
    {71,   T, F, F,   T, F, F, F,   F, F, F, F,   11,  0, 0, 0},
    {72,   F, F, F,   T, T, T, T,   T, T, T, T,   10,  0, 0, 0},
    {91,   F, F, F,   T, T, T, T,   T, T, T, T,   11,  0, 0, 0},
};
// clang-format on
}  // namespace label_game_detail

// Every game of natural cards, in game-number order.
inline std::span<const LabelGame> LabelGames() { return label_game_detail::kGames; }

// Makes `game` the current game as far as the labels see it: game number,
// all rule flags (the wild-card and joker flags cleared), high-pair rank and,
// in the qualified-rank games, X, Y and Z. Returns false for a game number
// that is not a game of natural cards.
inline bool LoadLabelGame(int game) {
    for (const LabelGame& g : LabelGames()) {
        if (g.game != game) continue;
        Module_Count::gamekind = g.game;
        Module1::R_DucesWild = false;
        Module1::R_SevensWild = false;
        Module1::F_JacksorBetter = g.jacksOrBetter;
        Module1::F_KingsorBetter = g.kingsOrBetter;
        Module1::F_AcesorBetter = g.acesOrBetter;
        Module1::F_JokerAnything = false;
        Module1::F_JokerRoyal = false;
        Module1::F_ThreeJA = false;
        Module1::F_BonusQuads = g.bonusQuads;
        Module1::F_HighKicker = g.highKicker;
        Module1::F_LowKicker = g.lowKicker;
        Module1::F_AceKicker = g.aceKicker;
        Module1::F_WheelSF = g.wheelSF;
        Module1::F_Ranked3K = g.ranked3K;
        Module1::F_QuadsDetail = g.quadsDetail;
        Module1::F_2PwJB = g.twoPairJB;
        Module1::F_4KwThreeDecues = false;
        Module1::HighPair = g.highPair;
        if (g.x != 0) {
            Module_Count::qualifiedquads(1) = g.x;
            Module_Count::qualifiedquads(2) = g.y;
            Module_Count::qualifiedquads(3) = g.z;
        }
        return true;
    }
    return false;
}

}  // namespace TestSupport
