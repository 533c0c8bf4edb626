#pragma once
// The conformance table of the draw counters: every family of counters, each
// under its rule sets, checked over seeded random deals against brute force
// by the game's own evaluator (every hold, every paytable row) and for rows
// that share out each hold's draws with no negative count. A new family joins
// with a row in ConformanceFamilies(); counter_conformance_test.cpp runs a few
// deals of each family's first rule set (a pass over the whole deck per rule
// set is costly in the sanitized build), counter_conformance_heavy_test.cpp
// many deals of every rule set.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/types.h"

namespace TestSupport {

struct ConformanceRules {
    std::string name;           // [A-Za-z0-9_] only: it names a test
    std::function<void()> load;  // makes the rules current (game, flags, paytable, ranks)
    int heavyDeals = 60;        // deals of the heavy run
};

struct ConformanceFamily {
    std::string name;  // [A-Za-z0-9_] only
    void (*seek)();    // the per-deal driver: values all 32 holds of D_cards
    int evaluatorGame; // the oracle classifies the final hands as this game does
    std::vector<ConformanceRules> rules;
    // Jokers in the deck: a one-joker family is checked on its composed rows,
    // all draws and those with the joker apart.
    Integer jokers = 0;
};

const std::vector<ConformanceFamily>& ConformanceFamilies();

// Every (family, rule set) of the table, as indices, and its test name.
using ConformanceCase = std::pair<std::size_t, std::size_t>;
std::vector<ConformanceCase> ConformanceCases();
// The first rule set of every family.
std::vector<ConformanceCase> ConformanceQuickCases();
std::string ConformanceCaseName(const ConformanceCase& c);

// Deals `deals` seeded random hands under the rules and values each with the
// family's driver; the first hold whose rows differ from brute force (the
// rows read by Module1::InvRH of the final hands' ids) or do not add up, as
// text; empty when every deal agrees.
std::string FirstConformanceFault(const ConformanceFamily& family, const ConformanceRules& rules, int deals,
                                  std::uint64_t seed);

}  // namespace TestSupport
