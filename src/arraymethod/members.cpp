/*
 * Binds each game number to one constant member row and classifies a dealt hand through that row.
 * MemberOfGame returns a pointer to a row of static storage, or nullptr for numbers without a row.
 * ClassifyBlockId calls the one evaluator the row names, with its fixed or qualified card
 * arguments. BlockOfHand then reads the joker or power-card counter that this evaluator has just
 * set. Because BlockOfHand reads hand state, it only gives a meaningful block after
 * ClassifyBlockId (or the row's evaluator) has run on the same cards.
 */
#include "arraymethod/members.h"

#include "rules/evaluators.h"
#include "rules/evaluators_wild.h"
#include "rules/game_table.h"
#include "state/hand_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"

namespace Module2 {
namespace {

using namespace Module1;

constexpr Member kDB{"DB", Description_DB0};
constexpr Member kDBPA1{"DBQFH", Description_DB0_PA};
// Same evaluator as kDBPA1, but this row shifts by power cards, so each power card in the hand
// moves the hand up one result block.
constexpr Member kDBPA3{"DBPA", Description_DB0_PA, nullptr, nullptr, 0, 0, false, Shift::PowerCards};
constexpr Member kJW{"JW", Description, nullptr, nullptr, 0, 0, false, Shift::Jokers};
constexpr Member kJWBFL{"JW_BFL", Description_DB_BFL, nullptr, nullptr, 0, 0, false, Shift::Jokers};
// Two-card rows with no shift: the whole game is one block. The two R7W rows differ only in the
// fixed pair passed to the evaluator.
constexpr Member kR7W25{"R7W", nullptr, nullptr, Description_R7W, 11, 50};
constexpr Member kR7W26{"R7W", nullptr, nullptr, Description_R7W, 20, 46};
// The wild-card members shift by their jokers like the joker members: a
// wild rank makes no block, and without a joker in the deck the shift is 0.
constexpr Member kDW{"DW", nullptr, Description_DWD, nullptr, 2, 0, false, Shift::Jokers};
constexpr Member k7W{"7W", nullptr, Description_7W, nullptr, 7, 0, false, Shift::Jokers};
constexpr Member kDWBD{"DWBD", nullptr, Description_DWBD, nullptr, 2, 0, false, Shift::Jokers};
constexpr Member kDWBW{"DWBW", nullptr, Description_DWBW, nullptr, 2, 0, false, Shift::Jokers};
// Loose Deuces reads its four wild cards by the sevens evaluator's rank
// groups: four deuces with a 5 are "Four Wilds" with a 5 to 10.
constexpr Member kLDW{"LDW", nullptr, Description_7W, nullptr, 2, 0, false, Shift::Jokers};
constexpr Member kXB{"XB", Description_XB};
// With qualifiedCards set, a and b stay 0 and are unused. The two cards are read from
// qualifiedpowercard at each classification, so they follow whatever that state holds at that
// moment.
constexpr Member kXBPQ{"XBPQ", nullptr, nullptr, Description_DB0_PQ, 0, 0, true, Shift::PowerCards};
constexpr Member k96B{"96B", Description_96B};
constexpr Member k96D{"96D", Description_96D};
constexpr Member k96S{"96S", Description_96S};
constexpr Member k96Z{"96Z", Description_96Z};
constexpr Member k96X{"96X", Description_96X};
constexpr Member kAQBQFH{"AQBQFH", nullptr, nullptr, Description_96X_QFH, 0, 0, true, Shift::PowerCards};
constexpr Member kDBBMH{"DBBMH", Description_DB0_BMH};
constexpr Member kBJB{"BJB", Description_BJB};
constexpr Member kBKB{"BKB", Description_BKB};
constexpr Member kBQB{"BQB", Description_BQB};
constexpr Member kDBQC{"DBQC", Description_DB0_QC};

}  // namespace

const Member* MemberOfGame(Integer game) {
    if (game >= 1 && game <= 9) return &kDB;
    switch (game) {
        // The power-aces games take the three-block member while "Power
        // Aces" is on; without it they are games 10 and 11 under their own
        // items.
        case 10: case 11: case 12: case 13:
            // The row depends on the switches in force, so callers should look the member up again
            // after "Power Aces" changes rather than keep an old pointer.
            return TraitsOf(game).BlocksInForce(F_PowerAces) == Module_Count::ResultBlocks::PowerAces ? &kDBPA3
                                                                                                      : &kDBPA1;
        case 14: case 15: case 16: case 17: case 18: case 21: case 22: case 23: case 28: return &kJW;
        case 19: return &kJWBFL;
        case 25: return &kR7W25;
        case 26: return &kR7W26;
        case 31: case 32: case 37: return &kDW;
        case 33: case 38: return &k7W;
        case 34: case 39: return &kDWBD;
        case 35: return &kLDW;
        case 40: return &kDWBW;
        case 41: case 42: case 43: case 44: return &kXB;
        case 45: return &kXBPQ;
        case 51: case 52: case 53: return &k96B;
        case 54: return &k96D;
        case 55: return &k96S;
        case 56: return &k96Z;
        case 57: return &k96X;
        case 58: return &kAQBQFH;
        case 60: case 91: return &kDBBMH;
        case 61: return &kBJB;
        case 62: return &kBKB;
        case 63: return &kBQB;
        case 71: case 72: return &kDBQC;
        default: return nullptr;
    }
}

// The evaluator is chosen in a fixed order: plain, then wild, then qualified cards, then the fixed
// pair. Each row sets only one evaluator, so the order only settles which argument form is used.
Integer ClassifyBlockId(const Member& m) {
    if (m.plain) {
        m.plain();
    } else if (m.wild) {
        m.wild(m.a);
    } else if (m.qualifiedCards) {
        m.twoCards(Module_Count::qualifiedpowercard(1), Module_Count::qualifiedpowercard(2));
    } else {
        m.twoCards(m.a, m.b);
    }
    // Example: HRank 7 with one joker under Shift::Jokers gives 107. HRank and the counter are
    // both read after the evaluator ran.
    return HRank + 100 * BlockOfHand(m);
}

Integer BlockOfHand(const Member& m) {
    switch (m.shift) {
        case Shift::Jokers: return HN_Jokers;
        case Shift::PowerCards: return HN_BlackAces;
        case Shift::None: break;
    }
    return 0;
}

}  // namespace Module2
