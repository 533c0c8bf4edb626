#pragma once
// Rule fixtures of the evaluator tests: flags set one by one, or a natural
// game loaded whole through the program's rule loader.
namespace TestSupport {

// The hand-classifying rule flags, for tests that set them one by one.
enum RuleFlag : unsigned {
    kJB = 1u << 0,    // F_JacksorBetter
    kKB = 1u << 1,    // F_KingsorBetter
    kAB = 1u << 2,    // F_AcesorBetter
    k3JA = 1u << 3,   // F_ThreeJA
    kBQ = 1u << 4,    // F_BonusQuads
    kHK = 1u << 5,    // F_HighKicker
    kLK = 1u << 6,    // F_LowKicker
    kAK = 1u << 7,    // F_AceKicker
    kWSF = 1u << 8,   // F_WheelSF
    kR3K = 1u << 9,   // F_Ranked3K
    kQD = 1u << 10,   // F_QuadsDetail
    k2PJ = 1u << 11,  // F_2PwJB
};
// Sets exactly the flags of the mask (every other rule flag False) and the
// high-pair rank.
void SetRuleFlags(unsigned flags, int highPair = 0);

// Writes the seventeen rule flags, the high-pair rank and, for the games that
// have them, the qualified ranks and qualified power cards of a natural-card
// game (1-13, 41-45, 51-58, 60-63, 71, 72, 91). Returns false, changing
// nothing, for any other number.
bool SetGameFlags(int game);

// Game 1 "Jacks or Better": its flags and its ten paytable rows, with the map
// from hand ids to rows and the engine category of each row.
void SetJacksOrBetterPaytable();

}  // namespace TestSupport
