#pragma once
// The common shape of the natural-card rule setters. Each game is stated as
// data (names, rule flags, high-pair rank, paytable rows with their engine
// categories, extra map entries) and written by one routine, so a setter is a
// table plus, at most, the few game parameters that only it writes.
//
// A setter never yields: it runs to its end before anyone else can look at the
// paytable, so no reader ever sees half a game.
#include <cstdint>
#include <span>

#include "platform/types.h"
#include "state/game_state.h"

namespace Module1::SetterScheme {

// The seventeen rule flags, one bit each, in the program's order.
enum Flag : std::uint32_t {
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

// The eight flags of the ranked three-of-a-kind layouts: quads split by rank
// group and kicker, trips by rank group, wheel straight flush, two pair with
// jacks or better.
inline constexpr std::uint32_t kRankedDeluxe =
    kBonusQuads | kHighKicker | kLowKicker | kAceKicker | kWheelSF | kRanked3K | kQuadsDetail | k2PwJB;

// One paytable row: the hand id it pays, its default pay per unit bet and the
// engine category the ordinary counters count for it (ignored by the games
// that write no categories).
struct PayRow {
    Integer id = 0;
    Double pay = 0.0;
    Integer category = 0;
};

// A hand id paid by a row: InvRH(id) = row.
struct MapEntry {
    Integer id = 0;
    Integer row = 0;
};

struct NaturalGame {
    const char* name;
    const char* shortName;
    std::uint32_t flags;
    Integer highPair;
    std::span<const PayRow> rows;       // rows 1..N in order; row N pays hand id 0
    std::span<const MapEntry> map;      // written after the rows' own ids, so may re-point one
    bool mapRowIds = true;              // map each row's own id to its row first
    bool writesCategories = true;       // Module_Count::Inv_C(1..N)
    bool writesJokerMultipliers = true; // J_PayMulti(1), (2) = 0
};

// Writes all seventeen rule flags: True for each bit set in `flags`.
void WriteFlags(std::uint32_t flags);

// Writes the paytable rows 1..N (hand id, pay, joker multiplier `rhom`), sets
// N, and maps each row's own hand id to its row.
template <typename Row>
void WritePaytable(std::span<const Row> rows, Double rhom, bool mapRowIds = true) {
    const auto n = static_cast<Integer>(rows.size());
    N_HandswithReturn = n;
    for (Integer r = 1; r <= n; ++r) {
        const Row& row = rows[static_cast<std::size_t>(r - 1)];
        RH(r) = row.id;
        RHO(r) = row.pay;
        RHOM(r) = rhom;
    }
    if (mapRowIds)
        for (Integer r = 1; r <= n; ++r) InvRH(RH(r)) = r;
}

// Writes the game's names, a deck without jokers, all seventeen flags, the
// high-pair rank, rows 1..N (joker multiplier 1 on every row), the map
// entries and, where the game has them, the engine categories and the zero
// joker multipliers. Rows above N and ids the game does not name are left as
// they are.
void Load(const NaturalGame& game);

// Qualified ranks X, Y, Z of the qualified-quads games.
void SetQualifiedRanks(Integer x, Integer y, Integer z);

// The two qualified power cards and the multipliers of a final hand holding
// one or both of them.
void SetPowerCards(Integer card1, Integer card2, Double multiOne, Double multiTwo);

}  // namespace Module1::SetterScheme
