/*
 * Writes the paytables that the counter tests load. Each Load function first loads a natural game,
 * then sets rule flags, then writes rows in paytable order through WritePaytable. A row ties a
 * hand id to its pay and to the engine category the counters fill, so RH, RHO, Inv_C and the
 * inverse map InvRH are written together and stay consistent. Every writer ends with the {0, 0,
 * 10} row, which also catches any hand id that no row names.
 */
#include "support/counter_rules.h"

#include <vector>

#include "state/game_state.h"
#include "state/rule_maps.h"
#include "support/game_rules.h"
#include "support/natural_games.h"

namespace TestSupport {

namespace {
// id is the hand id the evaluator gives, pay is the row's return, and category is the engine
// category whose count the row reads.
struct Row {
    int id;
    double pay;
    int category;
};

// Makes `rows` the paytable: every hand id no row names is paid on the last.
void WritePaytable(const std::vector<Row>& rows) {
    // All ids are pointed at the last row first, then overwritten by the rows that name them. With
    // 12 rows, an unlisted id reads row 12. If an id is listed twice, it ends on its later row.
    const int n = static_cast<int>(rows.size());
    Module1::N_HandswithReturn = n;
    for (int id = 0; id <= Module1::kMaxHandId; ++id) Module1::InvRH(id) = n;
    for (int r = 1; r <= n; ++r) {
        const Row& row = rows[static_cast<std::size_t>(r - 1)];
        Module1::RH(r) = row.id;
        Module1::RHO(r) = row.pay;
        Module_Count::Inv_C(r) = row.category;
        Module1::InvRH(row.id) = r;
    }
}

// kJB is left out of the mask so that LoadCounterRules can derive it from kKB.
constexpr unsigned kCounterFlags = kKB | kBQ | kWSF | kR3K | kHK | kLK | kAK | kQD | k2PJ;

// The rows of the flags' categories, the paying pair's row paying hand id
// pairId, with the map from hand ids to rows and the engine categories.
void WriteCounterRows(unsigned flags, int pairId) {
    // on needs every bit of its argument, so on(kAK | kLK) is true only when both flags are set.
    const auto on = [flags](unsigned f) { return (flags & f) == f; };

    std::vector<Row> rows = {{10, 800, 1}};
    if (on(kWSF)) rows.push_back({20, 100, 19});
    rows.push_back({8, 50, 2});
    if (on(kBQ)) {
        // By the rank group of the four, the rank group's row last.
        if (on(kLK)) rows.push_back({33, 400, 15});
        if (on(kHK)) rows.push_back({31, 320, 17});
        rows.push_back({18, 160, 11});
        if (on(kAK)) rows.push_back({36, 200, 20});
        if (on(kLK)) rows.push_back({32, 160, 16});
        if (on(kQD)) rows.push_back({47, 120, 29});
        rows.push_back({26, 80, 12});
        if (on(kAK)) rows.push_back({37, 120, 21});
        // A row for a four of a kind with two kicker kinds appears only when both of its flags are
        // on.
        if (on(kAK | kLK)) rows.push_back({42, 100, 23});
        if (on(kAK | kHK)) rows.push_back({41, 90, 24});
        rows.push_back({27, 50, 13});
        if (on(kAK)) rows.push_back({38, 140, 22});
        if (on(kHK)) rows.push_back({30, 110, 18});
        if (on(kQD)) rows.push_back({48, 70, 30});
        rows.push_back({29, 50, 14});
    } else {
        rows.push_back({7, 25, 3});
    }
    rows.insert(rows.end(), {{6, 9, 4}, {5, 6, 5}, {4, 4, 6}});
    if (on(kR3K))
        rows.insert(rows.end(), {{43, 4, 25}, {44, 3, 26}, {45, 3, 7}, {46, 3, 28}});
    else
        rows.push_back({3, 3, 7});
    if (on(k2PJ)) rows.push_back({49, 2, 27});
    // The paying pair's hand id comes from the caller, because games 1 and 43 describe a paying
    // pair with different ids.
    rows.insert(rows.end(), {{2, 2, 8}, {pairId, 1, 9}, {0, 0, 10}});

    WritePaytable(rows);
    // Four 5s-10s with a low or high kicker without F_AceKicker: paid as four
    // 5s-10s, as in the games without that flag.
    if (on(kBQ) && !on(kAK)) Module1::InvRH(42) = Module1::InvRH(41) = Module1::InvRH(27);
}

}  // namespace

// Only the four base flags pass through, so kicker flags in the mask cannot reach the base
// counter's rules.
void LoadBaseCounterRules(unsigned flags) { LoadCounterRules(flags & (kKB | kBQ | kWSF | kR3K)); }

// kKB selects kings or better: high-pair rank 13 and pair id 16. Without it, kJB is added with
// rank 11 and pair id 11.
void LoadCounterRules(unsigned flags) {
    LoadNaturalGame(1);
    const bool kings = (flags & kKB) != 0;
    SetRuleFlags((flags & kCounterFlags) | (kings ? 0u : kJB), kings ? 13 : 11);
    WriteCounterRows(flags, kings ? 16 : 11);
}

// kKB is removed, so the pair's rank comes only from highPair, and the pair row pays id 21.
void LoadHighPairCounterRules(unsigned flags, int highPair) {
    LoadNaturalGame(43);
    const unsigned highPairFlags = flags & kCounterFlags & ~kKB;
    SetRuleFlags(highPairFlags, highPair);
    WriteCounterRows(highPairFlags, 21);
}

void LoadQualifiedCounterRules(unsigned flags, int x, int y, int z) {
    LoadNaturalGame(51);
    SetRuleFlags(flags & (kJB | kKB | kBQ | kHK | kWSF | kR3K | k2PJ));
    // qualifiedquads holds X, Y and Z in slots 1 to 3, in the order the row comments in the header
    // use them.
    Module_Count::qualifiedquads(1) = x;
    Module_Count::qualifiedquads(2) = y;
    Module_Count::qualifiedquads(3) = z;
    const auto on = [flags](unsigned f) { return (flags & f) == f; };

    std::vector<Row> rows = {{10, 800, 1}};
    if (on(kWSF)) rows.push_back({20, 100, 19});
    rows.push_back({8, 50, 2});
    if (on(kBQ | kHK)) rows.push_back({54, 400, 17});
    if (on(kBQ)) rows.insert(rows.end(), {{55, 200, 11}, {58, 80, 12}});
    rows.insert(rows.end(), {{7, 25, 3}, {56, 40, 15}, {6, 9, 4}, {5, 6, 5}, {4, 4, 6}});
    if (on(kR3K))
        rows.insert(rows.end(), {{43, 4, 25}, {44, 3, 26}, {45, 3, 7}, {46, 3, 28}});
    else
        rows.push_back({3, 3, 7});
    if (on(k2PJ)) rows.push_back({49, 2, 27});
    // kJB is tested first: without it the pair row is id 57 (X or Y); with kJB and kKB it is 16;
    // with kJB alone it is 11.
    const int pair = !on(kJB) ? 57 : on(kKB) ? 16 : 11;
    rows.insert(rows.end(), {{2, 2, 8}, {pair, 1, 9}, {0, 0, 10}});
    WritePaytable(rows);
}

// b picks game 53's hand ids; for example, the straight-flush row pays id 61 in game 53 and id 20
// in game 54.
void LoadSixesNinesFamilyRules(int game, unsigned flags, int x, int y, int z) {
    LoadNaturalGame(game);
    SetRuleFlags(flags & (kJB | kKB | kBQ | kHK | kWSF | kR3K | k2PJ));
    Module_Count::qualifiedquads(1) = x;
    Module_Count::qualifiedquads(2) = y;
    Module_Count::qualifiedquads(3) = z;
    const auto on = [flags](unsigned f) { return (flags & f) == f; };
    const bool b = game == 53;

    std::vector<Row> rows = {{10, 800, 1}};
    if (on(kWSF)) rows.push_back({b ? 61 : 20, 100, 19});
    rows.push_back({8, 50, 2});
    if (on(kBQ | kHK)) rows.push_back({b ? 54 : 74, 400, 17});
    // Rows 75 and 77 exist only in game 54, which splits four of a kind into more rank rows.
    if (on(kBQ | kHK) && !b) rows.push_back({75, 300, 14});
    if (on(kBQ)) rows.push_back({b ? 55 : 76, 200, 11});
    if (on(kBQ) && !b) rows.push_back({77, 150, 13});
    if (on(kBQ)) rows.push_back({58, 80, 12});
    rows.insert(rows.end(), {{7, 25, 3}, {56, 40, 15}, {6, 9, 4}, {5, 6, 5}, {4, 4, 6}});
    // Unlike the other writers, kR3K here adds three ranked rows, and the plain three-of-a-kind
    // row 7 follows in every case.
    if (on(kR3K)) rows.insert(rows.end(), {{62, 4, 25}, {63, 3, 26}, {64, 3, 28}});
    rows.push_back({3, 3, 7});
    if (on(k2PJ)) rows.push_back({65, 2, 27});
    const int pair = !on(kJB) ? 57 : on(kKB) ? 16 : 11;
    rows.insert(rows.end(), {{2, 2, 8}, {pair, 1, 9}, {0, 0, 10}});
    WritePaytable(rows);
}

// kJB is always set, and the high-pair rank comes from the caller.
void LoadBlackJackCounterRules(unsigned flags, int highPair) {
    LoadNaturalGame(61);
    SetRuleFlags((flags & (kBQ | kWSF | kR3K | k2PJ)) | kJB, highPair);
    const auto on = [flags](unsigned f) { return (flags & f) == f; };

    std::vector<Row> rows = {{10, 1000, 1}};
    if (on(kWSF)) rows.push_back({20, 200, 19});
    rows.push_back({8, 50, 2});
    if (on(kBQ))
        rows.insert(rows.end(), {{70, 800, 15},
                                 {18, 160, 11},
                                 {78, 160, 20},
                                 {71, 160, 18},
                                 {29, 40, 14},
                                 {72, 160, 17},
                                 {27, 40, 13},
                                 {73, 400, 16},
                                 {26, 80, 12}});
    else
        rows.push_back({7, 25, 3});
    rows.insert(rows.end(), {{6, 7, 4}, {5, 5, 5}, {4, 4, 6}});
    if (on(kR3K))
        rows.insert(rows.end(), {{43, 3, 25}, {44, 3, 26}, {45, 3, 7}, {46, 3, 28}});
    else
        rows.push_back({3, 3, 7});
    if (on(k2PJ)) rows.push_back({49, 1, 27});
    // The paying pair row always pays id 11, with any flags.
    rows.insert(rows.end(), {{2, 1, 8}, {11, 1, 9}, {0, 0, 10}});
    WritePaytable(rows);
}

}  // namespace TestSupport
