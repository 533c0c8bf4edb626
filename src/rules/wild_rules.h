#pragma once
// The shape every joker and wild-card rule setter shares. A setter states its
// game's data in a WildRules record and hands it to Load_Wild_Rules, which
// writes it into the rules module (and, for the one-joker games of the
// ordinary method, into the counting maps).
#include <span>

#include "platform/types.h"

namespace Module1 {

// The seventeen rule flags, one bit each, in the program's flag order.
enum WildRuleFlag : unsigned {
    kDucesWild = 1u << 0,
    kSevensWild = 1u << 1,
    kJacksorBetter = 1u << 2,
    kKingsorBetter = 1u << 3,
    kAcesorBetter = 1u << 4,
    kJokerAnything = 1u << 5,
    kJokerRoyal = 1u << 6,
    kThreeJA = 1u << 7,
    kBonusQuads = 1u << 8,
    kHighKicker = 1u << 9,
    kLowKicker = 1u << 10,
    kAceKicker = 1u << 11,
    kWheelSF = 1u << 12,
    kRanked3K = 1u << 13,
    kQuadsDetail = 1u << 14,
    k2PwJB = 1u << 15,
    k4KwThreeDecues = 1u << 16,
};

// One paytable row: the hand id it shows and pays, its default pay and, in
// the games the ordinary method plays, the category its natural draws are
// counted in and the category its draws with the joker are counted in.
struct PayRow {
    Integer id;
    Double pay;
    Integer engine = 0;
    Integer joker = 0;
};

// A hand id that is paid by a row other than the one showing it (or by no
// row of its own). Written after the rows' own ids, so it wins over them.
struct MapEntry {
    Integer id;
    Integer row;
};

struct WildRules {
    const char* name;            // Rule_Name
    const char* short_name;      // Rule_Name_S
    Integer n_jokers;
    unsigned flags;              // WildRuleFlag bits that are True; the rest are written False
    std::span<const PayRow> rows;    // rows 1..N in order; row N is hand id 0 paying 0
    std::span<const MapEntry> extra;
    Double rhom;                 // joker-hand multiplier of every row
    Double j_pay_multi[2];       // J_PayMulti(1), J_PayMulti(2)
    Double j_pay_multi_3 = -1;   // J_PayMulti(3) where the deck has three jokers; < 0: not written
    bool ordinary_maps = false;  // write Module_Count::Inv_C, Module_Count_J::Inv_C_J and N_HandswithReturn_J
    bool order_3k = false;       // reset RHO_Order_3K to 1, 2, 3, 4
    bool order_4k = false;       // reset RHO_Order_4K to 1, 2, 3, 4
};

// Stores a game's default rules. Writes only what the record names: rows
// above N, map entries of other ids, J_PayMulti(3) and the rank orders (unless
// asked for) keep their values.
void Load_Wild_Rules(const WildRules& rules);

}  // namespace Module1
