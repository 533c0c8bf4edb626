#include "support/game_rules.h"

#include <algorithm>
#include <initializer_list>

#include "counting/rule_maps.h"
#include "rules/game_state.h"

namespace TestSupport {

namespace {

// The natural-card games, and per flag the games that set it.
constexpr int kGames[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 41, 42, 43, 44,
                          45, 51, 52, 53, 54, 55, 56, 57, 58, 60, 61, 62, 63, 71, 72, 91};

bool In(int game, std::initializer_list<int> games) {
    return std::find(games.begin(), games.end(), game) != games.end();
}

// Games 8-13, 42, 44, 45, 60-63, 72 and 91: the ranked games with every
// kicker split.
bool RankedKickers(int game) {
    return (game >= 8 && game <= 13) || In(game, {42, 44, 45, 60, 61, 62, 63, 72, 91});
}

int HighPairOf(int game) {
    switch (game) {
        case 2: case 6: case 7: case 9: case 11: case 13: case 62: return 13;
        case 41: case 42: return 1;
        case 43: case 72: return 10;
        case 44: case 45: case 57: case 58: case 60: case 63: return 12;
        case 51: case 52: case 53: case 54: case 55: case 56: return 0;
        default: return 11;
    }
}

}  // namespace

void SetRuleFlags(unsigned flags, int highPair) {
    using namespace Module1;
    R_DucesWild = false;
    R_SevensWild = false;
    F_JacksorBetter = (flags & kJB) != 0;
    F_KingsorBetter = (flags & kKB) != 0;
    F_AcesorBetter = (flags & kAB) != 0;
    F_JokerAnything = false;
    F_JokerRoyal = false;
    F_ThreeJA = (flags & k3JA) != 0;
    F_BonusQuads = (flags & kBQ) != 0;
    F_HighKicker = (flags & kHK) != 0;
    F_LowKicker = (flags & kLK) != 0;
    F_AceKicker = (flags & kAK) != 0;
    F_WheelSF = (flags & kWSF) != 0;
    F_Ranked3K = (flags & kR3K) != 0;
    F_QuadsDetail = (flags & kQD) != 0;
    F_2PwJB = (flags & k2PJ) != 0;
    F_4KwThreeDecues = false;
    HighPair = highPair;
}

bool SetGameFlags(int game) {
    if (std::find(std::begin(kGames), std::end(kGames), game) == std::end(kGames)) return false;
    const bool ranked = RankedKickers(game);
    const bool qualified = game >= 51 && game <= 58;
    const bool qualifiedRanked = game >= 53 && game <= 58;
    unsigned f = 0;
    if (In(game, {1, 3, 4, 5, 8, 10, 12, 51, 55, 56, 61, 71})) f |= kJB;
    if (In(game, {2, 6, 7, 9, 11, 13, 62})) f |= kKB;
    if (In(game, {41, 42})) f |= kAB;
    if (game != 1 && game != 2) f |= kBQ;
    if (ranked || qualified || In(game, {5, 7})) f |= kHK;
    if (ranked || In(game, {4, 6})) f |= kLK;
    if (ranked) f |= kAK;
    if (ranked || qualifiedRanked) f |= kWSF | kR3K | k2PJ;
    if (ranked || In(game, {54, 56, 57, 58})) f |= kQD;
    SetRuleFlags(f, HighPairOf(game));

    auto& q = Module_Count::qualifiedquads;
    switch (game) {
        case 51: q(1) = 1, q(2) = 8, q(3) = 7; break;
        case 52: case 53: case 55: q(1) = 9, q(2) = 6, q(3) = 7; break;
        case 54: q(1) = 1, q(2) = 13, q(3) = 11; break;
        case 56: q(1) = 1, q(2) = 2, q(3) = 7; break;
        case 57: q(1) = 1, q(2) = 12, q(3) = 11; break;
        case 58: q(1) = 1, q(2) = 12, q(3) = 13; break;
        default: break;
    }
    auto& pc = Module_Count::qualifiedpowercard;
    if (game == 45) pc(1) = 12, pc(2) = 38;
    if (game == 58) pc(1) = 25, pc(2) = 25;
    return true;
}

void SetJacksOrBetterPaytable() {
    SetGameFlags(1);
    using namespace Module1;
    struct Row {
        Integer id;
        Double pay;
    };
    constexpr Row rows[] = {{10, 1000}, {8, 100}, {7, 20}, {6, 6}, {5, 5}, {4, 4}, {3, 3}, {2, 2}, {11, 1}, {0, 0}};
    N_HandswithReturn = 10;
    for (int r = 1; r <= 10; ++r) {
        RH(r) = rows[r - 1].id;
        RHO(r) = rows[r - 1].pay;
        RHOM(r) = 1.0;
        InvRH(rows[r - 1].id) = r;
        Module_Count::Inv_C(r) = r;
    }
    InvRH(39) = 10;
    InvRH(1) = 10;
}

}  // namespace TestSupport
